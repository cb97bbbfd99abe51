#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "firmware/form4.h"
#include "link/device_link_fixture.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/program_windows.h"
#include "platform/audio_devices.h"
#include "platform/virtual_clock.h"
#include "remote/form7.h"
#include "support/scripted_dialogs.h"
#include "voice/form15.h"
#include "voice/form6.h"
#include "voice/form8.h"

namespace {

// Every window of the program, on the virtual clock, with scripted dialogs. A window "shown
// modally" records itself and closes at once, unless a test gives it its own modal loop.
class WindowCommands : public ::testing::Test {
 protected:
  WindowCommands() {
    previousClock_ = platform::InstallClock(std::unique_ptr<platform::Clock>(clock_));
    previousCounter_ = platform::audio::InstallOutputDeviceCounter([this] { return soundCards_; });
    windows_ = std::make_unique<ProgramWindows>();
    for (ui::Form* form : windows_->InCreationOrder())
      form->RunModalLoop = [this, form] {
        modal_.push_back(form);
        form->Close();
      };
    // The main window's own start-up and shut-down are not what is tested here.
    Form1->OnShow = nullptr;
    Form1->OnClose = [this] { ++shutDowns_; };
    Form1->Writeparameters1.OnClick = [this] { ++writes_; };
  }
  ~WindowCommands() override {
    windows_.reset();
    platform::audio::InstallOutputDeviceCounter(std::move(previousCounter_));
    platform::InstallClock(std::move(previousClock_));
  }

  TForm1& F() { return *Form1; }

  platform::VirtualClock* clock_ = new platform::VirtualClock;
  std::unique_ptr<platform::Clock> previousClock_;
  std::function<int()> previousCounter_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ProgramWindows> windows_;
  std::vector<ui::Form*> modal_;
  int soundCards_ = 1;
  int shutDowns_ = 0;
  int writes_ = 0;
};

}  // namespace

TEST_F(WindowCommands, EachCommandOpensItsWindowModally) {
  using Position = ui::Form::Position;
  struct Case {
    ui::MenuItem& item;
    bool newGeneration;
    ui::Form* window;
    Position position;
  };
  F().Uploadvoicemessages1.SetEnabled(true);
  F().Compare1.SetEnabled(true);
  for (Case c : {Case{F().About1, false, Form2, Position::MainFormCenter},
                 Case{F().Sampleoftones1, false, Form6, Position::MainFormCenter},
                 Case{F().Help2, false, Form3, Position::MainFormCenter},
                 Case{F().Firmwareupgrade1, false, Form4, Position::MainFormCenter},
                 Case{F().Compare1, false, Form7, Position::Designed},
                 // the voice windows open over the main window too
                 Case{F().Uploadvoicemessages1, false, Form8, Position::MainFormCenter},
                 Case{F().Uploadvoicemessages1, true, Form8, Position::MainFormCenter},
                 Case{F().alker1, true, Form8, Position::MainFormCenter},
                 Case{F().alker1, false, Form15, Position::MainFormCenter}}) {
    modal_.clear();
    F().NewGeneration = c.newGeneration;
    c.item.Click();
    EXPECT_EQ(modal_, std::vector<ui::Form*>{c.window}) << c.item.Name() << c.newGeneration;
    EXPECT_EQ(c.window->WindowPosition(), c.position) << c.item.Name();
    EXPECT_FALSE(c.window->Visible());
  }
  modal_.clear();
  F().Help2Click();
  EXPECT_EQ(modal_, std::vector<ui::Form*>{Form3});
  EXPECT_EQ(Form3->WindowPosition(), Position::MainFormCenter);
  EXPECT_TRUE(dialogs_.Texts().empty());
}

TEST_F(WindowCommands, CompareOfReadWaitsForARemoteRead) {
  EXPECT_FALSE(F().Compare1.Enabled());
  F().Compare1.Click();
  EXPECT_TRUE(modal_.empty());
}

TEST_F(WindowCommands, TonesNeedASoundOutput) {
  soundCards_ = 0;
  F().Sampleoftones1.Click();
  EXPECT_TRUE(modal_.empty());
  EXPECT_FALSE(Form6->Visible());
  EXPECT_EQ(dialogs_.Texts(),
            std::vector<std::string>{"Unable to play audio files, sound card does not installed"});
}

TEST_F(WindowCommands, ExitClosesTheMainWindow) {
  F().Show();
  F().Exit1.Click();
  EXPECT_EQ(shutDowns_, 1);
  EXPECT_FALSE(F().Visible());
}

