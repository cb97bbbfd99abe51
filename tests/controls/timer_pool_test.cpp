// The timer pool, its items and the library timer: ticks are driven by calling the pool's tick
// or by stepping the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "controls/lux_application.h"
#include "controls/lux_errors.h"
#include "controls/lux_timer.h"
#include "controls/timer_pool.h"
#include "support/virtual_clock_scope.h"

using namespace controls;

namespace {

// The step can only be set while Loading is true: RefusesDuplicateIdsAndIntervalsOffItsStep ends
// by showing that SetMinInterval after loading leaves the step as it was, so every pool here sets
// 50 ms through this helper.
void SetStep(TLuxTimerPool& pool, uint16_t ms) {
  pool.Loading = true;
  pool.SetMinInterval(ms);
  pool.Loading = false;
}

// Collects (id, counter) pairs in firing order from every item given Recorder(). The lambda
// captures this, so a Fired must outlive every tick of the pool it records.
struct Fired {
  std::vector<std::pair<uint16_t, int>> ticks;
  TLuxTimerItemEvent Recorder() {
    return [this](uint16_t id, int counter) { ticks.emplace_back(id, counter); };
  }
};

TEST(TimerPool, EachItemTicksEveryDividerthTick) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  Fired fired;
  pool.AddItem(1, 50, fired.Recorder());
  pool.AddItem(2, 150, fired.Recorder());
  pool.AddItem(3, 100, fired.Recorder());
  EXPECT_TRUE(pool.Active());
  // The pool is active once it holds items, and TickCount already reads 1 before any Tick has run.
  EXPECT_EQ(pool.TickCount(), 1u);
  // The divider is interval over step: 150 / 50 = 3.
  EXPECT_EQ(pool.Item(2)->Divider(), 3);
  for (int i = 0; i < 6; ++i) pool.Tick();
  // Item 1 (divider 1) fires every tick, item 3 (100 / 50 = 2) on ticks 2, 4 and 6, and item 2
  // (divider 3) on ticks 3 and 6. Within one tick, items fire in the order they were added, so
  // tick 6 gives 1, 2, 3. The counter is each item's own count of firings.
  const std::vector<std::pair<uint16_t, int>> expected = {
      {1, 1}, {1, 2}, {3, 1}, {1, 3}, {2, 1}, {1, 4}, {3, 2}, {1, 5}, {1, 6}, {2, 2}, {3, 3}};
  EXPECT_EQ(fired.ticks, expected);
}

TEST(TimerPool, WithoutItsOwnEventAnItemReportsToThePool) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  std::vector<int> counters;
  pool.OnTimer = [&](TLuxTimerPool& sender, uint16_t id, int counter) {
    EXPECT_EQ(&sender, &pool);
    EXPECT_EQ(id, 9);
    counters.push_back(counter);
  };
  // With a null event, the item's firings go to the pool's OnTimer, with the pool as sender and
  // the item's id.
  pool.AddItem(9, 50, nullptr);
  pool.Tick();
  pool.Tick();
  EXPECT_EQ(counters, (std::vector<int>{1, 2}));
}

TEST(TimerPool, RepeatLimitDisablesTheItemAfterItsLastTick) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  Fired fired;
  pool.AddItem(1, 50, fired.Recorder());
  TLuxTimerItem& item = *pool.Item(1);
  // With a limit of 3, only the first 3 of the 5 ticks fire, and the item then turns itself off.
  item.RepeatLimit = 3;
  for (int i = 0; i < 5; ++i) pool.Tick();
  EXPECT_EQ(fired.ticks, (std::vector<std::pair<uint16_t, int>>{{1, 1}, {1, 2}, {1, 3}}));
  EXPECT_FALSE(item.Enabled());
  item.SetEnabled(true);  // a new run starts counting afresh
  pool.Tick();
  EXPECT_EQ(fired.ticks.back(), (std::pair<uint16_t, int>{1, 1}));
  item.SetEnabled(false);
  // A limit of 0 allows no tick at all, so the SetEnabled(true) below leaves the item off.
  item.RepeatLimit = 0;
  item.SetEnabled(true);  // refused: no ticks allowed
  EXPECT_FALSE(item.Enabled());
}

