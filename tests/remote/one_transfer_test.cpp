// One transfer at a time in the whole program: the cable's read and write, the call with its
// remote read and write, the voice windows and the firmware window. While one runs, every
// other start is refused (a message says why) whichever window it comes from, the running one
// goes on undisturbed, and each device holds what the technician set.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "firmware/form4.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "platform/added_texts.h"
#include "remote_fixture.h"
#include "sim/sim_devices.h"
#include "voice/form15.h"
#include "voice/form8.h"

namespace {

// A start of a transfer, as one of the windows makes it (a click from code: the handler runs
// whether or not its command is on).
struct Start {
  const char* name;
  std::function<void()> run;
};

class OneTransferTest : public RemoteTest {
 protected:
  OneTransferTest() {
    Form4 = &firmware_;
    Form8 = &voice_;
    Form15 = &olderVoice_;
    for (ui::Form* w : std::initializer_list<ui::Form*>{&firmware_, &voice_, &olderVoice_})
      w->RunModalLoop = [w] { w->Close(); };
    cable_ = std::make_shared<sim::SimAlarm>();
    cable_->SetImage(OlderFactoryImage());
    Bus().Attach(cable_);
    ConnectUsbLink(F());
    F().PollEnabled = true;
  }
  ~OneTransferTest() override {
    Form4 = nullptr;
    Form8 = nullptr;
    Form15 = nullptr;
  }

  bool Identified() {
    return Clock().RunUntil(
        [&] { return F().Label108.Caption() == "Alarm" && F().Writeparameters1.Enabled(); },
        15000);
  }
  // Reads the cable's device, so that a write sends back as read what nobody changed.
  void ReadCable() {
    ASSERT_TRUE(Identified());
    F().Readparameters1.Click();
    ASSERT_TRUE(CableIdle());
    ASSERT_EQ(F().Edit1.Text(), "1234");
  }

  // The starts of every transfer but `beside`'s.
  std::vector<Start> OtherStarts(Transfer beside) {
    TForm1& f = F();
    std::vector<Start> starts;
    if (beside != Transfer::Cable) {
      starts.push_back({"cable read", [&f] { f.Readparameters1Click(); }});
      starts.push_back({"cable write", [&f] { f.Writeparameters1Click(); }});
      starts.push_back({"default values", [&f] { f.Defaultvalue1Click(); }});
      starts.push_back({"delete resets", [&f] { f.Deleteresets1Click(); }});
    }
    if (beside != Transfer::Phone) {
      starts.push_back({"dial", [&f] { f.Connect1Click(); }});
      starts.push_back({"remote read window", [&f] { f.readdata1Click(); }});
      starts.push_back({"remote write window", [&f] { f.Writedata1Click(); }});
      starts.push_back({"remote read", [this] { Read().Button1Click(); }});
      starts.push_back({"remote write", [this] { Write().Button1Click(); }});
    }
    starts.push_back({"voice window", [&f] { f.Uploadvoicemessages1Click(); }});
    starts.push_back({"voice module window", [&f] { f.alker1Click(); }});
    starts.push_back({"firmware window", [&f] { f.Firmwareupgrade1Click(); }});
    return starts;
  }

  // Every start but the running transfer's own is refused with the message, and no window of
  // another transfer shows; the main window's commands of the others are off.
  void ExpectOthersRefused(Transfer running) {
    EXPECT_EQ(F().TransferRunning, running);
    for (const Start& start : OtherStarts(running)) {
      const size_t shown = Messages().size();
      start.run();
      const std::vector<std::string> now = Messages();
      ASSERT_EQ(now.size(), shown + 1) << start.name;
      EXPECT_EQ(now.back(), platform::Added().TransferUnderWay) << start.name;
      ForgetMessages();
    }
    for (ui::Form* w : std::initializer_list<ui::Form*>{&firmware_, &voice_, &olderVoice_})
      EXPECT_FALSE(w->Visible());
    EXPECT_EQ(F().TransferRunning, running);
    std::vector<ui::MenuItem*> off = {&F().Firmwareupgrade1, &F().Uploadvoicemessages1,
                                      &F().alker1};
    if (running != Transfer::Phone) off.push_back(&F().Remotecontrol1);
    if (running != Transfer::Cable)
      for (ui::MenuItem* item : {&F().Readparameters1, &F().Writeparameters1, &F().Defaultvalue1})
        off.push_back(item);
    for (ui::MenuItem* item : off) EXPECT_FALSE(item->Enabled()) << item->Name();
  }

  // Runs `check` once, `ms` after `runs` first holds, inside whatever the window is doing then.
  void At(uint64_t ms, std::function<bool()> runs, std::function<void()> check) {
    since_.reset();
    pending_ = Clock().AddTimer(1, [this, ms, runs = std::move(runs), check = std::move(check)] {
      if (!since_ && !runs()) return;
      if (!since_) since_ = Clock().TickCount();
      if (Clock().TickCount() - *since_ < ms) return;
      pending_.Cancel();
      check();
      ++checks_;
    });
  }
  bool CableTransferRuns() { return F().TransferRunning == Transfer::Cable; }

  std::shared_ptr<sim::SimAlarm> cable_;
  int checks_ = 0;