TEST_F(WindowCommands, TheFirmwareWindowHasTheCableToItselfAndThePollComesBackAfter) {
  int pollTicks = 0;
  F().Timer2.OnTimer = [&] { ++pollTicks; };
  F().Timer1.SetEnabled(true);
  F().Timer1.OnTimer = [] {};
  F().PollEnabled = true;
  bool pollAllowedInside = true, pumpInside = true;
  Form4->RunModalLoop = [&] {
    pollAllowedInside = F().PollEnabled;
    pumpInside = F().Timer1.Enabled();
    clock_->Advance(10000);  // the user takes a while with the upgrade
    Form4->Close();
  };
  F().Firmwareupgrade1.Click();
  EXPECT_FALSE(pollAllowedInside);
  EXPECT_FALSE(pumpInside);
  EXPECT_EQ(pollTicks, 0);

  EXPECT_TRUE(F().PollEnabled);
  EXPECT_TRUE(F().Timer2.Enabled());
  EXPECT_FALSE(F().Timer1.Enabled());
  clock_->Advance(F().Timer2.Interval());
  EXPECT_EQ(pollTicks, 1);
}

// The firmware window failing must not leave the program without its poll.
TEST_F(WindowCommands, ThePollComesBackWhenTheFirmwareWindowFails) {
  Form4->RunModalLoop = [] { throw std::runtime_error("Firmware window failed"); };
  F().Firmwareupgrade1.Click();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"Firmware window failed"});
  EXPECT_TRUE(F().PollEnabled);
  EXPECT_TRUE(F().Timer2.Enabled());
}

TEST_F(WindowCommands, PopUpCommandsResetTheDisplayAndWriteOnlyWhileWritingIsPossible) {
  struct Case {
    ui::MenuItem& item;
    std::function<void()> change;
    std::function<bool()> reset;
  };
  std::vector<Case> cases = {
      {F().dELETE1, [&] { F().Label7.SetCaption("125"); },
       [&] { return F().Label7.Caption() == "0"; }},
      {F().Deleteresets1, [&] { F().ResetCounterText = "17"; },
       [&] { return F().ResetCounterText == "0"; }},
      {F().Defaultvalue1, [&] { F().ComboBox64.SetItemIndex(7); },
       [&] { return F().ComboBox64.ItemIndex() == 2; }},
  };
  for (bool writable : {false, true}) {
    for (Case& c : cases) {
      writes_ = 0;
      F().Writeparameters1.SetEnabled(writable);
      c.change();
      c.item.Click();
      EXPECT_TRUE(c.reset()) << c.item.Name();
      EXPECT_EQ(writes_, writable ? 1 : 0) << c.item.Name();
    }
  }
  EXPECT_EQ(dialogs_->shown.size(), 2u);  // the default values were asked for each time
}

TEST_F(WindowCommands, DefaultValueAsksFirstAndNoKeepsEverything) {
  F().Writeparameters1.SetEnabled(true);
  F().ComboBox64.SetItemIndex(7);
  dialogs_->answers.push_back(platform::dialogs::Answer::No);
  F().Defaultvalue1.Click();
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  const auto& asked = dialogs_->shown[0];
  EXPECT_EQ(asked.text, "Do you want to overwrite the default settings in the Alarm communicator?");
  EXPECT_EQ(asked.caption, "Rewrite ?");
  EXPECT_EQ(asked.buttons, platform::dialogs::Buttons::YesNo);
  EXPECT_EQ(asked.icon, platform::dialogs::Icon::Question);
  EXPECT_EQ(F().ComboBox64.ItemIndex(), 7);
  EXPECT_EQ(writes_, 0);
}

// Against a communicator: the pop-up commands end in the device's own counters.
class ServicePopUpOnDevice : public DeviceLinkTest {};

TEST_F(ServicePopUpOnDevice, ServiceTimeAndResetsOfTheDeviceBecomeZero) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  device.SetItem(12, 5);
  device.SetItem(13, 2);
  device.SetItem(14, 1);
  device.SetItem(15, 44);
  ASSERT_TRUE(Identify("Alarm"));

  F().Label7.SetCaption("125");
  F().dELETE1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(device.Item(12), 0);
  EXPECT_EQ(device.Item(13), 0);

  F().ResetCounterText = "300";
  F().Deleteresets1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(device.Item(14), 0);
  EXPECT_EQ(device.Item(15), 0);
  EXPECT_TRUE(Messages().empty());
}
