// The colours of the firmware window through whole runs on the simulated devices: the status
// line (Label1) turns blue after a failed write or the loader's "P", fuchsia when a block goes
// again after silence, and back to the text colour once the device has taken a byte; the first
// bar (ProgressBar1) shows which try of a bootloader exchange is under way. And the start
// button's handler itself refuses without a loaded file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "block_upload_fixture.h"
#include "firmware/views/firmware_window_view.h"
#include "hex_records.h"
#include "support/color_print.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;
using Swap = sim::SimBootTarget::Swap;
using ui::clBlue;
using ui::clFuchsia;
using ui::clWindowText;

constexpr ui::Color kFirstTry = ui::Color::Rgb(0, 255, 0);
constexpr ui::Color kSecondTry = ui::Color::Rgb(176, 255, 0);
constexpr ui::Color kThirdTry = ui::Color::Rgb(208, 255, 0);

auto FontColor = [](const ui::Label& label) { return label.FontColor(); };
auto BarColor = [](const ui::ProgressBar& bar) { return bar.BarColor(); };

class StatusColorTest : public BlockUploadFixture {};

TEST_F(StatusColorTest, EachOutcomeOfTheBlockUploadShowsItsColour) {
  const BlockFirmware firmware(4);  // blocks 1..4 and the end block 5
  // Places count from the loader's start: "x", "w" and its "Y", then ten bytes and replies a
  // block; block 2, byte 5 is place 15 and its last byte place 20. (A "P" read where the loader
  // said "O" in the middle of a block sent at once cannot be told from a broken line: the "P"
  // comes for the last byte here.)
  struct Case {
    const char* name;
    std::function<void(sim::SimFirmwareBlockTarget&)> fault;
    std::string status;
    std::vector<ui::Color> colors;
  };
  const Case cases[] = {
      {"healthy", [](auto&) {}, "Finish", {clWindowText}},
      {"loader asks for the block again",
       [](auto& t) { t.ReplaceReply(1 + 20, 'P'); }, "Finish", {clWindowText, clBlue, clWindowText}},
      {"a byte lost: the block goes again after silence",
       [](auto& t) { t.LoseByte(2 + 15); }, "Finish", {clWindowText, clFuchsia, clWindowText}},
      {"a reply lost: the block goes again after silence",
       [](auto& t) { t.ReplaceReply(1 + 20, 0); }, "Finish",
       {clWindowText, clFuchsia, clWindowText}},
      // Every write fails from block 2 on (checked below).
      {"cable pulled", [](auto& t) { t.SetFault(Fault::PullAtBlock, 2); }, "ERROR/TIME", {}},
  };
  for (bool classic : {false, true}) {
    platform::Timer::SetClassicPace(classic);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (classic ? ", classic pace" : ", fast pace"));
      FreshDevice(firmware);
      c.fault(*target_);
      ColorTrail label(F4().Label1, FontColor);
      EXPECT_EQ(RunBlockUpload(), c.status);
      if (!c.colors.empty()) {
        EXPECT_EQ(label.Colors(), c.colors);
      } else {
        // Each of the ten re-sends starts fuchsia and its write fails blue; the device never
        // takes a byte again, so the text colour never comes back.
        const std::vector<ui::Color>& trail = label.Colors();
        ASSERT_GE(trail.size(), 3u) << ::testing::PrintToString(trail);
        EXPECT_EQ(trail.front(), clWindowText);
        EXPECT_EQ(trail.back(), clBlue);
        EXPECT_EQ(std::count(trail.begin(), trail.end(), clFuchsia), 10);
        EXPECT_EQ(std::count(trail.begin(), trail.end(), clWindowText), 1);
        for (size_t i = 1; i + 1 < trail.size(); ++i) {
          if (trail[i] == clFuchsia) {
            EXPECT_EQ(trail[i + 1], clBlue) << i;
          }
        }
      }
      EXPECT_EQ(Whole(firmware), c.status == "Finish");
      // The block upload leaves the bar's colour alone.
      EXPECT_EQ(F4().ProgressBar1.BarColor(), ui::clDefault);
    }
  }
}

TEST_F(StatusColorTest, ANewRunAndANewShowingStartInTheTextColour) {
  const BlockFirmware firmware(2);
  FreshDevice(firmware);
  target_->SetFault(Fault::PullAtBlock, 1);
  ASSERT_EQ(RunBlockUpload(), "ERROR/TIME");
  ASSERT_EQ(F4().Label1.FontColor(), clBlue);
  // The power cycle the message asks for, and Write again: the run starts in the text colour.
  target_->PowerCycle();
  Clock().Advance(5000);
  ColorTrail label(F4().Label1, FontColor);
  EXPECT_EQ(RunBlockUpload(), "Finish");
  EXPECT_EQ(label.Colors(), (std::vector<ui::Color>{clBlue, clWindowText}));
  EXPECT_TRUE(Whole(firmware));

  F4().Label1.SetFontColor(clFuchsia);
  F4().ProgressBar1.SetBarColor(kThirdTry);
  F4().Close();
  F4().Show();
  EXPECT_EQ(F4().Label1.FontColor(), clWindowText);
  EXPECT_EQ(F4().ProgressBar1.BarColor(), ui::clDefault);
}

