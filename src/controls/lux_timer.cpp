/*
 * Runs one callback periodically, either on a slot of the application's timer pool or on a
 * platform timer of its own. Start chooses the route by usePool_, Stop undoes either one, and the
 * setters forward to whichever is live. Both routes end in Tick.
 */
#include "controls/lux_timer.h"

#include <algorithm>

#include "controls/lux_application.h"
#include "controls/lux_errors.h"
#include "platform/timer.h"

namespace controls {
namespace {

constexpr int kPoolStep = 50;
constexpr int kLargestPoolInterval = 65500;  // the largest step that fits the pool's 16 bits

// Null for an unpooled timer (id 0) or once the application's lifetime token has expired, so
// callers never reach a destroyed application.
TLuxTimerItem* PoolItem(TLuxApplication* application, const std::weak_ptr<const void>& alive, uint16_t id) {
  return id != 0 && !alive.expired() ? application->TimerItem(id) : nullptr;
}

}  // namespace

TLuxTimer::TLuxTimer(int interval, bool usePool, bool enabled, std::function<void()> onTimer)
    : OnTimer(std::move(onTimer)), interval_(interval), usePool_(usePool), enabled_(enabled) {
  Start();
}

TLuxTimer::~TLuxTimer() { Stop(); }

void TLuxTimer::Start() {
  Stop();
  if (!usePool_) {
    timer_ = std::make_unique<platform::Timer>(interval_, false);
    timer_->OnTimer = [this] { Tick(); };
    timer_->SetEnabled(enabled_);
    return;
  }
  // Rounds up to the pool step and caps at the largest pooled interval: 120 gives 150, 70000 gives
  // 65500, and 0 or a negative value gives 0.
  interval_ = std::min((std::max(interval_, 0) + kPoolStep - 1) / kPoolStep * kPoolStep, kLargestPoolInterval);
  // The pool refuses an interval of 0; say so rather than blame the number of timers.
  if (interval_ == 0) throw EInvalidOperation("Interval not compatible with MinInterval property!");
  TLuxApplication* application = LuxApplication();
  poolId_ = application ? application->AddTimer(static_cast<uint16_t>(interval_),
                                                [this](uint16_t, int) { Tick(); })
                        : 0;
  if (poolId_ == 0) throw EOutOfResources("Not enough timers available");
  application_ = application;
  applicationAlive_ = application->Lifetime();
  application->TimerItem(poolId_)->SetEnabled(enabled_);
}

// The slot's callback is cleared before the slot is released, so no later pool tick reaches this
// object. With the application gone, only the local fields are reset.
void TLuxTimer::Stop() {
  timer_.reset();
  if (poolId_ == 0) return;
  if (!applicationAlive_.expired()) {
    if (TLuxTimerItem* item = application_->TimerItem(poolId_)) {
      item->SetEnabled(false);
      item->OnTimer = nullptr;
    }
    application_->ReleaseTimer(poolId_);
  }
  poolId_ = 0;
  application_ = nullptr;
}

void TLuxTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (timer_) timer_->SetEnabled(on);
  if (TLuxTimerItem* item = PoolItem(application_, applicationAlive_, poolId_)) item->SetEnabled(on);
}

void TLuxTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (timer_) timer_->SetInterval(ms);
  if (TLuxTimerItem* item = PoolItem(application_, applicationAlive_, poolId_))
    item->SetInterval(static_cast<uint16_t>(std::clamp(ms, 0, 65535)));
}

void TLuxTimer::Tick() {
  if (!OnTimer) return;
  // The copy keeps the callable alive if the handler destroys this timer, and OnTimer with it,
  // while it runs.
  const std::function<void()> handler = OnTimer;  // the handler may destroy this timer
  handler();
}

}  // namespace controls
