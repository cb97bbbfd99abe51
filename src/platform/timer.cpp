/*
 * A repeating timer that runs OnTimer on the VirtualClock when that is the current clock, and on a
 * Qt precise timer otherwise. Impl holds the settings and the live schedule. Every change of
 * interval, looks-only flag or enabled state goes through Start, which drops the old schedule and
 * makes a new one on whichever clock is current at that moment. Classic pace, a global switch,
 * stretches every timer not marked looks-only to at least kClassicPeriodMs. Fire guards against
 * re-entry and against the handler destroying the timer.
 */
#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/clock.h"
#include "platform/handler_boundary.h"
#include "platform/virtual_clock.h"

namespace platform {

namespace {
// Read at each Start, so switching it affects only timers started or restarted afterwards.
bool classicPace = false;
}  // namespace

void Timer::SetClassicPace(bool on) { classicPace = on; }
bool Timer::ClassicPace() { return classicPace; }

struct Timer::Impl {
  Timer* owner;
  int interval;
  bool enabled = false;
  bool inTick = false;
  bool looksOnly = false;
  // Lets a tick notice that its handler destroyed the timer.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  std::unique_ptr<QTimer> qtimer;
  VirtualClock::Registration registration;

  Impl(Timer* t, int ms) : owner(t), interval(ms) {}

  void Stop() {
    qtimer.reset();
    registration.Cancel();
  }

  // Schedules on whichever clock is current now; a zero interval never ticks.
  void Start() {
    Stop();
    if (!enabled || interval <= 0) return;
    // With classic pace on, an interval of 5 runs at kClassicPeriodMs when that is larger.
    // Looks-only timers keep their own interval.
    const int period = classicPace && !looksOnly ? std::max(interval, kClassicPeriodMs) : interval;
    // With no VirtualClock and no Qt application, the timer stays enabled but never fires.
    if (auto* clock = dynamic_cast<VirtualClock*>(&CurrentClock())) {
      registration = clock->AddTimer(period, [t = owner] { t->Fire(); });
    } else if (QCoreApplication::instance()) {
      qtimer = std::make_unique<QTimer>();
      qtimer->setTimerType(Qt::PreciseTimer);
      qtimer->setInterval(period);
      QObject::connect(qtimer.get(), &QTimer::timeout, [t = owner] { t->Fire(); });
      qtimer->start();
    }
  }
};

Timer::Timer(int intervalMs, bool enabled) : impl_(std::make_unique<Impl>(this, intervalMs)) {
  SetEnabled(enabled);
}

Timer::~Timer() { impl_->Stop(); }

int Timer::Interval() const { return impl_->interval; }

void Timer::SetInterval(int ms) {
  // Start returns at once when the timer is disabled, so in that case this only stores the
  // interval.
  if (ms == impl_->interval) return;
  impl_->interval = ms;
  impl_->Start();
}

void Timer::SetLooksOnly(bool on) {
  if (on == impl_->looksOnly) return;
  impl_->looksOnly = on;
  if (impl_->enabled) impl_->Start();
}

bool Timer::Enabled() const { return impl_->enabled; }

void Timer::SetEnabled(bool on) {
  if (on == impl_->enabled) return;
  impl_->enabled = on;
  if (on)
    impl_->Start();
  else
    impl_->Stop();
}

void Timer::Fire() {
  // A tick that arrives while the handler runs, for example from a nested event loop, is dropped
  // rather than nested.
  if (impl_->inTick) return;
  impl_->inTick = true;
  std::weak_ptr<bool> alive = impl_->alive;
  auto handler = OnTimer;  // survives the handler replacing it or destroying the timer
  {
    ProgramActionScope tick;
    RunHandler(handler);
  }
  // If the handler destroyed the timer, Impl is gone and impl_ must not be touched. Otherwise
  // inTick is cleared for the next tick.
  if (alive.expired()) return;
  impl_->inTick = false;
}

}  // namespace platform
