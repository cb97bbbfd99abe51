#include "platform/real_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace platform {
namespace {
using Steady = std::chrono::steady_clock;
constexpr auto kSlice = std::chrono::milliseconds(1);
}  // namespace

uint64_t RealClock::TickCount() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch())
          .count());
}

double RealClock::PreciseMs() {
  return std::chrono::duration<double, std::milli>(Steady::now().time_since_epoch()).count();
}

void RealClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealClock::SleepProcessingMessages(int ms) {
  const auto end = Steady::now() + std::chrono::milliseconds(std::max(ms, 0));
  do {
    ProcessMessages();
    auto left = end - Steady::now();
    if (left <= Steady::duration::zero()) break;
    std::this_thread::sleep_for(std::min<Steady::duration>(left, kSlice));
  } while (Steady::now() < end);
}

void RealClock::ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
