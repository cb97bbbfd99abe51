// The whole program with simulated devices on its bus, for driving the GUI without hardware.
// QUENDRA_SIM_DEVICE chooses what is plugged in:
//   rig (the default), rig-old  the bench of sim/sim_rig.h with a newer or older communicator;
//   alarm-old, alarm-new, option, switch, voice  one device alone on the cable.
// SIGUSR1 pulls the cable out or plugs it back in. The real clock runs: the devices send
// their bytes at the 9600 Bd pace.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/program_entry.h"
#include "platform/d2xx.h"
#include "sim/sim_devices.h"
#include "sim/sim_rig.h"
#include "support/golden_images.h"

namespace {

volatile std::sig_atomic_t cableToggles = 0;

void OnToggleSignal(int) { cableToggles = cableToggles + 1; }

std::string Image(const std::vector<int>& items, size_t size) {
  std::string image(size, '\0');
  for (size_t i = 0; i < items.size() && i < size; ++i) image[i] = static_cast<char>(items[i]);
  return image;
}

// The bus the program polls: every look at it first serves the signal and the rig.
class RigBus : public sim::SimBus {
 public:
  void Build(sim::SimAlarm::Generation generation) {
    const bool newer = generation == sim::SimAlarm::Generation::Newer;
    std::string cable = newer ? Image(golden::NewLayoutDefaults(), sim::SimAlarm::kNewerImageSize)
                              : Image(golden::OldLayoutDefaults(), sim::SimAlarm::kOlderImageSize);
    rig_ = std::make_unique<sim::SimRig>(*this, generation, std::move(cable),
                                         Image(golden::OldLayoutDefaults(), 256));
  }
  Status ListCount(int32_t& count) override {
    Serve();
    return SimBus::ListCount(count);
  }
  Status GetStatus(Handle handle, uint32_t& rx, uint32_t& tx, uint32_t& events) override {
    Serve();
    return SimBus::GetStatus(handle, rx, tx, events);
  }

 private:
  void Serve() {
    if (!rig_) return;
    for (; served_ != cableToggles; ++served_)
      std::fprintf(stderr, "simulator: cable %s\n", rig_->ToggleCable() ? "plugged in" : "pulled");
    rig_->Tick();
  }
  std::unique_ptr<sim::SimRig> rig_;
  std::sig_atomic_t served_ = 0;
};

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
  auto bus = std::make_unique<RigBus>();
  if (name == "rig" || name == "rig-old") {
    bus->Build(name == "rig" ? sim::SimAlarm::Generation::Newer : sim::SimAlarm::Generation::Older);
    std::signal(SIGUSR1, OnToggleSignal);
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
