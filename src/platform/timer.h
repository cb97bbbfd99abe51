// timer.h - the window timer: an interval, an enabled switch and a handler run on the GUI thread.
//
// Like the window timers of the platform the program was written for, it never ticks faster
// than once per 16 ms, so every time-out counted in ticks keeps its real length. Under the
// real clock it runs on a QTimer; under the virtual clock of the tests it fires as virtual
// time advances. A tick never re-enters: a handler that sleeps while processing messages does
// not see its own timer fire inside it.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Timer {
 public:
  static constexpr int kMinimumPeriodMs = 16;

  explicit Timer(int intervalMs = 1000, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const;
  // A different interval restarts the count of a running timer; setting the same one changes
  // nothing. An interval of 0 (or less) never ticks.
  void SetInterval(int ms);
  bool Enabled() const;
  // Enabling starts a full period from now, on the clock current at that moment; enabling a
  // running timer changes nothing.
  void SetEnabled(bool on);

  // Runs the handler once, as a tick does (exceptions are caught and shown at this boundary).
  void Fire();

  std::function<void()> OnTimer;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
