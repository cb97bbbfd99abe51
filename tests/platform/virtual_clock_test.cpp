/*
 * Tests the virtual clock. Advance moves simulated time and fires each due timer in time order.
 * Sleep moves time without firing anything, and a later message pass fires a late timer once.
 * Timers added through AddTimer end with their Registration or with the clock, and RunUntil stops
 * at a condition or at a limit. Further tests cover the per-turn processor-time measure and
 * swapping the installed clock. Real-clock tests check that the clock sleeps long enough, and that
 * its message-processing wait neither overruns nor blocks the thread inside a timer handler.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <time.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/virtual_clock.h"
#include "support/thread_blocks.h"

using platform::VirtualClock;

TEST(VirtualClock, FiresDueTimersInTimeOrderWhileAdvancing) {
  VirtualClock clock(1000);
  std::vector<std::string> log;
  auto a = clock.AddTimer(30, [&] { log.push_back("a@" + std::to_string(clock.TickCount())); });
  auto b = clock.AddTimer(20, [&] { log.push_back("b@" + std::to_string(clock.TickCount())); });
  clock.Advance(60);
  // Starting at 1000 with periods 30 and 20, b fires at 1020, a at 1030 and b at 1040. At 1060
  // both are due, and a is logged before b.
  EXPECT_EQ(log, (std::vector<std::string>{"b@1020", "a@1030", "b@1040", "a@1060", "b@1060"}));
  EXPECT_EQ(clock.TickCount(), 1060u);
}

TEST(VirtualClock, PlainSleepMovesTimeButFiresNothingAndThenFiresOnceNotABurst) {
  VirtualClock clock;
  int ticks = 0;
  auto t = clock.AddTimer(10, [&] { ++ticks; });
  clock.Sleep(100);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(clock.TickCount(), 100u);
  clock.ProcessMessages();
  // After the 100 ms sleep, the 10 ms timer is many periods late but fires only once. Its next
  // period counts from 100, so 9 ms more is not enough and 10 ms is.
  EXPECT_EQ(ticks, 1);
  clock.Advance(9);
  EXPECT_EQ(ticks, 1);
  clock.Advance(1);
  EXPECT_EQ(ticks, 2);
}

TEST(VirtualClock, SleepProcessingMessagesFiresTimersAndAHandlerMaySleepInside) {
  VirtualClock clock;
  std::vector<uint64_t> fast;
  int slow = 0;
  auto f = clock.AddTimer(16, [&] { fast.push_back(clock.TickCount()); });
  auto s = clock.AddTimer(50, [&] {
    ++slow;
    clock.SleepProcessingMessages(40);  // other timers keep ticking inside
  });
  clock.SleepProcessingMessages(100);
  EXPECT_GE(slow, 1);
  EXPECT_GE(fast.size(), 6u);
  // The fast ticks stay at least 16 ms apart even while the slow handler sleeps inside its own
  // tick.
  for (size_t i = 1; i < fast.size(); ++i) EXPECT_GE(fast[i], fast[i - 1] + 16);
  EXPECT_GE(clock.TickCount(), 100u);
}

TEST(VirtualClock, RegistrationEndsWithItsOwnerOrTheClock) {
  int ticks = 0;
  VirtualClock::Registration kept;
  {
    VirtualClock clock;
    {
      auto r = clock.AddTimer(10, [&] { ++ticks; });
      EXPECT_EQ(clock.TimerCount(), 1u);
    }
    // Destroying the Registration at the end of the inner scope unregisters its timer.
    EXPECT_EQ(clock.TimerCount(), 0u);
    // kept outlives the clock, so its Active and Cancel calls must not reach the destroyed clock.
    kept = clock.AddTimer(10, [&] { ++ticks; });
    clock.Advance(10);
    EXPECT_EQ(ticks, 1);
  }
  EXPECT_FALSE(kept.Active());  // the clock is gone; cancelling is harmless
  kept.Cancel();
}

TEST(VirtualClock, ATickMayCancelItself) {
  VirtualClock clock;
  int ticks = 0;
  VirtualClock::Registration r;
  r = clock.AddTimer(5, [&] {
    ++ticks;
    // Cancelling from inside its own tick ends the timer after that tick.
    r.Cancel();
  });
  clock.Advance(50);
  EXPECT_EQ(ticks, 1);
}

TEST(VirtualClock, RunUntilStopsWhenDoneOrAtTheLimit) {
  VirtualClock clock;
  EXPECT_TRUE(clock.RunUntil([&] { return clock.TickCount() >= 25; }, 100));
  EXPECT_EQ(clock.TickCount(), 25u);
  EXPECT_FALSE(clock.RunUntil([] { return false; }, 40));
  // The first run stops as soon as the condition holds at 25. The second condition never holds, so
  // it runs the full 40 ms limit and returns false: 25 + 40 = 65.
  EXPECT_EQ(clock.TickCount(), 65u);
}

// A turn's processor time ends where the event loop has a turn: a tick that works 30 ms in one
// go costs that much, the same work split by a pass over the messages costs half.
TEST(VirtualClock, LongestTurnCpuEndsAtEveryTurnOfTheLoop) {
  // Busy-waits on the thread's CPU clock so that the time counts as processor time rather than
  // sleep.
  const auto work = [](int ms) {
    timespec from{}, now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
    do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    while ((now.tv_sec - from.tv_sec) * 1000 + (now.tv_nsec - from.tv_nsec) / 1000000 < ms);
  };
  for (bool split : {false, true}) {
    SCOPED_TRACE(split);
    VirtualClock clock;
    auto timer = clock.AddTimer(10, [&] {
      work(15);
      if (split) clock.ProcessMessages();
      work(15);
    });
    // The measure is reset before Advance so that only the turns of this tick count.
    clock.ResetLongestHold();
    clock.Advance(10);
    EXPECT_GE(clock.LongestTurnCpuMs(), split ? 15.0 : 30.0);
    // When split, each half is its own turn, so the longest turn is about 15 ms; the upper bound
    // of 25 shows the two halves were not added together.
    EXPECT_LT(clock.LongestTurnCpuMs(), split ? 25.0 : 1000.0);
  }
}

TEST(Clock, InstallSwapsTheCurrentClockAndNullRestoresTheRealOne) {
  auto virtualClock = std::make_unique<VirtualClock>(7);
  VirtualClock* raw = virtualClock.get();
  auto previous = platform::InstallClock(std::move(virtualClock));
  EXPECT_EQ(&platform::CurrentClock(), raw);
  EXPECT_EQ(platform::CurrentClock().TickCount(), 7u);
  // Installing null brings back a clock that is not virtual and returns the virtual clock that was
  // in place.
  auto back = platform::InstallClock(nullptr);
  EXPECT_EQ(back.get(), raw);
  EXPECT_EQ(dynamic_cast<VirtualClock*>(&platform::CurrentClock()), nullptr);
}

TEST(RealClock, SleepsAtLeastAsLongAsAsked) {
  auto& clock = platform::CurrentClock();
  uint64_t start = clock.TickCount();
  clock.SleepProcessingMessages(20);
  // Real time only guarantees a lower bound, so the check is only that at least the asked time
  // passed.
  EXPECT_GE(clock.TickCount() - start, 20u);
  start = clock.TickCount();
  clock.Sleep(5);
  EXPECT_GE(clock.TickCount() - start, 5u);
}

// A wait that handles the window's events, from inside a window timer's handler (where the
// program's commands pause) as from outside one, ends on time and never blocks the thread.
TEST(RealClock, SleepProcessingMessagesEndsOnTimeInsideATimersHandler) {
  auto& clock = platform::CurrentClock();
  for (bool insideTimer : {false, true}) {
    SCOPED_TRACE(insideTimer);
    support::ThreadBlocks blocks;
    QElapsedTimer real;
    const auto pauses = [&] {
      real.start();
      for (int i = 0; i < 20; ++i) clock.SleepProcessingMessages(5);
    };
    if (insideTimer) {
      bool done = false;
      QTimer::singleShot(1, [&] {  // a timer's tick (0 would be a posted call)
        pauses();
        done = true;
      });
      while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
      pauses();
    }
    // Twenty 5 ms waits must take at least 100 ms but stay well under 400. No single block of the
    // thread may reach 20 ms, whether the waits run inside a timer tick or outside one.
    EXPECT_GE(real.elapsed(), 100);
    EXPECT_LT(real.elapsed(), 400);
    EXPECT_LT(blocks.LongestMs(), 20.0);
  }
}
