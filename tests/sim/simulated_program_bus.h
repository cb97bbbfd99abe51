// simulated_program_bus.h - what the simulated program plugs in, chosen by the value of
// QUENDRA_SIM_DEVICE:
//   rig (the default), rig-old  the bench of sim/sim_rig.h with a newer or older communicator;
//   alarm-old, alarm-new, option, switch, voice  one device alone on the cable.
// SIGUSR1 pulls the cable out or plugs it back in, whichever is plugged in; the device is
// powered by the cable, so a pull is its power cycle.
#pragma once

#include <memory>
#include <string>

#include "sim/sim_rig_bus.h"

namespace sim {

inline constexpr const char* kSimulatedDeviceNames =
    "rig, rig-old, alarm-old, alarm-new, option, switch or voice";

// The bus for `name` (empty: "rig"), listening to SIGUSR1; null for a name not listed above.
std::unique_ptr<SimRigBus> SimulatedProgramBus(const std::string& name);

}  // namespace sim