 private:
  TForm4 firmware_;
  TForm8 voice_;
  TForm15 olderVoice_;
  platform::VirtualClock::Registration pending_;
  std::optional<uint64_t> since_;
};

}  // namespace

TEST_F(OneTransferTest, NothingStartsBesideACableWriteAndTheDeviceHoldsWhatWasSet) {
  auto box = PlugBox();
  ReadCable();
  std::string expected = OlderFactoryImage();
  int password = 0;  // digits 1..9: a 0 goes to the device as 10
  for (uint64_t offset : {0, 600, 1200, 2000, 3000}) {
    SCOPED_TRACE(offset);
    password += 1111;
    F().Edit1.UserSetText(std::to_string(password));
    for (int k = 0; k < 4; ++k)
      expected[static_cast<size_t>(3 + k)] = static_cast<char>(std::to_string(password)[k] - '0');
    const int before = checks_;
    At(offset, [this] { return CableTransferRuns(); },
       [this] { ExpectOthersRefused(Transfer::Cable); });
    F().Writeparameters1.Click();
    ASSERT_TRUE(CableIdle());
    EXPECT_EQ(checks_, before + 1) << "the check ran during the write";
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    EXPECT_EQ(cable_->Image(), expected);
    EXPECT_FALSE(cable_->InWrite());
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  }
  EXPECT_TRUE(box->Commands().empty()) << "the telephone line was never touched";
  EXPECT_FALSE(F().RemoteConnected);
  EXPECT_FALSE(F().Dialling);
  // The commands are back once the write is over.
  EXPECT_TRUE(F().Firmwareupgrade1.Enabled());
  EXPECT_TRUE(F().Remotecontrol1.Enabled());
}

TEST_F(OneTransferTest, NothingStartsBesideARemoteReadOrWriteAndEachDeviceHoldsItsOwn) {
  ReadCable();
  const std::string cableImage = cable_->Image();
  auto box = ConnectedTo(OlderFactoryImage());
  ASSERT_EQ(F().TransferRunning, Transfer::Phone);
  const size_t cableBytes = cable_->Received().size();

  // The call itself: nothing else starts while it is up.
  ExpectOthersRefused(Transfer::Phone);

  // A remote read, with the other starts tried 0-3 s into it.
  box->image[20] = 7;  // what the communicator holds differs from the window
  for (uint64_t offset : {0, 1500, 3000}) {
    SCOPED_TRACE(offset);
    const int before = checks_;
    Read().RunModalLoop = [=, this] {
      At(offset, [this] { return Read().Reading(); },
         [this] { ExpectOthersRefused(Transfer::Phone); });
      Read().Button1.UserClick();
      Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
    };
    F().readdata1.Click();
    EXPECT_EQ(checks_, before + 1);
    EXPECT_FALSE(Read().Visible());
    EXPECT_EQ(F().NewImage, box->image);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  }

  // A remote write of the lift parameters, with the other starts tried during it.
  F().ComboBox31.SetItemIndex(7);
  for (uint64_t offset : {0, 1500, 3000}) {
    SCOPED_TRACE(offset);
    const int before = checks_;
    Write().RunModalLoop = [=, this] {
      for (ui::CheckBox* b : Write().GroupBoxes())
        if (b) b->SetChecked(b == &Write().CheckBox8);
      At(offset, [this] { return Write().Writing(); },
         [this] { ExpectOthersRefused(Transfer::Phone); });
      Write().Button1.UserClick();
      Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
    };
    F().Writedata1.Click();
    EXPECT_EQ(checks_, before + 1);
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Remote write finished");
    EXPECT_EQ(box->Values().at("38"), "07");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  }

  // The cable's device was sent nothing all the while and holds what it held.
  EXPECT_EQ(cable_->Received().size(), cableBytes);
  EXPECT_EQ(cable_->Image(), cableImage);

  // Once the call is over the cable's commands come back with the poll.
  F().Unconnect1.Click();
  EXPECT_FALSE(F().TransferRunning);
  EXPECT_TRUE(Identified());
}

// A window of the voice or firmware transfers takes the program while it is shown: nothing of
// the cable or the telephone starts from under it.
TEST_F(OneTransferTest, NothingStartsWhileAVoiceOrFirmwareWindowIsShown) {
  ASSERT_TRUE(Identified());
  struct Window {
    ui::Form* form;
    Transfer kind;
    std::function<void()> open;
  };
  TForm1& f = F();
  const Window windows[] = {
      {Form4, Transfer::Firmware, [&f] { f.Firmwareupgrade1Click(); }},
      {Form8, Transfer::Voice, [&f] { f.Uploadvoicemessages1Click(); }},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.form->Name());
    bool shown = false;
    w.form->RunModalLoop = [&, this] {
      shown = true;
      std::vector<Start> starts = OtherStarts(w.kind);
      for (const Start& start : starts) {
        const size_t before = Messages().size();
        start.run();
        EXPECT_EQ(Messages().size(), before + 1) << start.name;
      }
      EXPECT_EQ(F().TransferRunning, w.kind);
      w.form->Close();
    };
    w.open();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(F().TransferRunning);
    ForgetMessages();
  }
}
