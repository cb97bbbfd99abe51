// A voice window whose cable is pulled and plugged into another device between two writes:
// the window asks the device now on the cable who it is, and only its own target, answering
// whole, gets the command and the message. Every other device gets identification requests
// and nothing after them, the window says why and stays ready for another try. Message boxes
// run their own event loop here, with the window's timers going on behind them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/added_texts.h"
#include "support/modal_loop_dialogs.h"
#include "voice_upload_paths.h"


namespace {

// What is plugged in after the pull.
enum class Swapped {
  SameKind,            // a device of the window's target, answering whole
  NewerCommunicator,   // the communicator with a message memory
  OlderCommunicator,   // a communicator without one
  VoiceModule,
  Option,
  Switch,
  SilentTarget,        // the target, answering nothing
  GarbledTarget,       // the target, its answer garbled on the line
  ShortTarget,         // the target, its answer cut short
  TargetInAWrite,      // a device still in a parameter write: it takes 'V' as a value, "D"
};

struct SwapCase {
  const char* name;
  Swapped swapped;
};

const SwapCase kSwaps[] = {
    {"same kind", Swapped::SameKind},
    {"newer communicator", Swapped::NewerCommunicator},
    {"older communicator", Swapped::OlderCommunicator},
    {"voice module", Swapped::VoiceModule},
    {"option", Swapped::Option},
    {"switch", Swapped::Switch},
    {"silent", Swapped::SilentTarget},
    {"garbled", Swapped::GarbledTarget},
    {"short", Swapped::ShortTarget},
    {"in a write", Swapped::TargetInAWrite},
};

class VoiceDeviceSwap : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  VoiceDeviceSwap() {
    modal_->clock = &Clock();
    modal_->openForMs = 400;
  }

  bool ToCommunicator() const { return GetParam() == VoicePath::Communicator; }

  // The device plugged in after the pull, and whether the window may write to it.
  std::shared_ptr<sim::SimParameterDevice> Make(Swapped swapped, bool& isTarget) {
    isTarget = false;
    switch (swapped) {
      case Swapped::SameKind:
        isTarget = true;
        return NewTarget();
      case Swapped::NewerCommunicator:
        isTarget = ToCommunicator();
        return std::make_shared<sim::SimMessageAlarm>();
      case Swapped::OlderCommunicator:
        return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older);
      case Swapped::VoiceModule:
        isTarget = !ToCommunicator();
        return std::make_shared<sim::SimVoiceModule>();
      case Swapped::Option:
        return std::make_shared<sim::SimOption>();
      case Swapped::Switch:
        return std::make_shared<sim::SimSwitch>();
      case Swapped::SilentTarget: {
        auto device = NewTarget();
        device->Fault().silent = true;
        return device;
      }
      case Swapped::GarbledTarget: {
        auto device = NewTarget();
        device->Fault().garbage = true;
        return device;
      }
      case Swapped::ShortTarget: {
        auto device = NewTarget();
        device->Fault().shortBy = 1;
        return device;
      }
      case Swapped::TargetInAWrite: {
        auto device = std::make_shared<sim::SimOption>();
        device->Receive('W', Clock().TickCount());  // a write cut by the pull before
        device->Receive('P', Clock().TickCount());
        return device;
      }
    }
    return nullptr;
  }
  const std::string& NotConnected() {
    return ToCommunicator() ? F().MsgCommunicatorNotConnected : F().TxtVoiceModuleNotConnected;
  }
  void ShowWindow() {
    if (GetParam() == VoicePath::OlderModule)
      form15_->Show();
    else
      form8_->Show();
  }
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  // The request the path's target answers whole: the one the poll sends it.
  char Request() const { return ToCommunicator() ? 'v' : 'V'; }

  ModalLoopDialogs modal_;
};

