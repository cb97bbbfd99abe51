// virtual_clock.h - a clock whose time moves only when someone sleeps or steps it.
//
// Used by the tests and by the simulated program: simulated devices release their bytes by
// this clock's time, and window timers (platform::Timer) enabled while it is current register
// here and fire as its time passes, each in turn, in order of their due time.
//
// - Sleep(ms) moves time and fires nothing: a plain sleep blocks the window, so no timer runs.
//   Timers that fell due meanwhile fire once at the next chance (no burst of missed ticks).
// - SleepProcessingMessages(ms) handles Qt's waiting events once, then moves time firing every
//   timer that falls due on the way.
// - ProcessMessages() handles Qt's waiting events and fires the timers due now.
// - Advance / RunFor / RunUntil step time for a test, firing due timers.
// A timer whose handler is running is not entered again (platform::Timer guards it); a handler
// may itself sleep, which steps time further inside the step that called it.
#pragma once

#include <functional>
#include <memory>

#include "platform/clock.h"

namespace platform {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(uint64_t startMs = 0);
  ~VirtualClock() override;
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  uint64_t TickCount() override;
  // The tick count, plus the lateness below.
  double PreciseMs() override;
  void Sleep(int ms) override;
  void SleepProcessingMessages(int ms) override;
  void ProcessMessages() override;

  // Moves time forward by `ms`, firing every timer that falls due, in time order.
  void Advance(uint64_t ms);
  void RunFor(uint64_t ms) { Advance(ms); }
  // Steps time 1 ms at a time until `done` holds (true) or `limitMs` have passed (false).
  bool RunUntil(const std::function<bool()>& done, uint64_t limitMs);
  // From now on everything runs `ms` (a fraction of a millisecond) after its tick, as a real
  // window timer fires a little late: PreciseMs() is that much past TickCount(). 0 at first;
  // a test changes it between the moments it means to set apart.
  void SetLateness(double ms);

  struct State;
  // A periodic callback on this clock; it stops when the registration is destroyed or the
  // clock goes away, whichever comes first.
  class Registration {
   public:
    Registration() = default;
    Registration(std::weak_ptr<State> state, int id);
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    ~Registration();
    void Cancel();
    bool Active() const;

   private:
    std::weak_ptr<State> state_;
    int id_ = 0;
  };
  // The first tick comes `periodMs` from now, then one every `periodMs`.
  Registration AddTimer(int periodMs, std::function<void()> tick);
  // Timers registered now (for tests).
  size_t TimerCount() const;
  // The longest run of plain sleeps between two turns of the event loop (a timer tick, a
  // message pass or a step of time): how long a handler held the window. Reset clears it.
  uint64_t LongestHoldMs() const;
  // The most processor time the calling (window's) thread spent between two turns of the event
  // loop, in ms: what a handler costs whatever the machine's load. Reset clears it too.
  double LongestTurnCpuMs() const;
  void ResetLongestHold();

 private:
  void FireDueUntil(uint64_t target);
  // The event loop has a turn: a sleep run and a turn's processor time end here.
  void Turn();

  std::shared_ptr<State> state_;
};

}  // namespace platform
