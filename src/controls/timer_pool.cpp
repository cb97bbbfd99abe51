/*
 * Runs many logical timers off one platform timer whose period is the pool's MinInterval. Each
 * platform tick enters the pool's Tick, which picks the enabled items whose Divider divides the
 * tick count. Each picked item counts, may switch itself off at RepeatLimit, and calls its own
 * handler or else the pool's. Handlers may add or remove items: inTick_ and retired_ keep removed
 * items alive until the tick ends.
 */
#include "controls/timer_pool.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "controls/lux_errors.h"
#include "platform/timer.h"

namespace controls {

// The divider follows the default interval and the pool's MinInterval: 1000 over 250 gives 4. The
// max calls keep it at least 1 and avoid a division by zero.
TLuxTimerItem::TLuxTimerItem(TLuxTimerPool* pool, uint16_t id) : pool_(pool), id_(id) {
  if (!pool) throw EInvalidOperation("TLuxTimerItem: Invalid Owner or List");
  divider_ = std::max(1, interval_ / std::max<int>(1, pool->MinInterval()));
}

void TLuxTimerItem::SetEnabled(bool on) {
  if (on == enabled_) return;
  // Counting starts at 1, so a limit of 0 could never be reached; such an item stays off.
  if (on && RepeatLimit == 0) return;
  enabled_ = on;
  counter_ = 0;
}

void TLuxTimerItem::SetInterval(uint16_t ms) {
  const uint16_t minInterval = pool_->MinInterval();
  // A value that is not a multiple is dropped without notice. 0 passes the check and becomes
  // MinInterval; with MinInterval 250, a value of 750 gives Divider 3.
  if (ms == interval_ || ms % minInterval != 0) return;
  interval_ = ms == 0 ? minInterval : ms;
  divider_ = interval_ / minInterval;
  counter_ = 0;
}

void TLuxTimerItem::Tick() {
  if (!enabled_) return;
  // The count wraps to 0 instead of overflowing.
  counter_ = counter_ == INT_MAX ? 0 : counter_ + 1;
  // The last tick still reports the count that reached the limit.
  if (counter_ == RepeatLimit) enabled_ = false;
  // Copies: a handler may remove its item, or clear the pool's event, while it runs.
  if (OnTimer) {
    const TLuxTimerItemEvent handler = OnTimer;
    handler(id_, counter_);
  } else if (pool_->OnTimer) {
    const TLuxTimerPoolEvent handler = pool_->OnTimer;
    handler(*pool_, id_, counter_);
  }
}

TLuxTimerPool::TLuxTimerPool() = default;

TLuxTimerPool::~TLuxTimerPool() { Clear(); }

int TLuxTimerPool::AddItem(uint16_t id, uint16_t interval, TLuxTimerItemEvent handler) {
  if (Item(id)) throw EListError("List index out of bounds (" + std::to_string(id) + ")");
  if (interval < minInterval_ || interval % minInterval_ != 0)
    throw EInvalidOperation("Interval not compatible with MinInterval property!");
  items_.push_back(std::make_unique<TLuxTimerItem>(this, id));
  TLuxTimerItem& item = *items_.back();
  item.SetInterval(interval);
  item.OnTimer = std::move(handler);
  // SetActive(true) resets TickCount to 1, so adding an item restarts the phase of every item.
  SetActive(true);
  return Count() - 1;
}

void TLuxTimerPool::RemoveItem(uint16_t id) {
  auto it = std::find_if(items_.begin(), items_.end(), [id](const auto& item) { return item->ID() == id; });
  if (it == items_.end()) return;
  // While set, a RunTick entered during the removal does nothing.
  removing_ = true;
  // Outside a tick this local owns the item and frees it on return.
  std::unique_ptr<TLuxTimerItem> item = std::move(*it);
  items_.erase(it);
  item->SetEnabled(false);
  item->OnTimer = nullptr;
  item->removed_ = true;
  // The running tick may still hold the item (even be inside its handler): free it afterwards.
  if (inTick_) retired_.push_back(std::move(item));
  removing_ = false;
  if (items_.empty()) SetActive(false);
}

TLuxTimerItem* TLuxTimerPool::Item(uint16_t id) const {
  for (const auto& item : items_)
    if (item->ID() == id) return item.get();
  return nullptr;
}

void TLuxTimerPool::Clear() {
  SetActive(false);
  for (auto& item : items_) item->removed_ = true;
  // Items a running tick may still hold go to retired_; otherwise clear() frees them here.
  if (inTick_) std::move(items_.begin(), items_.end(), std::back_inserter(retired_));
  items_.clear();
}

void TLuxTimerPool::SetActive(bool on) {
  if (!timer_) {
    // The timer is made on first use, with the MinInterval of that moment.
    timer_ = std::make_unique<platform::Timer>(minInterval_, false);
    timer_->OnTimer = [this] { Tick(); };
  }
  // The timer is always stopped first, so SetActive(true) also restarts its period.
  timer_->SetEnabled(false);
  active_ = false;
  if (!on) return;
  const bool anyEnabled = std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->Enabled(); });
  if (!anyEnabled) return;
  timer_->SetInterval(minInterval_);
  timer_->SetEnabled(true);
  // Counting from 1 means an item with Divider 3 first fires on the third tick, not the first.
  tickCount_ = 1;
  active_ = true;
}

void TLuxTimerPool::SetMinInterval(uint16_t ms) {
  // Items made earlier keep their Divider.
  if (Loading && ms != 0) minInterval_ = ms;
}

void TLuxTimerPool::Tick() {
  if (inTick_) return;
  inTick_ = true;
  struct Done {
    TLuxTimerPool& pool;
    // This runs even when a handler throws, so the guard is always lifted and retired items are
    // freed only after RunTick is done.
    ~Done() {
      pool.inTick_ = false;
      pool.retired_.clear();
    }
  } done{*this};
  RunTick();
}

void TLuxTimerPool::RunTick() {
  if (removing_) return;
  // Items added by a handler start with the next tick; removed ones stop at once.
  std::vector<TLuxTimerItem*> due;
  // Raw pointers are taken first because a handler that adds an item may grow items_ and move its
  // elements. Removed items stay alive in retired_ and are skipped through removed_.
  for (const auto& item : items_)
    if (item->Enabled() && tickCount_ % item->Divider() == 0) due.push_back(item.get());
  for (TLuxTimerItem* item : due)
    if (!item->removed_) item->Tick();
  // On the tick after the wrap to 0, every enabled item is due, since 0 is divisible by any
  // Divider.
  tickCount_ = tickCount_ == UINT32_MAX ? 0 : tickCount_ + 1;
}

}  // namespace controls
