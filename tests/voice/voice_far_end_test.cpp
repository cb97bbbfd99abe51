// The cable's plug moved from the window's device to another one while the USB link stayed
// open and identified: Write, Write all and Play in both voice windows, the plug moved a
// moment to a few seconds before the click. The device now on the cable keeps every byte (it
// gets identification requests at most) unless it named itself, whole, as the window's device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/modal_loop_dialogs.h"
#include "voice_upload_paths.h"

namespace {

enum class Action { Write, WriteAll, Play };
enum class Other { Same, OtherSerial, OtherGeneration, Option, Switch, Silent, Garbled };

const struct {
  const char* name;
  Other other;
} kOthers[] = {
    {"the same device", Other::Same},   {"another serial", Other::OtherSerial},
    {"another generation", Other::OtherGeneration},
    {"option", Other::Option},          {"switch", Other::Switch},
    {"silent", Other::Silent},          {"garbled", Other::Garbled},
};


class VoiceFarEnd : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  VoiceFarEnd() {
    modal_->clock = &Clock();
    modal_->openForMs = 400;
  }
  bool ToCommunicator() const { return GetParam() == VoicePath::Communicator; }

  std::shared_ptr<sim::SimParameterDevice> Make(Other other) {
    std::shared_ptr<sim::SimParameterDevice> device;
    switch (other) {
      case Other::Same: return NewTarget();
      case Other::OtherSerial:
        device = NewTarget();
        device->Ident().serial = 4711;
        device->Ident().longSerial = 4711;
        return device;
      case Other::OtherGeneration:
        if (ToCommunicator())
          return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older);
        return std::make_shared<sim::SimMessageAlarm>();  // the newer devices' own memory
      case Other::Option: return std::make_shared<sim::SimOption>();
      case Other::Switch: return std::make_shared<sim::SimSwitch>();
      case Other::Silent:
        device = NewTarget();
        device->Fault().silent = true;
        return device;
      case Other::Garbled:
        device = NewTarget();
        device->Fault().garbage = true;
        return device;
    }
    return nullptr;
  }
  // Clicks `action` for the path's message slot; the window's verdict once it is idle.
  std::string Click(Action action, const std::string& data) {
    if (action == Action::Write) return RunUpload(data);
    if (action == Action::WriteAll) {
      const std::string path = FilePath("all.wav");
      wav_bytes::WriteFile(path, wav_bytes::Wav(data));
      voice::VoicePath(F(), kSlot) = path;
      form8_->SlotControls(kSlot).edit->SetText(path);
      form8_->LuxButton1.UserClick();
      if (!Clock().RunUntil([&] { return !form8_->WriteAllRunning && WindowIdle(); }, 120000))
        return "";
      return form8_->LabelResult.Caption();
    }
    const std::string path = FilePath("play.wav");
    wav_bytes::WriteFile(path, wav_bytes::Wav(data));
    // The preview plays the file on the PC; it is stopped here as its end would stop it.
    if (GetParam() == VoicePath::OlderModule) {
      F().VoicePath2 = path;
      form15_->BitBtn2.UserClick();
      Clock().Advance(500);
      form15_->Timer1.SetEnabled(false);
      form15_->FreeAudioPlay();
      form15_->buttenable();
    } else {
      voice::VoicePath(F(), kSlot) = path;
      form8_->SlotControls(kSlot).play->UserClick();
      Clock().Advance(500);
      form8_->Timer1.SetEnabled(false);
      form8_->FreeAudioPlay();
      form8_->buttenable();
    }
    return "";
  }

  ModalLoopDialogs modal_;
};

TEST_P(VoiceFarEnd, TheDeviceNowOnTheCableKeepsEveryByteUnlessItNamedItselfTheWindowsDevice) {
  Use(GetParam());
  ui::Form& window = GetParam() == VoicePath::OlderModule ? static_cast<ui::Form&>(*form15_)
                                                          : static_cast<ui::Form&>(*form8_);
  window.Show();
  // The window's device has told its serial number.
  ASSERT_EQ(RunUpload(Message(64, 1)), Written());
  std::vector<Action> actions = {Action::Write, Action::Play};
  if (GetParam() != VoicePath::OlderModule) actions.push_back(Action::WriteAll);
  int seed = 2;
  for (Action action : actions) {
    for (uint64_t movedMs : {100u, 1000u, 3000u}) {
      for (const auto& o : kOthers) {
        SCOPED_TRACE(std::string(o.name) + ", moved " + std::to_string(movedMs) + " ms before " +
                     (action == Action::Write  ? "Write"
                      : action == Action::Play ? "Play"
                                               : "Write all"));
        auto other = Make(o.other);
        const std::string image = other->Image();
        MoveFarEnd(other);
        Clock().Advance(movedMs);
        const std::string data = Message(64, seed++);
        const std::string verdict = Click(action, data);
        Clock().Advance(2000);
        if (action == Action::Play) {
          EXPECT_TRUE(other->Received().empty());
        } else if (o.other == Other::Same) {
          TrackTarget(other);
          EXPECT_EQ(verdict, Written());
          EXPECT_TRUE(HoldsWhole(data));
        } else {
          EXPECT_EQ(verdict, "Voice message not written");
          EXPECT_FALSE(other->Received().empty());
          EXPECT_TRUE(OnlyIdentificationRequests(other->Received()));
          EXPECT_EQ(other->Image(), image);
          EXPECT_FALSE(F().LinkIdentified);
        }
        // The window's device back on the cable for the next case.
        auto back = NewTarget();
        TrackTarget(back);
        MoveFarEnd(back);
      }
    }
  }
  window.Close();
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceFarEnd,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

}  // namespace