TEST(TimerPool, RefusesDuplicateIdsAndIntervalsOffItsStep) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  pool.AddItem(7, 100, nullptr);
  try {
    pool.AddItem(7, 100, nullptr);
    FAIL() << "a second item 7 was taken";
  } catch (const EListError& e) {
    // A duplicate id is an EListError whose message carries the id.
    EXPECT_STREQ(e.what(), "List index out of bounds (7)");
  }
  // Zero, and any interval that is not a multiple of the 50 ms step, are refused when adding. Each
  // refusal adds nothing, as Count() == 1 below confirms.
  for (uint16_t interval : {0, 25, 75, 120}) {
    try {
      pool.AddItem(8, interval, nullptr);
      FAIL() << interval;
    } catch (const EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Interval not compatible with MinInterval property!");
    }
  }
  EXPECT_EQ(pool.Count(), 1);
  TLuxTimerItem& item = *pool.Item(7);
  item.SetInterval(75);  // not a multiple of the step: unchanged
  EXPECT_EQ(item.Interval(), 100);
  EXPECT_EQ(item.Divider(), 2);
  // Unlike AddItem, which refuses 0, an existing item's SetInterval takes 0 as one step.
  item.SetInterval(0);  // zero means one step
  EXPECT_EQ(item.Interval(), 50);
  EXPECT_EQ(item.Divider(), 1);
  try {
    // An item needs an owning pool: constructing one with a null owner throws.
    TLuxTimerItem orphan(nullptr, 1);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "TLuxTimerItem: Invalid Owner or List");
  }
  // The step is fixed once loaded.
  pool.SetMinInterval(10);
  EXPECT_EQ(pool.MinInterval(), 50);
}

TEST(TimerPool, ItemsRemovedDuringATickStopAtOnce) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  std::vector<uint16_t> ticked;
  // The first item removes itself and the one after it, and adds a new one.
  pool.AddItem(1, 50, [&](uint16_t id, int) {
    ticked.push_back(id);
    pool.RemoveItem(1);
    pool.RemoveItem(2);
    // The new item 4 goes after item 3, so it first fires on the next tick, after 3.
    pool.AddItem(4, 50, [&](uint16_t newId, int) { ticked.push_back(newId); });
  });
  pool.AddItem(2, 50, [&](uint16_t id, int) { ticked.push_back(id); });
  pool.AddItem(3, 50, [&](uint16_t id, int) { ticked.push_back(id); });
  pool.Tick();
  // Item 2 was removed by item 1's handler before its own turn came, so it never fires.
  EXPECT_EQ(ticked, (std::vector<uint16_t>{1, 3}));  // 2 went before its turn; 4 waits a tick
  pool.Tick();
  EXPECT_EQ(ticked, (std::vector<uint16_t>{1, 3, 3, 4}));
  // Emptying the pool from its own tick stops it.
  pool.Item(3)->OnTimer = [&](uint16_t, int) {
    pool.RemoveItem(3);
    pool.RemoveItem(4);
  };
  pool.Tick();
  EXPECT_EQ(pool.Count(), 0);
  // Removing the last items from inside a tick leaves the pool inactive.
  EXPECT_FALSE(pool.Active());
}

TEST(TimerPool, DoesNotEnterItsTickAgainFromInsideIt) {
  TLuxTimerPool pool;
  SetStep(pool, 50);
  int ticks = 0;
  pool.AddItem(1, 50, [&](uint16_t, int) {
    ++ticks;
    // The inner Tick runs no item: the handler ran once, although it called Tick from inside
    // itself.
    pool.Tick();  // message pumping inside a tick
  });
  pool.Tick();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(pool.TickCount(), 2u);
}

// The library timer on the application's pool or on a timer of its own, on the virtual clock.
class LuxTimerTest : public ::testing::Test {
 protected:
  // scope_ must be declared before clock_, because clock_ is initialised from it.
  support::VirtualClockScope scope_;
  platform::VirtualClock* clock_ = &scope_.Clock();
};

TEST_F(LuxTimerTest, PooledIntervalsRoundUpToTheStep) {
  ASSERT_NE(LuxApplication(), nullptr);
  // Pooled intervals round up to the next multiple of the 50 ms step. For example, 120 runs at
  // 150, 701 at 750 and 1 at 50, while 150 stays 150. The first tick comes exactly `runs` ms after
  // the timer starts, not a millisecond sooner.
  for (auto [asked, runs] : {std::pair{120, 150}, {150, 150}, {1, 50}, {701, 750}}) {
    int ticks = 0;
    TLuxTimer timer(asked, true, true, [&] { ++ticks; });
    EXPECT_EQ(timer.Interval(), runs);
    EXPECT_EQ(LuxApplication()->TimerItem(timer.PoolID())->Interval(), runs);
    clock_->Advance(runs - 1);
    EXPECT_EQ(ticks, 0) << asked;
    clock_->Advance(1);
    EXPECT_EQ(ticks, 1) << asked;
    clock_->Advance(runs);
    EXPECT_EQ(ticks, 2) << asked;
  }
}

