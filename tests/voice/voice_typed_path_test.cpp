// A path typed into a message's box is the message's file, in both voice windows: it is written
// as a chosen one is, refused with the same message a chosen one gets, and a cleared box says
// that no file is chosen.
#include <gtest/gtest.h>

#include <string>

#include "platform/added_texts.h"
#include "voice_upload_paths.h"

namespace {

class TypedVoicePath : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  ui::Edit& Box() {
    return path_ == VoicePath::OlderModule ? form15_->Edit2 : *form8_->SlotControls(kSlot).edit;
  }
  ui::Button& WriteButton() {
    return path_ == VoicePath::OlderModule ? form15_->Button4 : *form8_->SlotControls(kSlot).write;
  }
  ui::Button& SelectButton() {
    return path_ == VoicePath::OlderModule ? form15_->Button3 : *form8_->SlotControls(kSlot).select;
  }
  std::string& Field() {
    return path_ == VoicePath::OlderModule ? F().VoicePath2 : voice::VoicePath(F(), kSlot);
  }
  // Writes with the path as it stands; the one message it brings ("" for none), and whether
  // anything reached the device.
  std::pair<std::string, bool> WriteNow() {
    const size_t shown = Messages().size();
    const size_t received = Device().Received().size();
    WriteButton().UserClick();
    EXPECT_TRUE(Clock().RunUntil([&] { return WindowIdle(); }, 60000));
    EXPECT_LE(Messages().size(), shown + 1);
    return {Messages().size() > shown ? Messages().back() : "", Device().Received().size() > received};
  }
};

}  // namespace

TEST_P(TypedVoicePath, ATypedPathIsWrittenAsAChosenOne) {
  Use(GetParam());
  const std::string data = Message(4096, 7);
  StartUpload(data, /*typed=*/true);
  EXPECT_EQ(FinishUpload(), Written());
  EXPECT_TRUE(HoldsWhole(data));
  EXPECT_EQ(Field(), Box().Text());
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_P(TypedVoicePath, ATypedPathIsRefusedAsAChosenOneAndAClearedBoxSaysSo) {
  Use(GetParam());
  for (const char* name : {"missing.wav", "not_a_wav.wav"}) {
    SCOPED_TRACE(name);
    const std::string path = FilePath(name);
    if (std::string(name) == "not_a_wav.wav") wav_bytes::WriteFile(path, "just text");
    Dialogs().fileNames.push_back(path);
    SelectButton().UserClick();
    ASSERT_EQ(Field(), path);
    const auto chosen = WriteNow();
    EXPECT_NE(chosen.first, "");
    EXPECT_FALSE(chosen.second);

    Box().UserSetText("");
    Box().UserSetText(path);
    EXPECT_EQ(Field(), path);
    const auto typed = WriteNow();
    EXPECT_EQ(typed.first, chosen.first);
    EXPECT_FALSE(typed.second);
  }
  Box().UserSetText("");
  EXPECT_EQ(Field(), "");
  const auto cleared = WriteNow();
  EXPECT_EQ(cleared.first, platform::Added().NoFileForMessage);
  EXPECT_FALSE(cleared.second);
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedVoicePath,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return VoicePathName(info.param); });
