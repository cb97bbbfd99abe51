// Back from the firmware window to the main window, both on screen: the OK that closes it, the
// poll's return and its first looks at the cable never take a turn of the window's thread over
// 20 ms of processor time (what the window spends, whatever else the machine runs), whether
// the device on the cable stays silent or answers as the application it now runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>

#include <fstream>

#include "block_upload_fixture.h"
#include "firmware/views/firmware_window_view.h"
#include "link/usb_link.h"
#include "mainwindow/views/main_window_view.h"
#include "sim/sim_devices.h"
#include "support/hex_file_choice.h"
#include "ui/views/form_window.h"

namespace {

class FirmwareReturn : public BlockUploadFixture {
 protected:
  // Steps the clock a millisecond at a time, the windows' events handled after each step as
  // their event loop would.
  void Run(uint64_t ms) {
    for (uint64_t i = 0; i < ms; ++i) {
      Clock().Advance(1);
      QCoreApplication::processEvents();
    }
  }
};

TEST_F(FirmwareReturn, NoTurnOfTheWindowsThreadTakesOver20Ms) {
  for (bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "the device answers" : "the device is silent");
    const BlockFirmware firmware(200);
    QMainWindow mainView;
    BuildMainWindowView(F1(), mainView);
    mainView.show();
    ui::views::FormWindow firmwareView(F4());
    BuildFirmwareWindowView(F4(), firmwareView);
    target_ = std::make_shared<sim::SimFirmwareBlockTarget>();
    Bus().Attach(target_);
    ConnectUsbLink(F1());
    F1().PollEnabled = true;
    F1().Timer2.SetEnabled(true);
    Run(100);

    F4().RunModalLoop = [&] {
      const std::string path = dir_.path().toStdString() + "/firmware.hex";
      std::ofstream(path, std::ios::binary) << firmware.text;
      dialogs_->fileNames.push_back(path);
      F4().Button1.Click();
      ASSERT_TRUE(AwaitHexCheck(F4()));
      ASSERT_EQ(RunBlockUpload(), "Finish");
      ASSERT_TRUE(Whole(firmware));
      Run(500);
      // The device restarts into its application on the same cable.
      if (answers) Bus().MoveFarEnd(std::make_shared<sim::SimAlarm>());
      Clock().ResetLongestHold();
      F4().Button3.Click();  // OK
    };
    F1().Firmwareupgrade1.Click();
    EXPECT_FALSE(F4().Visible());
    Run(5 * kPollPeriodMs);
    EXPECT_LT(Clock().LongestTurnCpuMs(), 20.0);
    EXPECT_LT(Clock().LongestHoldMs(), 20u);
    EXPECT_EQ(F1().Label108.Caption(), answers ? "Alarm" : "");

    Bus().Detach(sim::kCableSerial);
    F1().Timer2.SetEnabled(false);
    F1().PollEnabled = false;
  }
}

}  // namespace
