// The block upload against a window that stops handling messages for a while (a plain sleep
// on the virtual clock, which fires no timer): at every phase the upload goes on to the whole
// firmware. A block's bytes are never held apart long enough for the loader to drop its start
// unnoticed; at the classic pace, where they go one per reply, the block goes again instead.
// And the upload's end keeps the window: the long log comes into view a slice at a time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "block_upload_fixture.h"
#include "firmware/views/firmware_window_view.h"
#include "ui/views/form_window.h"
#include "ui/views/memo_view.h"

namespace {

int64_t ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct StallPhase {
  const char* name;
  std::function<bool(const TForm4&, const sim::SimFirmwareBlockTarget&)> reached;
};

class BlockStallTest : public BlockUploadFixture {};

TEST_F(BlockStallTest, AStalledWindowAtEachPhaseStillEndsWithTheWholeFirmware) {
  const BlockFirmware firmware(5);
  const int endBlock = firmware.blocks;
  const StallPhase phases[] = {
      {"start, before the loader's Y", [](const TForm4&, const auto&) { return true; }},
      {"connected, before the first block",
       [](const TForm4& w, const auto& t) { return t.Connected() && w.BlockIndex == 1; }},
      {"mid-block", [](const TForm4& w, const auto&) { return w.BlockIndex == 3 && w.RepliedBytes == 5; }},
      {"waiting for the K",
       [](const TForm4& w, const auto& t) { return w.BlockIndex == 3 && t.BlocksTaken() == 3; }},
      {"the last data block's K on its way",
       [=](const TForm4& w, const auto& t) {
         return w.BlockIndex == endBlock - 1 && t.BlocksTaken() == endBlock - 1;
       }},
      {"waiting for the end block's K",
       [=](const TForm4& w, const auto& t) { return w.BlockIndex == endBlock && t.EndBlockSeen(); }},
  };
  for (bool classic : {false, true}) {
    platform::Timer::SetClassicPace(classic);
    for (const StallPhase& phase : phases) {
      for (int stallMs : {500, 3000}) {
        SCOPED_TRACE(std::string(classic ? "classic pace, " : "fast pace, ") + phase.name + ", " +
                     std::to_string(stallMs) + " ms");
        FreshDevice(firmware);
        StartUpgrade();
        ASSERT_TRUE(Clock().RunUntil([&] { return phase.reached(F4(), *target_); }, 60000));
        Clock().Sleep(stallMs);
        ASSERT_TRUE(Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 120000));
        EXPECT_EQ(F4().Label1.Caption(), "Finish");
        EXPECT_TRUE(Whole(firmware));
      }
    }
  }
}

TEST_F(BlockStallTest, TheEndOfALongUploadHoldsTheWindowBriefly) {
  const BlockFirmware firmware(640);  // a 14 KB HEX file: a log of some 6400 lines
  FreshDevice(firmware);
  ui::views::FormWindow window(F4());
  BuildFirmwareWindowView(F4(), window);
  auto* log = window.findChild<QPlainTextEdit*>();  // the log (the HEX file is a list)
  ASSERT_NE(log, nullptr);
  // The tick that ends the upload, in processor time of this thread (what the window spends,
  // whatever else the machine runs), and the lines of the log in view when it returns.
  auto tick = F4().Timer1.OnTimer;
  int64_t endingTickNs = 0;
  size_t linesAtEnd = 0;
  F4().Timer1.OnTimer = [&] {
    const int64_t before = ThreadCpuNs();
    tick();
    if (F4().Timer1.Enabled()) return;
    endingTickNs = ThreadCpuNs() - before;
    linesAtEnd = static_cast<size_t>(log->blockCount());
  };
  int64_t best = -1;
  for (int run = 0; run < 2; ++run) {
    Clock().ResetLongestHold();
    EXPECT_EQ(RunBlockUpload(300000), "Finish");
    EXPECT_LE(Clock().LongestHoldMs(), 20u);
    EXPECT_LE(linesAtEnd, ui::views::MemoView::kLinesPerTurn);
    best = best < 0 ? endingTickNs : std::min(best, endingTickNs);
    target_->PowerCycle();
    Clock().Advance(5000);
  }
  ASSERT_GT(F4().Memo2.Lines().size(), 6400u);
  for (int turn = 0; turn < 40; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(static_cast<size_t>(log->blockCount()), F4().Memo2.Lines().size());
  EXPECT_LT(best, 20'000'000) << static_cast<double>(best) / 1e6 << " ms";
  RecordProperty("ending_tick_us", static_cast<int>(best / 1000));
}

}  // namespace
