// The whole program with a simulated device on its cable, for driving the GUI without
// hardware. QUENDRA_SIM_DEVICE chooses the device: alarm-old, alarm-new (the default), option,
// switch or voice. The real clock runs: the device sends its bytes at the 9600 Bd pace.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "mainwindow/program_entry.h"
#include "platform/d2xx.h"
#include "sim/sim_devices.h"

namespace {

std::shared_ptr<sim::SimDevice> ChosenDevice(const std::string& name) {
  if (name == "alarm-old") return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older);
  if (name.empty() || name == "alarm-new")
    return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer);
  if (name == "option") return std::make_shared<sim::SimOption>();
  if (name == "switch") return std::make_shared<sim::SimSwitch>();
  if (name == "voice") return std::make_shared<sim::SimVoiceModule>();
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const char* chosen = std::getenv("QUENDRA_SIM_DEVICE");
  auto device = ChosenDevice(chosen ? chosen : "");
  if (!device) {
    std::fprintf(stderr,
                 "QUENDRA_SIM_DEVICE must be alarm-old, alarm-new, option, switch or voice\n");
    return 2;
  }
  auto bus = std::make_unique<sim::SimBus>();
  bus->Attach(device);
  platform::d2xx::InstallDriver(std::move(bus));
  return RunProgram(argc, argv);
}
