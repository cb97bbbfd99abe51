/*
 * Installs a fresh bus and, if asked, a virtual clock, keeping what each install returns so the
 * destructor can put those back.
 */
#include "sim/environment.h"

namespace sim {

SimEnvironment::SimEnvironment(bool virtualClock) {
  auto bus = std::make_unique<SimBus>();
  bus_ = bus.get();
  previousDriver_ = platform::d2xx::InstallDriver(std::move(bus));
  if (!virtualClock) return;
  auto clock = std::make_unique<platform::VirtualClock>();
  clock_ = clock.get();
  previousClock_ = platform::InstallClock(std::move(clock));
}

SimEnvironment::~SimEnvironment() {
  // The clock is restored only if this object installed one.
  if (clock_) platform::InstallClock(std::move(previousClock_));
  platform::d2xx::InstallDriver(std::move(previousDriver_));
}

}  // namespace sim
