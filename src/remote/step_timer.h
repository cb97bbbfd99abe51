// step_timer.h - the pauses of a remote runner. The box and the communicator need time between
// commands; rather than sleeping on the GUI thread (the window would freeze and Cancel could
// not be pressed), a runner hands the rest of its step to this one-shot window timer and
// returns. Cancel drops whatever is pending.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/timer.h"

namespace remote {

class StepTimer {
 public:
  StepTimer();
  StepTimer(const StepTimer&) = delete;
  StepTimer& operator=(const StepTimer&) = delete;

  // Runs `next` once, `ms` from now (a pending step is replaced).
  void After(int ms, std::function<void()> next);
  // Every `everyMs` calls `done`; once it holds runs `onDone`, and when `limitMs` have passed on
  // the clock without it runs `onTimeout`. The limit is time, not a count of polls, so it keeps
  // its length whatever the timer's resolution.
  void Poll(int everyMs, int limitMs, std::function<bool()> done, std::function<void()> onDone,
            std::function<void()> onTimeout);
  void Cancel();
  bool Pending() const { return Timer.Enabled(); }

  // The window timer the steps run on (tests time its ticks).
  platform::Timer Timer{1, false};

 private:
  void PollOnce(uint64_t deadline);

  int everyMs_ = 1;
  std::function<void()> next_;
  std::function<bool()> done_;
  std::function<void()> onDone_, onTimeout_;
};

}  // namespace remote
