/*
 * Tests platform::Timer against a virtual clock and a scripted dialog backend, both installed for
 * each test and restored afterwards. Advancing the virtual clock fires due timers, so tick counts
 * and times can be checked exactly. The tests cover pacing with and without the classic 16 ms
 * floor, restarts on enable and on a changed interval, and no reentry while a handler waits. They
 * also cover exceptions shown as error dialogs, a handler destroying its own timer, and a timer
 * staying on the clock it started with. The last test runs a real timer on Qt's event loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "platform/virtual_clock.h"

namespace {

// Each test runs on a fresh virtual clock with scripted dialogs.
class TimerTest : public ::testing::Test {
 protected:
  // The raw pointers are taken before ownership moves into the install calls. They stay usable
  // because the installed objects live until TearDown swaps the previous ones back in.
  void SetUp() override {
    auto clock = std::make_unique<platform::VirtualClock>();
    clock_ = clock.get();
    previousClock_ = platform::InstallClock(std::move(clock));
    auto dialogs = std::make_unique<platform::dialogs::ScriptedBackend>();
    dialogs_ = dialogs.get();
    previousDialogs_ = platform::dialogs::InstallBackend(std::move(dialogs));
  }
  void TearDown() override {
    platform::InstallClock(std::move(previousClock_));
    platform::dialogs::InstallBackend(std::move(previousDialogs_));
  }

  platform::VirtualClock* clock_ = nullptr;
  platform::dialogs::ScriptedBackend* dialogs_ = nullptr;

 private:
  std::unique_ptr<platform::Clock> previousClock_;
  std::unique_ptr<platform::dialogs::Backend> previousDialogs_;
};

}  // namespace

TEST_F(TimerTest, TicksAtItsIntervalDownTo1MsOrNoFasterThan16MsAtTheClassicPace) {
  struct Case { int interval; uint64_t runMs; int ticks; int classicTicks; };
  // Under the classic pace, any interval below 16 ms ticks as 16. Over 160 ms, interval 1 gives
  // 160 ticks normally but 160 / 16 = 10 under the classic pace. Interval 50 gives 3, and a 2000
  // ms timer first ticks at exactly 2000.
  for (Case c : {Case{1, 160, 160, 10}, Case{15, 160, 10, 10}, Case{16, 160, 10, 10},
                 Case{50, 160, 3, 3}, Case{2000, 1999, 0, 0}, Case{2000, 2000, 1, 1}}) {
    for (bool classic : {false, true}) {
      platform::Timer::SetClassicPace(classic);
      platform::Timer timer(c.interval);
      int ticks = 0;
      timer.OnTimer = [&] { ++ticks; };
      timer.SetEnabled(true);
      clock_->Advance(c.runMs);
      EXPECT_EQ(ticks, classic ? c.classicTicks : c.ticks)
          << "interval " << c.interval << (classic ? ", classic" : "");
    }
  }
  // The pace is set through the class, not a single timer, so it is reset here to keep it from
  // carrying into later tests.
  platform::Timer::SetClassicPace(false);
}

TEST_F(TimerTest, DisablingStopsAndEnablingStartsAFullPeriodFromNow) {
  platform::Timer timer(100, true);
  std::vector<uint64_t> at;
  timer.OnTimer = [&] { at.push_back(clock_->TickCount()); };
  clock_->Advance(250);
  timer.SetEnabled(false);
  clock_->Advance(500);
  timer.SetEnabled(true);
  clock_->Advance(30);
  timer.SetEnabled(true);  // already running: no restart
  clock_->Advance(70);
  // The timer ticks at 100 and 200 and is disabled at 250. Re-enabled at 750, it counts a full 100
  // from there, and the second enable at 780 does not restart it, giving 850.
  EXPECT_EQ(at, (std::vector<uint64_t>{100, 200, 850}));
}

TEST_F(TimerTest, ANewIntervalRestartsTheCountTheSameOneDoesNot) {
  platform::Timer timer(100, true);
  std::vector<uint64_t> at;
  timer.OnTimer = [&] { at.push_back(clock_->TickCount()); };
  clock_->Advance(60);
  timer.SetInterval(100);  // unchanged
  clock_->Advance(40);
  timer.SetInterval(80);  // restarts at 100
  clock_->Advance(200);
  timer.SetInterval(0);  // never ticks
  clock_->Advance(500);
  // Setting 80 at tick 100 restarts the count from there, giving 180 and 260. Interval 0 stops the
  // ticks but leaves the timer enabled.
  EXPECT_EQ(at, (std::vector<uint64_t>{100, 180, 260}));
  EXPECT_TRUE(timer.Enabled());
}

TEST_F(TimerTest, ATickDoesNotReenterWhileItsHandlerWaits) {
  platform::Timer timer(16, true);
  platform::Timer other(16, true);
  int depth = 0, maxDepth = 0, ticks = 0, otherTicks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    maxDepth = std::max(maxDepth, ++depth);
    clock_->SleepProcessingMessages(100);  // like a wait inside a tick
    --depth;
  };
  other.OnTimer = [&] { ++otherTicks; };
  clock_->Advance(16);
  // The handler's 100 ms wait lets the other 16 ms timer fire, but not this one again, so only one
  // tick happens and the depth never exceeds 1.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GE(otherTicks, 6);  // the other timer kept ticking meanwhile
}

TEST_F(TimerTest, HandlerExceptionsAreShownAndGoNoFurther) {
  platform::Timer timer(20, true);
  int ticks = 0;
  timer.OnTimer = [&] {
    if (++ticks == 1) throw std::runtime_error("Device LPRrf can not open");
    throw 42;
  };
  EXPECT_NO_THROW(clock_->Advance(40));
  EXPECT_EQ(ticks, 2);
  // The standard exception shows its message and the int shows as "Unknown error"; neither escapes
  // Advance.
  EXPECT_EQ(dialogs_->Texts(), (std::vector<std::string>{"Device LPRrf can not open", "Unknown error"}));
  EXPECT_EQ(dialogs_->shown[0].icon, platform::dialogs::Icon::Error);
  // Firing by hand also catches the throw and shows a third dialog.
  EXPECT_NO_THROW(timer.Fire());
  EXPECT_EQ(dialogs_->shown.size(), 3u);
}

TEST_F(TimerTest, AHandlerMayStopOrDestroyItsOwnTimer) {
  auto timer = std::make_unique<platform::Timer>(20, true);
  int ticks = 0;
  timer->OnTimer = [&] {
    ++ticks;
    timer.reset();
  };
  clock_->Advance(100);
  EXPECT_EQ(ticks, 1);
  // Destroying the timer from inside its handler unregisters it from the clock and stops any
  // further ticks.
  EXPECT_EQ(clock_->TimerCount(), 0u);
}

TEST_F(TimerTest, AnEnabledTimerStaysOnTheClockItStartedWith) {
  platform::Timer timer(20, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  auto other = std::make_unique<platform::VirtualClock>();
  auto mine = platform::InstallClock(std::move(other));
  // A running timer keeps firing from the clock it was enabled on, even after another clock is
  // installed; only re-enabling moves it to the current clock.
  static_cast<platform::VirtualClock*>(mine.get())->Advance(40);
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  timer.SetEnabled(true);  // now on the newly installed clock
  static_cast<platform::VirtualClock*>(mine.get())->Advance(40);
  EXPECT_EQ(ticks, 2);
  static_cast<platform::VirtualClock&>(platform::CurrentClock()).Advance(20);
  EXPECT_EQ(ticks, 3);
  platform::InstallClock(std::move(mine));
}

TEST(RealTimer, TicksOnQtsEventLoop) {
  platform::Timer timer(1, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  // On the real clock this wait runs Qt's event loop, so a 1 ms timer can tick during it.
  platform::CurrentClock().SleepProcessingMessages(100);
  EXPECT_GE(ticks, 10);  // far more often than every 16 ms (at most 7 in 100 ms)
}
