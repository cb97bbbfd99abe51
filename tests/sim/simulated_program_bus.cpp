/*
 * Builds the simulated bus for a device name. An empty name, "rig" or "rig-old" builds the whole
 * bench with a newer or older alarm, and the single-device names put one device alone on it. Any
 * other name gives null.
 */
#include "sim/simulated_program_bus.h"

#include <csignal>

#include "sim/sim_devices.h"

namespace sim {
namespace {

// Null for any name outside the five single devices.
std::shared_ptr<SimDevice> SingleDevice(const std::string& name) {
  if (name == "alarm-old") return std::make_shared<SimAlarm>(SimAlarm::Generation::Older);
  if (name == "alarm-new") return std::make_shared<SimAlarm>(SimAlarm::Generation::Newer);
  if (name == "option") return std::make_shared<SimOption>();
  if (name == "switch") return std::make_shared<SimSwitch>();
  if (name == "voice") return std::make_shared<SimVoiceModule>();
  return nullptr;
}

}  // namespace

std::unique_ptr<SimRigBus> SimulatedProgramBus(const std::string& name) {
  auto bus = std::make_unique<SimRigBus>();
  if (name.empty() || name == "rig" || name == "rig-old") {
    bus->Build(name == "rig-old" ? SimAlarm::Generation::Older : SimAlarm::Generation::Newer);
  } else if (auto device = SingleDevice(name)) {
    bus->BuildSingle(std::move(device));
  } else {
    return nullptr;
  }
  // Reached only for an accepted name, so an unknown name returns before SIGUSR1 is hooked.
  SimRigBus::ListenTo(SIGUSR1);
  return bus;
}

}  // namespace sim