TEST_P(VoiceDeviceSwap, OnlyTheTargetAnsweringWholeGetsTheMessage) {
  for (const SwapCase& c : kSwaps) {
    SCOPED_TRACE(c.name);
    Use(GetParam());
    ShowWindow();
    const size_t shown = modal_.Texts().size();
    ASSERT_EQ(RunUpload(Message(128, 1)), Written());

    Pull();
    Clock().Advance(700);
    bool isTarget = false;
    auto swapped = Make(c.swapped, isTarget);
    PlugBack(swapped);
    Clock().Advance(700);  // back within a second and a half
    const std::string second = Message(128, 2);
    const std::string verdict = RunUpload(second);

    if (isTarget) {
      TrackTarget(swapped);
      EXPECT_EQ(verdict, Written());
      EXPECT_TRUE(HoldsWhole(second));
      EXPECT_EQ(swapped->Received().front(), Request());
      EXPECT_TRUE(F().LinkIdentified);
      EXPECT_EQ(modal_.Texts().size(), shown);
    } else {
      EXPECT_EQ(verdict, "Voice message not written");
      ASSERT_EQ(modal_.Texts().size(), shown + 1);
      EXPECT_EQ(modal_.Texts().back(), c.swapped == Swapped::SilentTarget
                                           ? NotConnected()
                                           : platform::Added().VoiceTargetNotIdentified);
      EXPECT_FALSE(F().LinkIdentified);
      Clock().Advance(3000);
      EXPECT_TRUE(OnlyIdentificationRequests(swapped->Received()));  // nothing after them

      // Ready for another try: the target plugged in takes the message.
      Pull();
      Clock().Advance(500);
      auto target = NewTarget();
      PlugBack(target);
      TrackTarget(target);
      Clock().Advance(500);
      EXPECT_EQ(RunUpload(second), Written());
      EXPECT_TRUE(HoldsWhole(second));
      EXPECT_TRUE(OnlyIdentificationRequests(swapped->Received()));
    }
    Pull();
    Clock().Advance(500);
  }
}

// The user closes the window while it waits for the device's answer: nothing more goes out,
// and the main window takes the cable back showing no device.
TEST_P(VoiceDeviceSwap, AClosedWindowSendsNothingAfterTheRequest) {
  Use(GetParam());
  ShowWindow();
  ASSERT_EQ(RunUpload(Message(128, 1)), Written());
  Pull();
  Clock().Advance(700);
  auto target = NewTarget();
  target->SetReplyDelay(300);  // a device just plugged in takes its time
  PlugBack(target);
  Clock().Advance(700);
  ui::Form& window = GetParam() == VoicePath::OlderModule ? static_cast<ui::Form&>(*form15_)
                                                          : static_cast<ui::Form&>(*form8_);
  auto closer = Clock().AddTimer(1, [&] {
    if (!target->Received().empty() && window.Visible()) window.Close();
  });
  StartUpload(Message(128, 2));
  EXPECT_FALSE(window.Visible());
  closer.Cancel();
  EXPECT_FALSE(F().LinkIdentified);
  EXPECT_EQ(F().Label108.Caption(), "");
  EXPECT_FALSE(F().Readparameters1.Enabled());
  Clock().Advance(5000);
  // Only identification requests reached the device: the window's, then the poll's.
  ASSERT_FALSE(target->Received().empty());
  for (uint8_t byte : target->Received()) EXPECT_TRUE(byte == 'V' || byte == 'v') << int(byte);
  EXPECT_TRUE(modal_.Texts().empty()) << modal_.Texts().front();
}

// The main window had the communicator identified by its poll; the window's cable came back
// with an option module. Once the window closes, the main window shows no device, and no
// command for one, until the poll's next whole answer names the module.
class VoiceWindowGivesTheCableBack : public VoicePathTest {
 protected:
  ModalLoopDialogs modal_;
};

TEST_F(VoiceWindowGivesTheCableBack, AfterASwapTheMainWindowShowsNoDeviceUntilThePollsAnswer) {
  auto alarm = std::make_shared<sim::SimMessageAlarm>();
  Plug(alarm);
  ASSERT_TRUE(Identify("Alarm"));
  path_ = VoicePath::Communicator;
  alarm_ = alarm.get();
  form8_->Show();
  Pull();
  auto option = std::make_shared<sim::SimOption>();
  PlugBack(option);
  Clock().Advance(700);
  EXPECT_EQ(RunUpload(Message(128, 1)), "Voice message not written");
  EXPECT_TRUE(OnlyIdentificationRequests(option->Received()));
  form8_->Close();
  EXPECT_EQ(F().Label108.Caption(), "");
  EXPECT_EQ(F().FirmwareVersionText, "");
  for (const ui::MenuItem* item : {&F().Readparameters1, &F().Writeparameters1,
                                   &F().Uploadvoicemessages1})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  EXPECT_TRUE(Identify("Option"));
}

