// await_worker.h - waits for work that runs beside the window's thread (a read or a write on
// a worker) and for what the window does once it has ended, its events handled meanwhile.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/clock.h"

// Lets the current clock go on a millisecond at a time, its window messages handled, until
// `done`: false when it has not come within `limit` of real time.
inline bool AwaitWorker(const std::function<bool()>& done,
                        std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::CurrentClock().SleepProcessingMessages(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}
