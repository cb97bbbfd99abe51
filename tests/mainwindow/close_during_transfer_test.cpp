// Closing the main window while a parameter transfer runs: the close asks before it leaves the
// device half-written (default No), a cancelled close lets the transfer go on to its end, and a
// close made anyway is remembered, so that the next start sends the device nothing until it has
// been switched off and on. The window runs its real start-up in a program folder of its own,
// against a simulated communicator on the virtual clock.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "sim/environment.h"
#include "sim/sim_devices.h"
#include "support/modal_loop_dialogs.h"
#include "support/program_folder.h"
#include "support/scripted_dialogs.h"
#include "support/started_main_form.h"

namespace {

using platform::dialogs::Answer;
using sim::SimAlarm;

constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;

class CloseDuringTransfer : public ::testing::Test {
 protected:
  CloseDuringTransfer() {
    device_ = std::make_shared<SimAlarm>(SimAlarm::Generation::Newer);
    env_.Bus().Attach(device_);
  }

  // Starts the program as the window system shows it.
  TForm1& Start() { return main_.Start(); }
  TForm1& F() { return main_.F(); }
  bool Identified() { return main_.Identified("Alarm"); }
  bool Idle() { return main_.Idle(60000); }
  // Starts a write and lets it run until the device has taken `elements` of it.
  void WriteUntil(size_t elements) {
    F().Writeparameters1.Click();
    ASSERT_TRUE(env_.Clock().RunUntil([&] { return device_->Written().size() >= elements; },
                                      30000));
  }
  std::string Meant() {
    std::string bytes;
    for (int i = 1; i <= 436; ++i) bytes.push_back(static_cast<char>(F().SendArray[i] & 0xFF));
    return bytes;
  }
  std::string UnfinishedKey() {
    return platform::profile::ProfileFile(folder_ + "Config.ini")
        .ReadString("Setup", "UNFINISHED-WRITE", "<none>");
  }

  support::ProgramFolder program_;
  const std::string& folder_ = program_.Path();
  sim::SimEnvironment env_;
  ScriptedDialogs dialogs_;
  std::shared_ptr<SimAlarm> device_;
  support::StartedMainForm main_{env_.Clock()};
};

}  // namespace

// No to the question (and Enter gives No): the close is cancelled and the write runs on to
// its "Z", the device holding the whole image.
TEST_F(CloseDuringTransfer, AnsweringNoLetsTheWriteRunToItsEnd) {
  Start();
  ASSERT_TRUE(Identified());
  WriteUntil(40);
  F().Close();
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_EQ(dialogs_->shown[0].defaultButton, Answer::No);
  EXPECT_TRUE(F().Visible());
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), Meant());
  EXPECT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_FALSE(F().WriteUnfinished);
  EXPECT_TRUE(F().Readparameters1.Enabled());
}

// Yes to both questions, but the settings cannot be saved: the close is cancelled and the
// window goes on exactly where it was, the write too.
TEST_F(CloseDuringTransfer, AFailedSaveReturnsTheWindowToTheRunningWrite) {
  Start();
  ASSERT_TRUE(Identified());
  WriteUntil(40);
  dialogs_->answers = {Answer::Yes, Answer::Yes};
  dialogs_->fileNames = {folder_ + "no-such-folder/Mine.GDL"};
  F().Close();
  EXPECT_TRUE(F().Visible());
  EXPECT_EQ(dialogs_->shown.size(), 3u);  // close anyway?, save?, not saved
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), Meant());
  EXPECT_FALSE(F().WriteUnfinished);
  EXPECT_TRUE(F().Writeparameters1.Enabled());
  EXPECT_EQ(dialogs_->shown.size(), 3u);
}

