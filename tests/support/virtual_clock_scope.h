// virtual_clock_scope.h - a fresh virtual clock for the life of the scope; the clock it
// replaced comes back afterwards.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/virtual_clock.h"

namespace support {

class VirtualClockScope {
 public:
  VirtualClockScope() : clock_(new platform::VirtualClock) {
    previous_ = platform::InstallClock(std::unique_ptr<platform::Clock>(clock_));
  }
  ~VirtualClockScope() { platform::InstallClock(std::move(previous_)); }
  VirtualClockScope(const VirtualClockScope&) = delete;
  VirtualClockScope& operator=(const VirtualClockScope&) = delete;

  platform::VirtualClock& Clock() { return *clock_; }

 private:
  platform::VirtualClock* clock_;
  std::unique_ptr<platform::Clock> previous_;
};

}  // namespace support
