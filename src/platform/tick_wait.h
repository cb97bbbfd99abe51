// tick_wait.h - a wait the transfers count in ticks of a window timer, measured on the clock.
//
// The transfers' time-outs were counted in ticks when every window timer ticked once per
// 16 ms. Their timers now tick as fast as the device answers, so each such wait keeps its real
// length by counting 16 ms steps of the clock since it was last restarted.
#pragma once

#include <cstdint>

namespace platform {

class TickWait {
 public:
  static constexpr int kTickMs = 16;

  // Counting starts now.
  TickWait();
  void Restart();
  // Whole 16 ms ticks since the last restart.
  int Ticks() const;
  // The count has gone beyond `ticks`: the tick after them has come, (ticks + 1) x 16 ms
  // after the restart, as a count of 16 ms ticks reached it.
  bool Beyond(int ticks) const;
  uint64_t ElapsedMs() const;

 private:
  uint64_t start_ = 0;
};

}  // namespace platform