// The same during a read: no question about the device, and a failed save lets the read end.
TEST_F(CloseDuringTransfer, AFailedSaveReturnsTheWindowToTheRunningRead) {
  Start();
  ASSERT_TRUE(Identified());
  F().Readparameters1.Click();
  ASSERT_TRUE(F().RequestPending);
  dialogs_->answers = {Answer::Yes};
  dialogs_->fileNames = {folder_ + "no-such-folder/Mine.GDL"};
  F().Close();
  EXPECT_TRUE(F().Visible());
  ASSERT_TRUE(Idle());
  EXPECT_EQ(device_->ReadRequests(), 1);
  EXPECT_EQ(F().ReplyImage, device_->Image());
  EXPECT_EQ(dialogs_->shown.size(), 2u);  // save?, not saved
  EXPECT_TRUE(F().Readparameters1.Enabled());
}

// Closed anyway at element 40 of 436: the device is left in its write. The next start holds
// every send until the technician confirms the power cycle; then a write stores it all.
TEST_F(CloseDuringTransfer, AClosedWriteIsHeldAtTheNextStartUntilTheDeviceWasSwitchedOffAndOn) {
  Start();
  ASSERT_TRUE(Identified());
  const std::string before = device_->Image();
  WriteUntil(40);
  dialogs_->answers = {Answer::Yes, Answer::No};
  F().Close();
  ASSERT_FALSE(F().Visible());
  EXPECT_EQ(UnfinishedKey(), "1");
  const size_t sentAtClose = device_->Received().size();
  env_.Clock().Advance(60000);  // the closed window sends nothing
  EXPECT_EQ(device_->Received().size(), sentAtClose);
  ASSERT_TRUE(device_->InWrite());

  Start();  // the next start
  EXPECT_TRUE(F().WriteUnfinished);
  ASSERT_EQ(dialogs_->shown.size(), 3u);
  EXPECT_NE(dialogs_->shown[2].text.find("Switch the device off and on"), std::string::npos);
  env_.Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device_->Received().size(), sentAtClose);
  EXPECT_EQ(device_->Image(), before);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: incomplete write - switch the device off and on");

  device_->PowerCycle();
  dialogs_->answers = {Answer::Yes};
  F().Devicerestarted1.Click();
  ASSERT_TRUE(Identified());
  F().Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), Meant());

  dialogs_->answers = {Answer::No};
  F().Close();
  EXPECT_EQ(UnfinishedKey(), "0");
}

namespace {

// Answers as a technician at a real modal box does: only after the window's timers have run
// on for a while (the box's own event loop), here five minutes of the virtual clock.
class SlowAnswers : public platform::dialogs::ScriptedBackend {
 public:
  explicit SlowAnswers(platform::VirtualClock& clock) : clock_(clock) {}
  Answer Message(const std::string& caption, const std::string& text,
                 platform::dialogs::Buttons buttons, platform::dialogs::Icon icon,
                 std::optional<Answer> defaultButton) override {
    clock_.Advance(5 * 60 * 1000);
    return ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
  }

 private:
  platform::VirtualClock& clock_;
};

}  // namespace

// The question may stay open for minutes: meanwhile nothing goes to the device and no time-out
// ends the write; after No the write goes on to its end.
TEST_F(CloseDuringTransfer, TheWriteWaitsForTheAnswerAndGoesOnAfterNo) {
  Start();
  ASSERT_TRUE(Identified());
  WriteUntil(40);
  auto previous = platform::dialogs::InstallBackend(std::make_unique<SlowAnswers>(env_.Clock()));
  const size_t sentBefore = device_->Received().size();
  F().Close();
  const size_t sentDuringQuestion = device_->Received().size() - sentBefore;
  auto slow = platform::dialogs::InstallBackend(std::move(previous));
  EXPECT_EQ(sentDuringQuestion, 0u);
  EXPECT_TRUE(F().Visible());
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), Meant());
  EXPECT_TRUE(dialogs_->shown.empty());  // the one question went to the slow back end
  EXPECT_FALSE(F().WriteUnfinished);
}

