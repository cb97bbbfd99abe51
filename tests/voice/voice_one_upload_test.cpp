// One voice upload at a time: while a message goes to the device, nothing that could start a
// second one does anything, whether clicked by the user or from code, and the device ends up
// holding the whole message.
#include <gtest/gtest.h>

#include "voice_upload_paths.h"

namespace {

class VoiceOneUpload : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  // Every control that could start a transfer, clicked as the user would and from code.
  void ClickEverythingThatStartsATransfer() {
    TForm8& newer = *form8_;
    TForm15& older = *form15_;
    newer.LuxButton1.UserClick();
    newer.LuxButton1.Click();
    for (int n = 1; n <= TForm8::kSlots; ++n) {
      newer.SlotControls(n).write->UserClick();
      newer.SlotControls(n).write->Click();
      newer.SlotControls(n).play->Click();
    }
    for (ui::Button* b : {&older.Button2, &older.Button4, &older.Button6, &older.Button8,
                          &older.BitBtn1}) {
      b->UserClick();
      b->Click();
    }
    for (ui::MenuItem* item : MainCommands()) item->Click();
  }
  std::vector<ui::MenuItem*> MainCommands() {
    return {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
            &F().Uploadvoicemessages1, &F().alker1, &F().Remotecontrol1};
  }
  // Whether any of those controls is enabled.
  bool AnyStarterEnabled() {
    TForm8& newer = *form8_;
    TForm15& older = *form15_;
    bool any = false;
    if (path_ == VoicePath::OlderModule) {
      for (ui::Button* b : {&older.Button2, &older.Button4, &older.Button6, &older.Button8})
        any = any || b->Enabled();
    } else {
      any = newer.LuxButton1.Enabled();
      for (int n = 1; n <= TForm8::kSlots; ++n) any = any || newer.SlotControls(n).write->Enabled();
    }
    for (ui::MenuItem* item : MainCommands()) any = any || item->Enabled();
    return any;
  }
};

// "Write all" (and every other start) clicked at several moments of an upload: the upload
// goes on alone to its end, the device holds the whole message, no other message is started,
// and afterwards everything is back as it was.
TEST_P(VoiceOneUpload, NothingStartsASecondUploadWhileOneRuns) {
  Use(GetParam());
  for (ui::MenuItem* item : MainCommands()) item->SetEnabled(true);
  // Other slots have files: a write of all slots started mid-way would find them.
  for (int n = 1; n <= TForm8::kSlots; ++n) {
    if (n == kSlot) continue;
    const std::string other = FilePath("other" + std::to_string(n) + ".wav");
    wav_bytes::WriteFile(other, wav_bytes::Wav(Tone(64, n)));
    voice::VoicePath(F(), n) = other;
    form8_->SlotControls(n).edit->SetText(other);
  }
  const bool older = GetParam() == VoicePath::OlderModule;
  int seed = 20;
  for (uint64_t atMs : {0u, 1u, 15u, 120u, 700u, 1600u, 2600u}) {
    SCOPED_TRACE("clicked " + std::to_string(atMs) + " ms into the upload");
    const std::string message = Message(older ? 640 : 3000, seed++);
    StartUpload(message);
    Clock().RunFor(atMs);
    // Every moment lies inside the upload (a click after it would start a real command).
    ASSERT_FALSE(WindowIdle());
    EXPECT_TRUE(voice::UploadRunning());
    EXPECT_FALSE(AnyStarterEnabled());
    ClickEverythingThatStartsATransfer();
    EXPECT_EQ(FinishUpload(), Written());
    EXPECT_TRUE(HoldsWhole(message));
    EXPECT_EQ(ForeignBytes(message), 0u);
    EXPECT_FALSE(form8_->WriteAllRunning);
    EXPECT_FALSE(form8_->Timer3.Enabled());
    // The device took one upload only: no other slot or message was started.
    if (GetParam() == VoicePath::Communicator) {
      for (int number = 0; number < 8; ++number)
        if (number != kSlot - 1) {
          EXPECT_EQ(alarm_->Message(number), "") << number;
        }
    } else if (GetParam() == VoicePath::NewerModule) {
      for (int n = 1; n <= 8; ++n)
        if (n != kSlot) {
          EXPECT_EQ(module_->SlotBlocks(n), "") << n;
        }
    } else {
      for (char digit : {'2', '3', '4'}) EXPECT_EQ(module_->Blocks(digit), "") << digit;
    }
    EXPECT_FALSE(voice::UploadRunning());
    for (ui::MenuItem* item : MainCommands()) EXPECT_TRUE(item->Enabled()) << item->Name();
    Clock().RunFor(2000);
  }
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceOneUpload,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

// A write of all slots keeps "Write all" off from its click to the end of its last slot, and
// a second click meanwhile (from code) starts no second round.
TEST_F(VoicePathTest, WriteAllStaysOffUntilItsLastSlotIsDone) {
  Use(VoicePath::Communicator);
  std::vector<std::string> messages;
  for (int n = 1; n <= 3; ++n) {
    const std::string path = FilePath("slot" + std::to_string(n) + ".wav");
    messages.push_back(Tone(200, n));
    wav_bytes::WriteFile(path, wav_bytes::Wav(messages.back()));
    voice::VoicePath(F(), n) = path;
    form8_->SlotControls(n).edit->SetText(path);
  }
  form8_->LuxButton1.UserClick();
  int clicks = 0;
  ASSERT_TRUE(Clock().RunUntil(
      [&] {
        if (!form8_->WriteAllRunning && WindowIdle()) return true;
        EXPECT_FALSE(form8_->LuxButton1.Enabled());
        form8_->LuxButton1.Click();
        ++clicks;
        return false;
      },
      60000));
  EXPECT_GT(clicks, 10);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(alarm_->Message(n - 1), messages[n - 1]) << n;
  EXPECT_TRUE(form8_->LuxButton1.Enabled());
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
