// lux_timer.h - a timer of the controls: on the application's timer pool (intervals in steps
// of 50 ms, one window timer for all) or on a window timer of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Timer;
}

namespace controls {

class TLuxApplication;

class TLuxTimer {
 public:
  // Starts at once. A pooled timer with no slot left raises EOutOfResources
  // "Not enough timers available"; one of interval 0 (or less) raises EInvalidOperation.
  TLuxTimer(int interval, bool usePool, bool enabled, std::function<void()> onTimer);
  ~TLuxTimer();
  TLuxTimer(const TLuxTimer&) = delete;
  TLuxTimer& operator=(const TLuxTimer&) = delete;

  // Stops first. Pooled: the interval is rounded up to a multiple of 50 ms.
  void Start();
  void Stop();

  bool UsePool() const { return usePool_; }
  uint16_t PoolID() const { return poolId_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  int Interval() const { return interval_; }
  // A pooled timer takes only multiples of the pool's step; others keep the old interval.
  void SetInterval(int ms);

  std::function<void()> OnTimer;
  // One tick, as the pool or the window timer gives it.
  void Tick();

 private:
  int interval_;
  bool usePool_;
  bool enabled_;
  uint16_t poolId_ = 0;
  TLuxApplication* application_ = nullptr;  // the one holding the pooled slot
  std::weak_ptr<const void> applicationAlive_;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace controls
