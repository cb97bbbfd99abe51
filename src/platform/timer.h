// timer.h - the window timer: an interval, an enabled switch and a handler run on the GUI thread.
//
// It ticks at its interval down to 1 ms, so a transfer paced by the device's replies goes on
// as soon as a reply is in. Time-outs are measured on the clock (platform/tick_wait.h), not in
// ticks. SetClassicPace(true) brings back the 16 ms floor of the window timers the program was
// first written for, for a device in the field that cannot keep up. Under the real clock it
// runs on a QTimer; under the virtual clock of the tests it fires as virtual time advances.
// A tick never re-enters: a handler that sleeps while processing messages does not see its
// own timer fire inside it.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Timer {
 public:
  // The shortest period of the classic pace, and the pace of sends made on ticks alone.
  static constexpr int kClassicPeriodMs = 16;
  // Every timer started from now on ticks no faster than once per 16 ms (true) or at its own
  // interval (false, the default).
  static void SetClassicPace(bool on);
  static bool ClassicPace();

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

  // A timer whose ticks only look at what has come in, sending nothing, keeps its own interval
  // at the classic pace too: that pace is the device's, and a look does not touch the device.
  void SetLooksOnly(bool on);

  // Runs the handler once, as a tick does (exceptions are caught and shown at this boundary).
  void Fire();

  std::function<void()> OnTimer;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
