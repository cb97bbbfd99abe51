// sim_device.h - the simulated FTDI bus, in one include for device models and tests:
//
//   sim::SimDevice       (sim/device.h)       the device end of one chip; models derive from it
//   sim::SimBus          (sim/bus.h)          the simulated driver the devices plug into
//   sim::SimEnvironment  (sim/environment.h)  installs a SimBus and a VirtualClock for one test
//   sim::kByteTimeMs                          one byte at 9600 Bd, 8N1
//
// A typical test:
//   sim::SimEnvironment env;
//   auto alarm = std::make_shared<MyAlarm>("LPRrf", "USB <-> Serial");
//   env.Bus().Attach(alarm);
//   ... drive the program; env.Clock().Advance(ms) or RunUntil(...) lets time pass ...
#pragma once

#include "sim/bus.h"
#include "sim/device.h"
#include "sim/environment.h"
