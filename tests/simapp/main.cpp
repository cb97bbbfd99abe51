// The whole program with simulated devices on its bus, for driving the GUI without hardware.
// QUENDRA_SIM_DEVICE chooses what is plugged in (sim/simulated_program_bus.h); SIGUSR1 pulls
// the cable out or plugs it back in (a power cycle of the device). The real clock runs: the
// devices send their bytes at the 9600 Bd pace. Its single-instance lock is its own, so it
// may run beside the real program.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mainwindow/program_entry.h"
#include "platform/d2xx.h"
#include "sim/simulated_program_bus.h"

int main(int argc, char** argv) {
  const char* chosen = std::getenv("QUENDRA_SIM_DEVICE");
  auto bus = sim::SimulatedProgramBus(chosen ? chosen : "");
  if (!bus) {
    std::fprintf(stderr, "QUENDRA_SIM_DEVICE must be %s\n", sim::kSimulatedDeviceNames);
    return 2;
  }
  platform::d2xx::InstallDriver(std::move(bus));
  return RunProgram(argc, argv, kSimulatedInstanceName);
}
