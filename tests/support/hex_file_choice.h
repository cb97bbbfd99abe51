// hex_file_choice.h - waits for the firmware window's read and check of a chosen HEX file,
// which run beside the window's thread.
#pragma once

#include <chrono>
#include <thread>

#include "firmware/form4.h"
#include "platform/clock.h"

// Lets the current clock go on a millisecond at a time, its window messages handled, until the
// check is in: false when it has not come within 30 s of real time.
inline bool AwaitHexCheck(TForm4& form) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (form.HexFileCheckUnderWay()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    platform::CurrentClock().SleepProcessingMessages(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}
