// The whole program with simulated devices on its bus, for driving the GUI without hardware.
// QUENDRA_SIM_DEVICE chooses what is plugged in:
//   rig (the default), rig-old  the bench of sim/sim_rig.h with a newer or older communicator;
//   alarm-old, alarm-new, option, switch, voice  one device alone on the cable.
// SIGUSR1 pulls the cable out or plugs it back in (a power cycle of the communicator). The
// real clock runs: the devices send their bytes at the 9600 Bd pace.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "mainwindow/program_entry.h"
#include "platform/d2xx.h"
#include "sim/sim_devices.h"
#include "sim/sim_rig_bus.h"

namespace {

std::shared_ptr<sim::SimDevice> SingleDevice(const std::string& name) {
  if (name == "alarm-old") return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older);
  if (name == "alarm-new") return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer);
  if (name == "option") return std::make_shared<sim::SimOption>();
  if (name == "switch") return std::make_shared<sim::SimSwitch>();
  if (name == "voice") return std::make_shared<sim::SimVoiceModule>();
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const char* chosen = std::getenv("QUENDRA_SIM_DEVICE");
  const std::string name = chosen && *chosen ? chosen : "rig";
  auto bus = std::make_unique<sim::SimRigBus>();
  if (name == "rig" || name == "rig-old") {
    bus->Build(name == "rig" ? sim::SimAlarm::Generation::Newer : sim::SimAlarm::Generation::Older);
    sim::SimRigBus::ListenTo(SIGUSR1);
  } else if (auto device = SingleDevice(name)) {
    bus->Attach(device);
  } else {
    std::fprintf(stderr,
                 "QUENDRA_SIM_DEVICE must be rig, rig-old, alarm-old, alarm-new, option, switch "
                 "or voice\n");
    return 2;
  }
  platform::d2xx::InstallDriver(std::move(bus));
  return RunProgram(argc, argv);
}