namespace {

constexpr uint64_t kFiveMinutesMs = 5 * 60 * 1000;

// What the window is doing, as far as a cancelled close must leave it.
struct Doing {
  bool pending;
  std::string request;
  bool timer1, timer2, timer3, poll, progressShown;
  int progress;
  bool read, write;
  size_t taken;  // elements the device has taken
  bool operator==(const Doing&) const = default;
};
void PrintTo(const Doing& d, std::ostream* os) {
  *os << "{pending " << d.pending << " '" << d.request << "' timers " << d.timer1 << d.timer2
      << d.timer3 << " poll " << d.poll << " bar " << d.progressShown << "@" << d.progress
      << " read/write " << d.read << d.write << " taken " << d.taken << "}";
}

// The same window behind real modal boxes: each box stays up for five minutes of the virtual
// clock, which runs inside the box's own loop, so every timer of the window may fire meanwhile.
class CloseBehindModalBoxes : public CloseDuringTransfer {
 protected:
  CloseBehindModalBoxes() {
    modal_->clock = &env_.Clock();
    modal_->openForMs = kFiveMinutesMs;
  }
  Doing Now() {
    return {F().RequestPending,       F().PendingRequest,        F().Timer1.Enabled(),
            F().Timer2.Enabled(),     F().Timer3.Enabled(),      F().PollEnabled,
            F().pbPB.Visible(),       F().pbPB.Position(),       F().Readparameters1.Enabled(),
            F().Writeparameters1.Enabled(), device_->Written().size()};
  }
  // A write at element 40 of 436, and the image it stores when it ends.
  void WriteUntilElement40() {
    modal_->openForMs = 0;  // nothing to answer on the way
    Start();
    ASSERT_TRUE(Identified());
    before_ = device_->Image();
    WriteUntil(40);
    modal_->openForMs = kFiveMinutesMs;
    ASSERT_NE(Meant(), before_);
  }

  ModalLoopDialogs modal_;
  std::string before_;

  // After a cancelled close: the write reaches its end, the device keeps the whole new image
  // for ten more minutes, and no box comes up beyond the `boxes` already shown.
  void ExpectTheWriteRunsToItsEnd(size_t boxes) {
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(device_->WriteCompleted());
    EXPECT_EQ(device_->Image(), Meant());
    EXPECT_FALSE(F().WriteUnfinished);
    EXPECT_TRUE(F().Readparameters1.Enabled());
    EXPECT_TRUE(F().Writeparameters1.Enabled());
    env_.Clock().Advance(kTenMinutesMs);
    EXPECT_EQ(device_->Image(), Meant());
    EXPECT_EQ(modal_->shown.size(), boxes);
  }
};

}  // namespace

// No after five minutes: nothing reaches the device while the box is up, the window takes up
// the write exactly where it stood, and the device ends with the whole new image.
TEST_F(CloseBehindModalBoxes, NoAfterMinutesLetsTheWriteRunToItsEnd) {
  WriteUntilElement40();
  const Doing doing = Now();
  const size_t sent = device_->Received().size();
  modal_->answers = {Answer::No};
  const uint64_t asked = env_.Clock().TickCount();
  F().Close();
  EXPECT_GE(env_.Clock().TickCount() - asked, kFiveMinutesMs);
  EXPECT_EQ(modal_->loopsRun, 1);
  ASSERT_EQ(modal_->shown.size(), 1u);
  EXPECT_EQ(modal_->shown[0].defaultButton, Answer::No);
  EXPECT_EQ(device_->Received().size(), sent);
  EXPECT_TRUE(F().Visible());
  EXPECT_EQ(Now(), doing);

  ExpectTheWriteRunsToItsEnd(1);
  EXPECT_EQ(F().StatusBar1.PanelText(0).find("incomplete"), std::string::npos);
}

// Yes after five minutes: the window closes with the device in its write and never sends it
// another byte; the device keeps its old image for good, and the close is remembered.
TEST_F(CloseBehindModalBoxes, YesAfterMinutesStoresNothingForeign) {
  WriteUntilElement40();
  const size_t sent = device_->Received().size();
  modal_->answers = {Answer::Yes, Answer::No};  // close anyway, do not save the settings
  F().Close();
  EXPECT_EQ(modal_->loopsRun, 2);
  ASSERT_FALSE(F().Visible());
  EXPECT_EQ(UnfinishedKey(), "1");
  EXPECT_EQ(device_->Received().size(), sent);
  env_.Clock().Advance(kTenMinutesMs);
  main_.Drop();
  env_.Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device_->Received().size(), sent);
  EXPECT_TRUE(device_->InWrite());
  EXPECT_FALSE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), before_);
  EXPECT_EQ(modal_->shown.size(), 2u);
}

