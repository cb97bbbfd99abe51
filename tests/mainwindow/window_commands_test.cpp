#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "firmware/form4.h"
#include "link/device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/program_windows.h"
#include "platform/audio_devices.h"
#include "platform/timer.h"
#include "platform/virtual_clock.h"
#include "remote/form7.h"
#include "support/modal_loop_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_dialogs.h"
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

  // "Config.ini" in a folder of the test's own: test programs run side by side.
  support::ProgramFolder folder_;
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
    // As the poll leaves it for a device identified over the link held now: a voice window
    // that closes on a link nobody identified leaves the main window showing no device (the
    // firmware window opens the link anew), and its commands off until the poll's answer.
    F().LinkIdentified = true;
    F().Label108.SetCaption("Alarm");
    F().Uploadvoicemessages1.SetEnabled(true);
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
  // The message names what is missing: an audio output, not only "a sound card".
  EXPECT_EQ(dialogs_.Texts(),
            std::vector<std::string>{"Unable to play audio files: no audio output device was "
                                     "found (no sound card is installed, or the desktop offers "
                                     "none)"});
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

TEST_F(WindowCommands, OpeningTheFirmwareWindowKeepsTheWindowAnsweringAndOpensItOnce) {
  // A click handled during the pause before the window opens.
  int clicks = 0;
  platform::Timer again(10, true);
  again.OnTimer = [&] {
    again.SetEnabled(false);
    ++clicks;
    F().Firmwareupgrade1.Click();
  };
  clock_->ResetLongestHold();
  F().Firmwareupgrade1.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_LE(clock_->LongestHoldMs(), 20u);
  EXPECT_EQ(std::count(modal_.begin(), modal_.end(), Form4), 1);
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
      dialogs_->shown.clear();
      F().Writeparameters1.SetEnabled(writable);
      c.change();
      dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
      c.item.Click();
      dialogs_->answers.clear();
      EXPECT_TRUE(c.reset()) << c.item.Name();
      EXPECT_EQ(writes_, writable ? 1 : 0) << c.item.Name();
      // Only a command that would write asks (the default values always did).
      const bool asks = writable || &c.item == &F().Defaultvalue1;
      EXPECT_EQ(dialogs_->shown.size(), asks ? 1u : 0u) << c.item.Name() << writable;
    }
  }
}

// Deleting one counter writes every parameter shown: the question says so and Enter (No)
// leaves the display as it was and writes nothing.
TEST_F(WindowCommands, DeletingACounterAsksBeforeItWritesEveryParameterDefaultNo) {
  F().Writeparameters1.SetEnabled(true);
  F().Label7.SetCaption("125");
  F().ResetCounterText = "17";
  for (ui::MenuItem* item : {&F().dELETE1, &F().Deleteresets1}) {
    dialogs_->shown.clear();
    item->Click();
    ASSERT_EQ(dialogs_->shown.size(), 1u) << item->Name();
    const auto& asked = dialogs_->shown[0];
    EXPECT_NE(asked.text.find("Every parameter shown"), std::string::npos) << asked.text;
    EXPECT_EQ(asked.buttons, platform::dialogs::Buttons::YesNo);
    EXPECT_EQ(asked.defaultButton, platform::dialogs::Answer::No);
  }
  EXPECT_EQ(F().Label7.Caption(), "125");
  EXPECT_EQ(F().ResetCounterText, "17");
  EXPECT_EQ(writes_, 0);
}

TEST_F(WindowCommands, DefaultValueAsksFirstAndNoKeepsEverything) {
  F().Writeparameters1.SetEnabled(true);
  F().ComboBox64.SetItemIndex(7);
  dialogs_->answers.push_back(platform::dialogs::Answer::No);
  F().Defaultvalue1.Click();
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  const auto& asked = dialogs_->shown[0];
  EXPECT_EQ(asked.text.rfind("Do you want to overwrite the default settings in the Alarm "
                              "communicator?\nEvery parameter of the device will be written",
                              0),
            0u)
      << asked.text;
  EXPECT_EQ(asked.caption, "Rewrite ?");
  EXPECT_EQ(asked.buttons, platform::dialogs::Buttons::YesNo);
  EXPECT_EQ(asked.icon, platform::dialogs::Icon::Question);
  EXPECT_EQ(asked.defaultButton, platform::dialogs::Answer::No);
  EXPECT_EQ(F().ComboBox64.ItemIndex(), 7);
  EXPECT_EQ(writes_, 0);
}

// Against a communicator: the pop-up commands end in the device's own counters.
class ServicePopUpOnDevice : public DeviceLinkTest {};

TEST_F(ServicePopUpOnDevice, ServiceTimeAndResetsOfTheDeviceBecomeZeroOnlyWhenConfirmed) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  device.SetItem(12, 5);
  device.SetItem(13, 2);
  device.SetItem(14, 1);
  device.SetItem(15, 44);
  ASSERT_TRUE(Identify("Alarm"));
  F().New1.Click();  // the window holds the factory defaults, not the device's setup
  const std::string before = device.Image();

  struct Case {
    ui::MenuItem& item;
    int firstItem;  // the counter's two items
  };
  for (Case c : {Case{F().dELETE1, 12}, Case{F().Deleteresets1, 14}}) {
    // Answered No, and left at its default: the device keeps its whole image.
    using platform::dialogs::Answer;
    for (std::optional<Answer> answer : {std::optional(Answer::No), std::optional<Answer>()}) {
      if (answer) Dialogs().answers.push_back(*answer);
      c.item.Click();
      ASSERT_TRUE(RunUntilIdle());
      Clock().Advance(3000);
      EXPECT_EQ(device.Image(), before) << c.item.Name();
      EXPECT_EQ(device.Written(), "") << c.item.Name();
    }
  }
  F().Label7.SetCaption("125");
  F().ResetCounterText = "300";
  for (Case c : {Case{F().dELETE1, 12}, Case{F().Deleteresets1, 14}}) {
    ASSERT_TRUE(Clock().RunUntil([&] { return F().Writeparameters1.Enabled(); }, 5000));
    Dialogs().answers.push_back(platform::dialogs::Answer::Yes);
    c.item.Click();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(device.Item(c.firstItem), 0) << c.item.Name();
    EXPECT_EQ(device.Item(c.firstItem + 1), 0) << c.item.Name();
  }
  // Six questions (two refusals and one Yes per command), and no error.
  EXPECT_EQ(Messages().size(), 6u);
  for (const std::string& text : Messages()) EXPECT_EQ(text.rfind("Every parameter", 0), 0u);
}

