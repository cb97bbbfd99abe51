// A second Write clicked while the first one's end still waits for its note's clear to reach
// a slow disk: the window's thread never waits for the disk, the second write either runs
// whole or is not started, and no message carries a library's own text.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "platform/atomic_file.h"
#include "support/slow_disk.h"
#include "support/thread_blocks.h"

namespace {

class SecondWriteTest : public DeviceLinkTest {
 protected:
  // Steps the virtual clock a millisecond at a time, the window's events handled after each
  // step as its event loop would, until `done` or 60 s of real time.
  bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer real;
    real.start();
    while (!done()) {
      if (real.elapsed() > 60000) return false;
      Clock().Advance(1);
      QCoreApplication::processEvents();
    }
    return true;
  }
  bool AllDone() {
    return Idle() && !F().TransferRunning && !F().MarkStore.valid();
  }
};

}  // namespace

TEST_F(SecondWriteTest, ClickedDuringTheFirstWritesEndOnASlowDisk) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  device.SetImage(FactoryImage(false));
  ASSERT_TRUE(Identify("Alarm"));
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  std::string expected = device.Image();

  SlowDisk disk;
  int password = 0;  // digits 1..9: a 0 goes to the device as 10
  for (int offsetMs : {0, 1500, 3000}) {
    SCOPED_TRACE(offsetMs);
    password += 1111;
    F().Edit1.UserSetText(std::to_string(password));
    for (int k = 0; k < 4; ++k)
      expected[static_cast<size_t>(3 + k)] = static_cast<char>(std::to_string(password)[k] - '0');

    // How long the window's thread was blocked outside its event loop's wait for events (time
    // without a processor on a loaded machine is not counted).
    support::ThreadBlocks blocks;
    ASSERT_TRUE(blocks.Available());

    // The second click comes `offsetMs` after the first write says "written", while its end
    // still waits for the note's clear (the window's events are handled meanwhile).
    F().Writeparameters1.Click();
    bool clicked = false, scheduled = false;
    size_t sentBefore = 0;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (scheduled || F().StatusBar1.PanelText(kResultPanel) != F().TxtParametersWritten) return;
      scheduled = true;
      sentBefore = device.Received().size();
      QTimer::singleShot(offsetMs, [&] {
        F().Writeparameters1.Click();  // as the technician clicks: only a command that is on
        clicked = true;
      });
    });
    watch.start();
    ASSERT_TRUE(RunUntil([&] { return clicked && AllDone(); }));
    watch.stop();
    EXPECT_LT(blocks.LongestMs(), 20.0) << "the window's thread waited";
    EXPECT_FALSE(disk.WindowThreadWaited());
    // Whole or not started: the device holds what was set and waits for no element.
    EXPECT_EQ(device.Image(), expected);
    EXPECT_FALSE(device.InWrite());
    EXPECT_FALSE(F().WriteUnfinished);
    // Only the poll's requests went out since, or a whole second write ('W', 'P', 255
    // elements and the request after its end).
    const size_t sent = device.Received().size() - sentBefore;
    const bool secondWrite = sent >= 2 + 255;
    EXPECT_TRUE(secondWrite || sent < 50) << sent << " bytes";
    if (secondWrite) {
      EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_FALSE(config_ini::UnfinishedWriteMarked(ConfigIni()));
  }
}
