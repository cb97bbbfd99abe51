/*
 * Keeps one process-wide clock, the real one until another is installed, plus an event wait that
 * bypasses it.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/real_clock.h"

namespace platform {
namespace {
std::unique_ptr<Clock>& Installed() {
  static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
  return clock;
}
}  // namespace

Clock& CurrentClock() { return *Installed(); }

std::unique_ptr<Clock> InstallClock(std::unique_ptr<Clock> clock) {
  if (!clock) clock = std::make_unique<RealClock>();
  std::swap(clock, Installed());
  return clock;
}

void AwaitEvents(int ms) {
  ms = std::max(ms, 0);
  auto* app = QCoreApplication::instance();
  // Without an application, or on another thread, there is no event loop to wait in, so a plain
  // sleep serves.
  if (!app || QThread::currentThread() != app->thread()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  QTimer wake;  // its tick is an event: the wait ends by `ms` at the latest
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(ms);
  // The single-shot timer makes sure an event arrives by `ms`, so WaitForMoreEvents cannot block
  // longer; any earlier event ends the wait sooner.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
