#include "platform/clock.h"

#include "platform/real_clock.h"

namespace platform {
namespace {
std::unique_ptr<Clock>& Installed() {
  static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
  return clock;
}
}  // namespace

Clock& CurrentClock() { return *Installed(); }

std::unique_ptr<Clock> InstallClock(std::unique_ptr<Clock> clock) {
  if (!clock) clock = std::make_unique<RealClock>();
  std::swap(clock, Installed());
  return clock;
}

}  // namespace platform