TEST_F(StatusColorTest, TheWindowShowsTheColours) {
  QMainWindow window;
  BuildFirmwareWindowView(F4(), window);
  const BlockFirmware firmware(2);
  FreshDevice(firmware);
  target_->SetFault(Fault::PullAtBlock, 2);
  ASSERT_EQ(RunBlockUpload(), "ERROR/TIME");
  QLabel* status = nullptr;
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == "ERROR/TIME") status = label;
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
  const QColor desktopHighlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  const auto bars = window.findChildren<QProgressBar*>();
  ASSERT_EQ(bars.size(), 2);
  F4().ProgressBar1.SetBarColor(kSecondTry);
  EXPECT_EQ(bars[0]->palette().color(QPalette::Active, QPalette::Highlight), QColor(176, 255, 0));
  EXPECT_EQ(bars[1]->palette().color(QPalette::Active, QPalette::Highlight), desktopHighlight);
  F4().Close();
  F4().Show();  // a new showing: the desktop's colours again
  EXPECT_EQ(status->palette().color(QPalette::Active, QPalette::WindowText),
            QApplication::palette().color(QPalette::Active, QPalette::WindowText));
  EXPECT_EQ(bars[0]->palette().color(QPalette::Active, QPalette::Highlight), desktopHighlight);
}

// A start page of the application area and nothing else.
std::string SmallBootFirmware() { return DataRecord(0x1000, Pattern(32, 9)) + EndOfFile(); }

TEST_F(BootUploadTest, EachTryOfAnExchangeShowsItsBarColour) {
  // Requests from the first: 1 version, 2 erase, 3 the start page's write...
  struct Case {
    const char* name;
    int request;
    int lostReplies;  // the request's tries whose reply is lost
    bool rebooted;
    std::vector<ui::Color> colors;
  };
  const Case cases[] = {
      {"every reply at the first try", 0, 0, true, {ui::clDefault, kFirstTry}},
      {"the erase answered at the second try", 2, 1, true,
       {ui::clDefault, kFirstTry, kSecondTry, kFirstTry}},
      {"the version answered at the third try", 1, 2, true,
       {ui::clDefault, kFirstTry, kSecondTry, kThirdTry, kFirstTry}},
      {"the erase never answered", 2, 3, false,
       {ui::clDefault, kFirstTry, kSecondTry, kThirdTry}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
    if (c.request) boot_->SwapReply(c.request, Swap::Silence, c.lostReplies);
    ShowAndLoad(SmallBootFirmware());
    ColorTrail bar(F4().ProgressBar1, BarColor);
    RunUpdate();
    EXPECT_EQ(boot_->Rebooted(), c.rebooted) << F4().Label1.Caption();
    EXPECT_EQ(bar.Colors(), c.colors);
  }
}

TEST_F(FirmwareWindowTest, TheStartHandlerRefusesWithoutALoadedFile) {
  auto hex = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(hex);
  F1().FirmwareVersionText = "4.2";
  // Nothing loaded yet, a file refused by its name, a file refused by its contents: a click
  // from code on the disabled button starts nothing, asks nothing and sends nothing.
  const std::string badName = dir_.path().toStdString() + "/firmware.txt";
  const std::string badText = dir_.path().toStdString() + "/broken.hex";
  std::ofstream(badName) << DataRecord(0x100, Pattern(16, 3)) << EndOfFile();
  std::ofstream(badText) << HexRecordLine(0, 0x100, Pattern(16, 3), 1) << EndOfFile();
  const char* states[] = {"nothing loaded", "name refused", "contents refused"};
  for (const char* state : states) {
    SCOPED_TRACE(state);
    F4().Show();
    if (std::string(state) == "name refused") dialogs_->fileNames.push_back(badName);
    if (std::string(state) == "contents refused") dialogs_->fileNames.push_back(badText);
    if (std::string(state) != "nothing loaded") F4().Button1.Click();
    ASSERT_TRUE(AwaitHexCheck(F4()));
    ASSERT_FALSE(F4().Button2.Enabled());
    const size_t shown = Messages().size();
    dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
    F4().Button2.Click();
    Clock().Advance(2000);
    EXPECT_EQ(Messages().size(), shown);  // not even the question
    EXPECT_TRUE(hex->Received().empty());
    EXPECT_FALSE(F4().Timer1.Enabled());
    EXPECT_TRUE(F4().Button1.Enabled());
    EXPECT_TRUE(F4().Button3.Enabled());
    dialogs_->answers.clear();
    F4().Close();
  }
}

}  // namespace
