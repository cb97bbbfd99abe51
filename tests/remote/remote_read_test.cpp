#include <algorithm>

#include "remote_fixture.h"

namespace {

std::string DeviceImage() { return OlderFactoryImage(); }

class RemoteReadTest : public RemoteTest {
 protected:
  std::shared_ptr<sim::SimInterfaceBox> Connected() { return ConnectedTo(DeviceImage()); }
  // Shows the read window; `prepare` changes the ticks before Read data is clicked.
  void ReadWith(const std::function<void()>& prepare = {}) {
    Read().RunModalLoop = [=, this] {
      if (prepare) prepare();
      Read().Button1.UserClick();
      Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
      if (Read().Visible()) Read().Button2.UserClick();
    };
    F().readdata1.Click();
  }
  std::string Report() {
    return FileContents(folder_ / (Read().Edit1.Text() + ".TXT"));
  }
  static int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(RemoteReadTest, ReadsEveryBlockWithItsChecksumAndAppliesTheImage) {
  auto box = Connected();
  ReadWith();
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(box->BlockRequests(), 16);
  EXPECT_EQ(F().NewImage, box->image);
  EXPECT_NE(F().PreviousImage, box->image);
  EXPECT_EQ(F().Edit1.Text(), "1234") << "the image is decoded into the controls";
  EXPECT_TRUE(F().Compare1.Enabled());
  EXPECT_EQ(Read().Label5.Caption(), "19");
  // The keep-alive exchange is back on the line after its two seconds.
  EXPECT_TRUE(F().KeepAliveRunning);
  Clock().Advance(2100);
  EXPECT_TRUE(F().Timer3.Enabled() || F().RemoteSteps.Pending());
  EXPECT_TRUE(F().RemoteConnected);

  const std::string report = Report();
  EXPECT_EQ(report.rfind("Read report ", 0), 0u);
  EXPECT_NE(report.find("> ATDE8*10\r\n\r\n"), std::string::npos);
  EXPECT_EQ(Occurrences(report, "   checksum\r\n"), 16);
  EXPECT_NE(report.find("End of report "), std::string::npos);
  EXPECT_EQ(report.find("repeat"), std::string::npos) << report.substr(0, 600);
}

TEST_F(RemoteReadTest, OnlyTheOtherNumbers) {
  auto box = Connected();
  const size_t before = box->Commands().size();
  ReadWith([this] {
    Read().CheckBox1.SetChecked(false);
    Read().CheckBox3.SetChecked(false);
  });
  std::vector<std::string> requests;
  for (size_t i = before; i < box->Commands().size(); ++i)
    if (box->Commands()[i].rfind("ATDE8*", 0) == 0 && box->Commands()[i] != "ATDE8**")
      requests.push_back(box->Commands()[i]);
  EXPECT_EQ(requests, (std::vector<std::string>{"ATDE8*23", "ATDE8*24", "ATDE8*25", "ATDE8*26"}));
  EXPECT_EQ(F().NewImage.substr(176, 64), box->image.substr(176, 64));
}

// A block whose checksum is wrong or never comes is asked for again, and the read goes on.
struct RetryCase {
  sim::SimInterfaceBox::Fault fault;
  int faults;
  const char* reportLine;
};

class RemoteReadRetry : public RemoteReadTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RemoteReadRetry, ABlockWithoutAGoodChecksumIsReadAgain) {
  const RetryCase& c = GetParam();
  auto box = Connected();
  box->fault = c.fault;
  box->faultCount = c.faults;
  ReadWith([this] {
    Read().CheckBox3.SetChecked(false);
    Read().CheckBox4.SetChecked(false);
  });
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(box->BlockRequests(), 6 + c.faults);
  EXPECT_EQ(Occurrences(Report(), c.reportLine), c.faults);
  EXPECT_EQ(F().NewImage.substr(0, 80), box->image.substr(0, 80));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RemoteReadRetry,
    ::testing::Values(RetryCase{sim::SimInterfaceBox::Fault::BadChecksum, 2, "   repeat for checksum"},
                      RetryCase{sim::SimInterfaceBox::Fault::ChecksumNA, 1, "   repeat timeout"}),
    [](const auto& info) {
      return std::string(info.param.fault == sim::SimInterfaceBox::Fault::BadChecksum
                             ? "BadChecksum"
                             : "NoChecksum");
    });

// A block that never comes through is asked for a bounded number of times, then reported.
TEST_F(RemoteReadTest, ABlockThatNeverArrivesEndsTheRead) {
  for (auto fault : {sim::SimInterfaceBox::Fault::BadChecksum, sim::SimInterfaceBox::Fault::LineDrop}) {
    auto box = Connected();
    box->fault = fault;
    box->faultCount = 0;
    ReadWith();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Error in communication - 'ATDE8*10'");
    EXPECT_EQ(Count(box->Commands(), "ATDE8*10"), 1 + TForm11::kBlockRepeatLimit);
    EXPECT_FALSE(Read().Visible());
    EXPECT_FALSE(Read().Timer1.Enabled());
    EXPECT_TRUE(Read().Button1.Enabled());
    F().Unconnect1.Click();
    Bus().Detach(box->Serial());
  }
}

TEST_F(RemoteReadTest, NothingTickedReadsNothing) {
  auto box = Connected();
  ReadWith([this] {
    for (ui::CheckBox* c : {&Read().CheckBox1, &Read().CheckBox3, &Read().CheckBox4})
      c->SetChecked(false);
  });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Nothing is selected for reading");
  EXPECT_EQ(box->BlockRequests(), 0);
}

TEST_F(RemoteReadTest, TheReportTakesOnlyAPlainFileName) {
  Read().Show();
  ASSERT_TRUE(Read().CheckBox2.Checked());
  Read().CheckBox2.UserClick();
  for (const char* name : {"", "x", "../escape", "/tmp/abs", "sub/dir", ".hidden"}) {
    Read().Edit1.SetText(name);
    Read().CheckBox2.UserClick();
    EXPECT_FALSE(Read().CheckBox2.Checked()) << name;
    EXPECT_EQ(Messages().back(), "Pleas fill the name of file with log informations") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape.TXT"));
  Read().Edit1.SetText("mine");
  Read().CheckBox2.UserClick();
  EXPECT_TRUE(Read().CheckBox2.Checked());
  Read().Close();
  EXPECT_NE(FileContents(folder_ / "mine.TXT").find("End of report"), std::string::npos);
}

// A block whose checksum fails never reaches the images: cancelled while such a block keeps
// coming, the read leaves both compare images as the controls were, so that neither side of a
// compare brings in anything else; a block read again cleanly is taken.
TEST_F(RemoteReadTest, OnlyBlocksWithAMatchingChecksumReachTheImage) {
  for (int garbled : {1, 0}) {  // once, or every time until the user cancels
    auto box = Connected();
    const std::string previous = "earlier previous image", earlier = "earlier new image";
    F().PreviousImage = previous;
    F().NewImage = earlier;
    box->fault = sim::SimInterfaceBox::Fault::GarbledBlock;
    box->faultCount = garbled;
    const std::string password = "9876";
    F().Edit1.SetText(password);
    Read().RunModalLoop = [&, this] {
      Read().CheckBox3.SetChecked(false);
      Read().CheckBox4.SetChecked(false);
      Read().Button1.UserClick();
      Clock().RunUntil(
          [&] { return !Read().Visible() || (garbled == 0 && box->BlockRequests() >= 3); }, 900000);
      if (Read().Visible()) Read().Button2.UserClick();
    };
    F().readdata1.Click();
    if (garbled == 1) {
      EXPECT_EQ(F().NewImage.substr(0, 80), box->image.substr(0, 80));
      EXPECT_EQ(Occurrences(Report(), "   repeat for checksum"), 1);
    } else {
      EXPECT_EQ(F().NewImage, F().PreviousImage) << "nothing of an unfinished read";
      EXPECT_EQ(F().NewImage.size(), 256u);
      EXPECT_EQ(F().NewImage.substr(3, 4), std::string("\x09\x08\x07\x06"));
      EXPECT_EQ(F().Edit1.Text(), password);
    }
    if (F().RemoteConnected) F().Unconnect1.Click();
    Clock().Advance(4000);
    Bus().Detach(box->Serial());
  }
}

// An "AT@RECN" that goes unanswered ends the read with its message; the connection stays.
TEST_F(RemoteReadTest, AnUnansweredFetchEndsTheReadAndKeepsTheConnection) {
  auto box = Connected();
  box->fault = sim::SimInterfaceBox::Fault::RecnSilent;
  box->faultCount = 1;
  bool closedByItself = false;
  Read().RunModalLoop = [&, this] {
    Read().Button1.UserClick();
    closedByItself = Clock().RunUntil([&] { return !Read().Visible(); }, 60000);
    if (Read().Visible()) Read().Button2.UserClick();
  };
  F().readdata1.Click();
  EXPECT_TRUE(closedByItself);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Error - RECN  not receive OK"}));
  EXPECT_TRUE(Read().Button1.Enabled());
  Clock().Advance(20000);
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_TRUE(box->OffHook());
  EXPECT_EQ(box->Commands().back().substr(0, 4), "AT@R") << "the keep-alive runs again";
}

// The report names the service password's digits masked, is readable by the user only, and a
// link planted under its name is replaced, not written through.
TEST_F(RemoteReadTest, TheReportHidesThePasswordAndIsTheUsersOnly) {
  auto box = Connected();
  F().ReportDate = "2026_12_12";
  F().ReportTime = "21_00_00";
  const auto planted = folder_ / "LF-R-2026_12_12-21_00_00.TXT";
  const auto target = folder_ / "elsewhere.txt";
  { std::ofstream(target) << "keep me"; }
  std::filesystem::create_symlink(target, planted);
  Read().RunModalLoop = [&, this] {
    Read().CheckBox3.SetChecked(false);
    Read().CheckBox4.SetChecked(false);
    Read().Button1.UserClick();
    Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
  };
  Read().ShowModal();
  EXPECT_EQ(FileContents(target), "keep me");
  ASSERT_FALSE(std::filesystem::is_symlink(planted));
  EXPECT_EQ(std::filesystem::status(planted).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string report = FileContents(planted);
  // Items 4..7 hold 1, 2, 3, 4: as DTMF pairs "D1D2D3D4".
  EXPECT_EQ(report.find("D1D2D3D4"), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("********"), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("End of report"), std::string::npos);
}

// A tone lost in a run of zero bytes leaves a shorter digit string whose sum still matches (the
// missing digit would count as 0): the marker would read 0x50 and the factory defaults would be
// loaded. Such a block is read again; the controls get the communicator's values.
TEST_F(RemoteReadTest, ABlockWithADigitLostIsReadAgain) {
  auto box = Connected();
  for (int at : {29, 28, 0, 31}) {
    F().Edit1.SetText("9999");
    box->fault = sim::SimInterfaceBox::Fault::LostDigit;
    box->faultCount = 1;
    box->lostDigitAt = at;
    const int requests = box->BlockRequests();
    ReadWith([this] {
      Read().CheckBox3.SetChecked(false);
      Read().CheckBox4.SetChecked(false);
    });
    EXPECT_TRUE(Messages().empty()) << at << ::testing::PrintToString(Messages());
    EXPECT_EQ(box->BlockRequests() - requests, 7) << at;
    EXPECT_EQ(F().NewImage.substr(0, 80), box->image.substr(0, 80)) << at;
    EXPECT_EQ(F().Edit1.Text(), "1234") << at;
    Clock().Advance(3000);
  }
}

// A communicator whose own image lacks its validity marker: the message says so, and neither
// its values nor the factory defaults reach the controls.
TEST_F(RemoteReadTest, AnImageWithoutItsMarkerChangesNoControl) {
  auto box = Connected();
  box->image[15] = static_cast<char>(0x50);
  F().Edit1.SetText("9876");
  F().Edit8.SetText("4455");
  ReadWith();
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgErrorDataReadingEEPROM});
  EXPECT_EQ(F().Edit1.Text(), "9876");
  EXPECT_EQ(F().Edit8.Text(), "4455");
  EXPECT_EQ(F().NewImage, F().PreviousImage) << "nothing to take from the compare window";
}

// The remote image carries no firmware version and its own reset count: the status bar keeps
// what it says of the device on the cable.
TEST_F(RemoteReadTest, TheStatusBarKeepsTheCableDevicesFirmwareAndResets) {
  auto box = Connected();
  box->image[77] = 0;                   // item 78: no version
  box->image[13] = box->image[14] = 0;  // items 14, 15: no resets
  F().StatusBar1.SetPanelText(1, "Firmware: 3.8");
  F().StatusBar1.SetPanelText(3, "Reset: 17");
  ReadWith();
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(F().NewImage, box->image);
  EXPECT_EQ(F().StatusBar1.PanelText(1), "Firmware: 3.8");
  EXPECT_EQ(F().StatusBar1.PanelText(3), "Reset: 17");
}
