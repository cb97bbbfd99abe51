// environment.h - one test's simulated world: a fresh SimBus as the FTDI driver and a fresh
// VirtualClock as the clock, installed for the object's lifetime; the driver and clock that
// were current before come back when it ends. Create it before the forms and timers that
// should run on it, and let it outlive them.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/d2xx.h"
#include "platform/virtual_clock.h"
#include "sim/bus.h"

namespace sim {

class SimEnvironment {
 public:
  SimEnvironment() : SimEnvironment(true) {}
  // Without the virtual clock the real one runs (for benchmarks on the wall clock); Clock()
  // must not be called then.
  explicit SimEnvironment(bool virtualClock);
  ~SimEnvironment();
  SimEnvironment(const SimEnvironment&) = delete;
  SimEnvironment& operator=(const SimEnvironment&) = delete;

  SimBus& Bus() { return *bus_; }
  platform::VirtualClock& Clock() { return *clock_; }
  bool Virtual() const { return clock_ != nullptr; }

 private:
  SimBus* bus_;
  platform::VirtualClock* clock_ = nullptr;
  std::unique_ptr<platform::d2xx::Driver> previousDriver_;
  std::unique_ptr<platform::Clock> previousClock_;
};

}  // namespace sim