TEST_F(LuxTimerTest, OwnTimerKeepsItsIntervalAndSwitches) {
  int ticks = 0;
  // Not pooled: PoolID stays 0, and the timer keeps 120 ms exactly, with no rounding.
  TLuxTimer timer(120, false, true, [&] { ++ticks; });
  EXPECT_EQ(timer.PoolID(), 0);
  clock_->Advance(120);
  EXPECT_EQ(ticks, 1);
  timer.SetEnabled(false);
  clock_->Advance(500);
  EXPECT_EQ(ticks, 1);
  timer.SetInterval(40);
  timer.SetEnabled(true);
  // After re-enabling at 40 ms, 80 ms gives two more ticks, bringing the total to 3.
  clock_->Advance(80);
  EXPECT_EQ(ticks, 3);
}

TEST_F(LuxTimerTest, PooledTimerSwitchesItsItemAndFreesItsSlot) {
  TLuxApplication& app = *LuxApplication();
  int ticks = 0;
  // Created disabled: the pool item already exists, but it is off and does not tick.
  auto timer = std::make_unique<TLuxTimer>(100, true, false, [&] { ++ticks; });
  const uint16_t id = timer->PoolID();
  ASSERT_GT(id, TLuxApplication::kTimerIdBase);
  EXPECT_FALSE(app.TimerItem(id)->Enabled());
  clock_->Advance(300);
  EXPECT_EQ(ticks, 0);
  timer->SetEnabled(true);
  clock_->Advance(200);
  EXPECT_EQ(ticks, 2);
  // As with the pool's own SetInterval, an interval off the step leaves the item at 100.
  timer->SetInterval(75);  // off the step: the item keeps 100
  EXPECT_EQ(app.TimerItem(id)->Interval(), 100);
  // Stop releases the pool item and the id. Start then takes the first free slot, which here is
  // the same id again.
  timer->Stop();
  EXPECT_EQ(timer->PoolID(), 0);
  EXPECT_EQ(app.TimerItem(id), nullptr);
  timer->Start();
  EXPECT_EQ(timer->PoolID(), id);  // the freed slot is the first free one again
}

TEST_F(LuxTimerTest, TheTwoHundredFiftyFirstPooledTimerFails) {
  std::vector<std::unique_ptr<TLuxTimer>> timers;
  for (int i = 0; i < TLuxApplication::kTimerSlots; ++i)
    timers.push_back(std::make_unique<TLuxTimer>(50, true, true, nullptr));
  // There are kTimerSlots ids, running from 0xFD01 to 0xFDFA, one per pooled timer.
  EXPECT_EQ(timers.front()->PoolID(), 0xFD01);
  EXPECT_EQ(timers.back()->PoolID(), 0xFDFA);
  try {
    TLuxTimer extra(50, true, true, nullptr);
    FAIL() << "a 251st timer was taken";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Not enough timers available");
  }
  timers[17].reset();
  TLuxTimer again(50, true, true, nullptr);
  // Once timers[17] is destroyed, its id is the first free one, so the next timer takes it.
  EXPECT_EQ(again.PoolID(), 0xFD01 + 17);
}

TEST_F(LuxTimerTest, AHandlerMayDestroyItsOwnTimer) {
  for (bool pooled : {false, true}) {
    int ticks = 0;
    std::unique_ptr<TLuxTimer> timer;
    timer = std::make_unique<TLuxTimer>(50, pooled, true, [&] {
      ++ticks;
      // Destroying the timer from inside its own handler ends its ticking after that one tick, on
      // its own timer as well as on the pool.
      timer.reset();
    });
    clock_->Advance(200);
    EXPECT_EQ(ticks, 1) << pooled;
    EXPECT_EQ(timer, nullptr);
  }
}

}  // namespace

TEST_F(LuxTimerTest, APooledTimerOfIntervalZeroIsRefusedForItsInterval) {
  for (int interval : {0, -20}) {
    try {
      TLuxTimer timer(interval, true, true, nullptr);
      FAIL() << "interval " << interval << " was taken";
    } catch (const EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Interval not compatible with MinInterval property!");
    }
  }
  // A refused interval claims no slot, so the next pooled timer still gets the first id.
  TLuxTimer next(50, true, true, nullptr);  // the refusal took no slot
  EXPECT_EQ(next.PoolID(), 0xFD01);
}