// Yes, Yes and a save that fails, each box up for minutes: the close is cancelled, the window
// takes up the write exactly where it stood, and the device ends with the whole new image.
TEST_F(CloseBehindModalBoxes, AFailedSaveAfterMinutesReturnsToTheRunningWrite) {
  WriteUntilElement40();
  const Doing doing = Now();
  const size_t sent = device_->Received().size();
  modal_->answers = {Answer::Yes, Answer::Yes};
  modal_->fileNames = {folder_ + "no-such-folder/Mine.GDL"};
  F().Close();
  EXPECT_EQ(modal_->loopsRun, 3);  // close anyway?, save?, not saved
  EXPECT_EQ(device_->Received().size(), sent);
  EXPECT_TRUE(F().Visible());
  EXPECT_EQ(Now(), doing);

  ExpectTheWriteRunsToItsEnd(3);
}

// The next start's hold behind real boxes: while its notice and the "switched off and on"
// question stay up for minutes the poll runs on, and still nothing reaches the device until
// the technician answers Yes.
TEST_F(CloseBehindModalBoxes, TheUnfinishedWriteHoldSendsNothingWhileItsQuestionsAreUp) {
  WriteUntilElement40();
  modal_->answers = {Answer::Yes, Answer::No};
  F().Close();
  ASSERT_FALSE(F().Visible());
  const size_t sent = device_->Received().size();

  Start();  // the next start: its notice stays up for five minutes
  EXPECT_TRUE(F().WriteUnfinished);
  ASSERT_EQ(modal_->shown.size(), 3u);
  EXPECT_NE(modal_->shown[2].text.find("Switch the device off and on"), std::string::npos);
  EXPECT_EQ(device_->Received().size(), sent);

  modal_->answers = {Answer::No};  // not switched off and on yet
  F().Devicerestarted1.Click();
  EXPECT_TRUE(F().WriteUnfinished);
  env_.Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device_->Received().size(), sent);
  EXPECT_EQ(device_->Image(), before_);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: incomplete write - switch the device off and on");

  device_->PowerCycle();
  modal_->answers = {Answer::Yes};
  F().Devicerestarted1.Click();
  EXPECT_FALSE(F().WriteUnfinished);
  ASSERT_TRUE(Identified());
  modal_->openForMs = 0;
  F().Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(device_->WriteCompleted());
  EXPECT_EQ(device_->Image(), Meant());
  EXPECT_EQ(modal_->shown.size(), 5u);
}

// A read behind the same boxes: the reply waits in the cable while they are up, and the read
// ends with the device's image once the failed save has cancelled the close.
TEST_F(CloseBehindModalBoxes, AFailedSaveAfterMinutesReturnsToTheRunningRead) {
  modal_->openForMs = 0;
  Start();
  ASSERT_TRUE(Identified());
  F().Readparameters1.Click();
  ASSERT_TRUE(F().RequestPending);
  const Doing doing = Now();
  modal_->openForMs = kFiveMinutesMs;
  modal_->answers = {Answer::Yes};
  modal_->fileNames = {folder_ + "no-such-folder/Mine.GDL"};
  F().Close();
  EXPECT_EQ(modal_->loopsRun, 2);  // save?, not saved
  EXPECT_TRUE(F().Visible());
  EXPECT_EQ(Now(), doing);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(device_->ReadRequests(), 1);
  EXPECT_EQ(F().ReplyImage, device_->Image());
  EXPECT_TRUE(F().Readparameters1.Enabled());
  EXPECT_EQ(modal_->shown.size(), 2u);
}
