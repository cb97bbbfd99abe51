// timer_pool.h - many logical timers on one window timer.
//
// Each item ticks every Divider-th tick of the pool, its interval being Divider x MinInterval.
// The pool's timer runs while it holds an enabled item. Tick() is the pool's timer tick; tests
// call it directly instead of waiting for a clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/lux_object.h"

namespace platform {
class Timer;
}

namespace controls {

class TLuxTimerPool;

// Receives the item's ID and its Counter.
using TLuxTimerItemEvent = std::function<void(uint16_t id, int counter)>;
using TLuxTimerPoolEvent = std::function<void(TLuxTimerPool& pool, uint16_t id, int counter)>;

class TLuxTimerItem {
 public:
  // Without a pool: EInvalidOperation "TLuxTimerItem: Invalid Owner or List".
  TLuxTimerItem(TLuxTimerPool* pool, uint16_t id);
  TLuxTimerItem(const TLuxTimerItem&) = delete;
  TLuxTimerItem& operator=(const TLuxTimerItem&) = delete;

  uint16_t ID() const { return id_; }
  int Counter() const { return counter_; }
  int Divider() const { return divider_; }
  // -1: endless; otherwise the item disables itself when Counter reaches it.
  int RepeatLimit = -1;
  bool Enabled() const { return enabled_; }
  // Enabling is refused while RepeatLimit is 0; a change resets Counter.
  void SetEnabled(bool on);
  uint16_t Interval() const { return interval_; }
  // Only multiples of the pool's MinInterval are taken (0 means MinInterval).
  void SetInterval(uint16_t ms);
  TLuxTimerItemEvent OnTimer;

  // Counts, and calls the item's event or else the pool's.
  void Tick();

 private:
  friend class TLuxTimerPool;
  TLuxTimerPool* pool_;
  int counter_ = 0;
  bool enabled_ = true;
  bool removed_ = false;
  uint16_t id_;
  uint16_t interval_ = 1000;
  int divider_;
};

class TLuxTimerPool : public TLuxCustomComponent {
 public:
  TLuxTimerPool();
  ~TLuxTimerPool() override;

  // Adds an item and starts the pool; returns its index. An ID in use raises
  // EListError "List index out of bounds (<id>)"; an interval that is not a multiple of
  // MinInterval, or below it, raises EInvalidOperation.
  int AddItem(uint16_t id, uint16_t interval, TLuxTimerItemEvent handler);
  // Disables and frees the item (an unknown ID is ignored); an empty pool stops. During a
  // tick the item stops ticking at once and is freed when the tick ends.
  void RemoveItem(uint16_t id);
  TLuxTimerItem* Item(uint16_t id) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear();

  bool Active() const { return active_; }
  // Activating runs the timer only while some item is enabled.
  void SetActive(bool on);
  uint16_t MinInterval() const { return minInterval_; }
  // Taken only while loading; 0 is refused.
  void SetMinInterval(uint16_t ms);
  bool Loading = false;
  uint32_t TickCount() const { return tickCount_; }
  bool InTick() const { return inTick_; }
  TLuxTimerPoolEvent OnTimer;

  // The timer's tick: every enabled item whose Divider divides TickCount ticks, then TickCount
  // moves on. Not entered again from inside itself.
  void Tick();

 private:
  void RunTick();

  bool active_ = false;
  bool inTick_ = false;
  bool removing_ = false;
  uint32_t tickCount_ = 0;
  uint16_t minInterval_ = 1000;
  std::vector<std::unique_ptr<TLuxTimerItem>> items_;
  // Items removed during a tick, freed when it ends.
  std::vector<std::unique_ptr<TLuxTimerItem>> retired_;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace controls
