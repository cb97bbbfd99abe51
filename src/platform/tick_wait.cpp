#include "platform/tick_wait.h"

#include "platform/clock.h"

namespace platform {

namespace {
uint64_t Now() { return CurrentClock().TickCount(); }
}  // namespace

TickWait::TickWait() { Restart(); }

void TickWait::Restart() { start_ = Now(); }

// A clock swapped since the restart (a test installing its own) counts as no time passed.
uint64_t TickWait::ElapsedMs() const {
  const uint64_t now = Now();
  return now > start_ ? now - start_ : 0;
}

int TickWait::Ticks() const { return static_cast<int>(ElapsedMs() / kTickMs); }

bool TickWait::Beyond(int ticks) const {
  return ElapsedMs() >= static_cast<uint64_t>(ticks + 1) * kTickMs;
}

}  // namespace platform
