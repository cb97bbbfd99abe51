// The measure of a thread's blocks: it sees a sleep in a handler, on either kind of turn of the
// event loop, and leaves out the loop's own wait for events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

#include "support/thread_blocks.h"

namespace {

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A 60 ms sleep in a handler counts as one block whether the loop spins without waiting or
// waits for events; a loop that only waits counts nothing.
TEST(ThreadBlocks, CountsASleepInAHandlerAndNotTheLoopsWaitForEvents) {
  struct Case {
    const char* name;
    bool waiting;   // the loop waits for events (exec) rather than spinning
    int handlerMs;  // how long the handler sleeps
    double atLeast, below;
  };
  for (const Case& c : {Case{"spinning, a sleep", false, 60, 40, 1000},
                        Case{"waiting, a sleep", true, 60, 40, 1000},
                        Case{"waiting, no sleep", true, 0, 0, 10}}) {
    SCOPED_TRACE(c.name);
    support::ThreadBlocks blocks;
    ASSERT_TRUE(blocks.Available());
    QTimer::singleShot(100, [&] { SleepMs(c.handlerMs); });
    if (c.waiting) {
      QEventLoop loop;
      QTimer::singleShot(300, &loop, &QEventLoop::quit);
      loop.exec();
    } else {
      QElapsedTimer real;
      real.start();
      while (real.elapsed() < 300) QCoreApplication::processEvents();
    }
    EXPECT_GE(blocks.LongestMs(), c.atLeast);
    EXPECT_LT(blocks.LongestMs(), c.below);
  }
}

}  // namespace