// "Write all" after the swap: the first slot's request is refused, and the write of all
// slots ends there instead of asking the same device again for every slot.
TEST_F(VoiceWindowGivesTheCableBack, WriteAllEndsAtTheFirstRefusedDevice) {
  path_ = VoicePath::Communicator;
  F().NewProtocol = true;
  alarm_ = &PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  form8_->Show();  // takes the paths of "Config.ini": the slots' files are chosen after it
  for (int n : {1, 3, 6}) {
    const std::string path = Wav("slot" + std::to_string(n) + ".wav", Tone(100, n));
    voice::VoicePath(F(), n) = path;
    form8_->SlotControls(n).edit->SetText(path);
  }
  Pull();
  auto option = std::make_shared<sim::SimOption>();
  PlugBack(option);
  Clock().Advance(700);
  form8_->LuxButton1.UserClick();
  ASSERT_TRUE(Clock().RunUntil([&] { return !form8_->WriteAllRunning && WindowIdle(); }, 60000));
  Clock().Advance(5000);
  EXPECT_TRUE(OnlyIdentificationRequests(option->Received()));
  EXPECT_EQ(modal_.Texts(), std::vector<std::string>{platform::Added().VoiceTargetNotIdentified});
  EXPECT_TRUE(form8_->LuxButton1.Enabled());
}

// A device just plugged in may take most of a poll period before it answers: one that answers
// within it is taken, one that answers later is not, and gets nothing after the request.
TEST_F(VoiceWindowGivesTheCableBack, TheAnswerIsAwaitedAsLongAsThePollAwaitsOne) {
  const struct {
    double delayMs;
    bool taken;
  } cases[] = {{900, true}, {1300, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delayMs);
    auto module = std::make_shared<sim::SimVoiceModule>();
    module->SetReplyDelay(c.delayMs);
    Plug(module);
    F().Timer1.SetEnabled(false);
    F().Timer2.SetEnabled(false);
    ASSERT_FALSE(F().LinkIdentified);
    const size_t shown = modal_.Texts().size();
    EXPECT_EQ(voice::VoiceLinkReady(F(), "not connected", voice::VoiceTarget::VoiceModule,
                                    [] { return true; }),
              c.taken);
    EXPECT_EQ(F().LinkIdentified, c.taken);
    Clock().Advance(3000);
    EXPECT_EQ(module->Received(), std::vector<uint8_t>{'V'});
    EXPECT_EQ(modal_.Texts().size(), shown + (c.taken ? 0 : 1));
    if (!c.taken && modal_.Texts().size() > shown) {
      EXPECT_EQ(modal_.Texts().back(), "not connected");
    }
    Pull();
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceDeviceSwap,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

}  // namespace

// The poll showed a device that is not the window's target, with no pull in between: an
// Option or a Switch under the newer generation box (the communicator's "Wm" would start a
// parameter write in them, its length bytes taken as values), or an older communicator whose
// window writes to the voice module. The window asks the device itself, and the device gets
// that request and nothing after it: its parameters stay as they were.
TEST_F(VoiceWindowGivesTheCableBack, ADeviceThePollShowedThatIsNotTheTargetGetsNoCommand) {
  struct Case {
    const char* kind;
    std::shared_ptr<sim::SimParameterDevice> device;
    bool newerBox;  // the generation flag the window's target follows
  };
  const Case cases[] = {
      {"Option", std::make_shared<sim::SimOption>(), true},
      {"Switch", std::make_shared<sim::SimSwitch>(), true},
      {"Alarm", std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Plug(c.device);
    ASSERT_TRUE(Identify(c.kind));
    F().NewProtocol = c.newerBox;
    path_ = c.newerBox ? VoicePath::Communicator : VoicePath::NewerModule;
    const std::string image = c.device->Image();
    form8_->Show();
    const size_t before = c.device->Received().size();
    const size_t shown = modal_.Texts().size();
    EXPECT_EQ(RunUpload(Message(128, 1)), "Voice message not written");
    Clock().Advance(3000);
    EXPECT_TRUE(OnlyIdentificationRequests(std::vector<uint8_t>(
        c.device->Received().begin() + static_cast<long>(before), c.device->Received().end())));
    ASSERT_EQ(modal_.Texts().size(), shown + 1);
    EXPECT_EQ(modal_.Texts().back(), platform::Added().VoiceTargetNotIdentified);
    form8_->Close();
    EXPECT_EQ(c.device->Image(), image);
    Pull();
    Clock().Advance(500);
  }
}
