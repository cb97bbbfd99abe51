// real_clock.h - the clock of the running program: steady time, real sleeps, Qt's event loop.
#pragma once

#include "platform/clock.h"

namespace platform {

class RealClock : public Clock {
 public:
  uint64_t TickCount() override;
  double PreciseMs() override;
  void Sleep(int ms) override;
  // Handles Qt's events as they come until `ms` have passed.
  void SleepProcessingMessages(int ms) override;
  void ProcessMessages() override;
};

}  // namespace platform