// The factory values go over the whole device: Enter on the real question keeps every byte.
TEST_F(ServicePopUpOnDevice, EnterOnTheDefaultValueQuestionLeavesTheDeviceAsItWas) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  device.SetItem(39, 21);
  device.SetItem(4, 7);
  ASSERT_TRUE(Identify("Alarm"));
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  const std::string before = device.Image();
  const int bandBefore = F().ComboBox1.ItemIndex();
  {
    QtDialogs qt;
    QtDialogs::PressInNextBox(Qt::Key_Return);
    F().Defaultvalue1.Click();
  }
  Clock().Advance(60000);
  EXPECT_EQ(device.Image(), before);
  EXPECT_EQ(device.Written(), "");
  EXPECT_EQ(F().ComboBox1.ItemIndex(), bandBefore);
  EXPECT_TRUE(Messages().empty());
}

// From the first byte of a write to its end no other command may take the cable: a voice
// window opened mid-way stopped the pump and left the device half-written.
TEST_F(ServicePopUpOnDevice, EveryCommandOnTheCableIsOffWhileAWriteRuns) {
  TForm8 voiceWindow;
  Form8 = &voiceWindow;
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  ASSERT_TRUE(Identify("Alarm"));
  ui::MenuItem* const commands[] = {
      &F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
      &F().Uploadvoicemessages1, &F().alker1, &F().dELETE1, &F().Deleteresets1,
      &F().Defaultvalue1, &F().Remotecontrol1};
  for (ui::MenuItem* c : commands) ASSERT_TRUE(c->Enabled()) << c->Name();
  F().Edit17.SetText("42");
  F().Writeparameters1.Click();
  ASSERT_TRUE(Clock().RunUntil([&] { return device.Written().size() > 10; }, 10000));
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "");
  for (ui::MenuItem* c : commands) {
    EXPECT_FALSE(c->Enabled()) << c->Name();
    c->Click();
  }
  EXPECT_FALSE(voiceWindow.Visible());
  ASSERT_TRUE(RunUntilIdle());
  Form8 = nullptr;
  EXPECT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Written(), Encoded(255));
  for (ui::MenuItem* c : commands) EXPECT_TRUE(c->Enabled()) << c->Name();
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Parameters written");
  EXPECT_TRUE(Messages().empty());
}

// The password rule refuses three digits: a write that must leave the edit first stops
// there, and the device keeps its image until the password has its four digits.
TEST_F(ServicePopUpOnDevice, AWriteStopsWhenTheEditedPasswordIsRefused) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>());
  ASSERT_TRUE(Identify("Alarm"));
  const std::string before = device.Image();
  // As the window's view does: the focus leaves the password edit for the status bar.
  F().StatusBar1.FocusRequested = [this] { F().Edit1.UserExit(); };
  F().Edit1.SetText("123");
  F().Writeparameters1.Click();
  Clock().Advance(5000);
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgPasswordHave4Digit});
  EXPECT_EQ(device.Image(), before);
  EXPECT_FALSE(device.WriteCompleted());

  F().Edit1.SetText("1234");
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Written().substr(3, 4), std::string("\x01\x02\x03\x04"));
}

// The same with the warning as a real modal box that runs its own event loop, and with the
// password brought in without leaving its edit (a settings file, a twin): the write checks
// the page's rule itself, names the parameter and sends nothing.
TEST_F(ServicePopUpOnDevice, ATwoDigitPasswordNeverReachesTheDeviceBehindAModalBox) {
  auto& device = Plug(std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer));
  ASSERT_TRUE(Identify("Alarm"));
  const std::string before = device.Image();
  ModalLoopDialogs modal;

  // Left by the focus: the edit's own rule refuses, the write does not start.
  F().StatusBar1.FocusRequested = [this] { F().Edit1.UserExit(); };
  F().Edit1.SetText("12");
  F().Writeparameters1.Click();
  Clock().Advance(5000);
  EXPECT_EQ(modal.Texts(), std::vector<std::string>{F().MsgPasswordHave4Digit});
  EXPECT_EQ(modal->loopsRun, 1);

  // Never left: the write's check refuses it.
  F().StatusBar1.FocusRequested = nullptr;
  F().Writeparameters1.Click();
  Clock().Advance(30000);
  ASSERT_EQ(modal.Texts().size(), 2u);
  EXPECT_EQ(modal.Texts()[1].rfind(F().MsgParameterValueNotValid, 0), 0u);
  EXPECT_NE(modal.Texts()[1].find("service password: \"12\""), std::string::npos)
      << modal.Texts()[1];
  EXPECT_EQ(device.Image(), before);
  EXPECT_TRUE(device.Written().empty());

  F().Edit1.SetText("1234");
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Written().substr(3, 4), std::string("\x01\x02\x03\x04"));
  EXPECT_EQ(modal.Texts().size(), 2u);
}
