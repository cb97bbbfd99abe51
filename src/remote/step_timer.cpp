/*
 * Runs deferred steps on one one-shot window timer. After stores a single callback and arms the
 * timer; the timer's handler disarms the timer and runs the callback taken out of next_. Poll
 * builds on After, rescheduling PollOnce every everyMs until done holds or the clock reaches the
 * deadline, so at most one step waits at any time.
 */
#include "remote/step_timer.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace remote {

StepTimer::StepTimer() {
  Timer.OnTimer = [this] {
    Timer.SetEnabled(false);
    // The step may schedule the next one, which replaces next_.
    auto next = std::exchange(next_, nullptr);
    if (next) next();
  };
}

void StepTimer::After(int ms, std::function<void()> next) {
  Timer.SetEnabled(false);
  next_ = std::move(next);
  // The interval is at least 1 ms: After(0, step) still runs the step on a later tick.
  Timer.SetInterval(std::max(ms, 1));
  Timer.SetEnabled(true);
}

void StepTimer::Poll(int everyMs, int limitMs, std::function<bool()> done,
                     std::function<void()> onDone, std::function<void()> onTimeout) {
  everyMs_ = everyMs;
  done_ = std::move(done);
  onDone_ = std::move(onDone);
  onTimeout_ = std::move(onTimeout);
  // The deadline is fixed once, when Poll is called: with a limit of 5000 ms at tick 1000, the
  // first poll at or after tick 6000 runs onTimeout.
  const uint64_t deadline = platform::CurrentClock().TickCount() + static_cast<uint64_t>(limitMs);
  After(everyMs_, [this, deadline] { PollOnce(deadline); });
}

void StepTimer::PollOnce(uint64_t deadline) {
  if (done_()) {
    // Each callback is taken out before it runs, so it can call Poll or Cancel without destroying
    // the function that is running.
    auto onDone = std::exchange(onDone_, nullptr);
    onTimeout_ = nullptr;
    onDone();
  } else if (platform::CurrentClock().TickCount() >= deadline) {
    auto onTimeout = std::exchange(onTimeout_, nullptr);
    onDone_ = nullptr;
    onTimeout();
  } else {
    After(everyMs_, [this, deadline] { PollOnce(deadline); });
  }
}

// done_ is left in place; with nothing pending it is never called again until the next Poll
// replaces it.
void StepTimer::Cancel() {
  Timer.SetEnabled(false);
  next_ = nullptr;
  onDone_ = nullptr;
  onTimeout_ = nullptr;
}

}  // namespace remote
