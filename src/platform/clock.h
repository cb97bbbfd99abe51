// clock.h - time as the program sees it: a millisecond tick count, plain sleeps, and sleeps
// that keep the window responsive.
//
// The real clock sleeps and pumps Qt's event loop. The virtual clock of the tests advances
// instantly: every sleep moves virtual time forward, which lets simulated devices release
// their bytes and window timers fire, without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since some fixed start; only differences matter.
  virtual uint64_t TickCount() = 0;
  // The same time with its fraction of a millisecond, where the clock has one (the real clock
  // does; the virtual clock's time is whole milliseconds). For checks that a reply cannot have
  // come this soon after the byte it answers.
  virtual double PreciseMs() { return static_cast<double>(TickCount()); }
  // Blocks for `ms`; no window message is handled meanwhile.
  virtual void Sleep(int ms) = 0;
  // Waits `ms` while window messages (and timers) keep being handled.
  virtual void SleepProcessingMessages(int ms) = 0;
  // Handles the window messages that are waiting, once.
  virtual void ProcessMessages() = 0;
};

// The clock every module uses. Starts as the real clock.
Clock& CurrentClock();
// Installs `clock` (nullptr restores the real clock); returns the one it replaced.
std::unique_ptr<Clock> InstallClock(std::unique_ptr<Clock> clock);

// Waits up to `ms` of real time for the window thread's next event in Qt's event loop, and
// handles it: the loop's own idle wait, so the window keeps answering (a plain sleep would hold
// it). Moves no virtual time. Off the window's thread it simply sleeps.
void AwaitEvents(int ms);

}  // namespace platform
