#include "platform/real_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace platform {
namespace {
using Steady = std::chrono::steady_clock;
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

// Waits in the event loop rather than in a sleep: every event that comes meanwhile is handled
// as it comes, and the thread is never held.
void RealClock::SleepProcessingMessages(int ms) {
  const auto end = Steady::now() + std::chrono::milliseconds(std::max(ms, 0));
  ProcessMessages();
  for (auto left = end - Steady::now(); left > Steady::duration::zero();
       left = end - Steady::now())
    AwaitEvents(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

void RealClock::ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
