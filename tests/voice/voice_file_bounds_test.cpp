// What a voice window reads when a WAV file is chosen: regular files only, and only up to a
// bound. A named pipe chosen as "x.wav" must not freeze the window, a link to /dev/zero must
// not read without end, and each refusal says what the name stands for.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "voice/voice_coding.h"
#include "voice/wav_file.h"
#include "voice_upload_paths.h"

namespace {

struct Odd {
  const char* name;
  const char* says;  // part of the message
};

class VoiceFileBounds : public VoicePathTest {
 protected:
  // Makes the odd file `kind` under `name`; false when this system cannot make it.
  bool Make(const std::string& kind, const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    if (kind == "named pipe") return mkfifo(path.c_str(), 0600) == 0;
    if (kind == "link to /dev/zero") return symlink("/dev/zero", path.c_str()) == 0;
    if (kind == "folder") return std::filesystem::create_directory(path);
    if (kind == "too large") {
      // Sparse: the size is there, the disk holds nothing.
      std::ofstream(path, std::ios::binary) << wav_bytes::Wav("abc");
      return truncate(path.c_str(), static_cast<off_t>(voice::MaxVoiceFileSize() + 1)) == 0;
    }
    return false;
  }
  void TryEachIn(VoicePath path) {
    Use(path);
    for (const Odd& odd : Kinds()) {
      SCOPED_TRACE(odd.name);
      const std::string file = PathIn("odd.wav");
      ASSERT_TRUE(Make(odd.name, file));
      const size_t shown = Messages().size();
      const size_t received = Device().Received().size();
      if (path == VoicePath::OlderModule) {
        // The window's own coding, not the fixture's.
        form15_->CompressVoiceMessage = TForm15().CompressVoiceMessage;
        F().VoicePath2 = file;
        form15_->Button4.UserClick();
      } else {
        voice::VoicePath(F(), kSlot) = file;
        form8_->SlotControls(kSlot).edit->SetText(file);
        form8_->SlotControls(kSlot).write->UserClick();
      }
      Clock().RunFor(3000);
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_NE(Messages().back().find(odd.says), std::string::npos) << Messages().back();
      EXPECT_EQ(Device().Received().size(), received) << "nothing goes to the device";
      EXPECT_TRUE(WindowIdle());
      EXPECT_FALSE(voice::UploadRunning());
    }
  }
  static std::vector<Odd> Kinds() {
    return {{"named pipe", "not a regular file"},
            {"link to /dev/zero", "not a regular file"},
            {"folder", "is a folder"},
            {"too large", "too large"}};
  }
};

TEST_F(VoiceFileBounds, EveryReaderRefusesWhatIsNoRegularFileOrTooLarge) {
  for (const Odd& odd : Kinds()) {
    SCOPED_TRACE(odd.name);
    const std::string path = PathIn("x.wav");
    ASSERT_TRUE(Make(odd.name, path));
    const voice::VoiceFile file = voice::ReadVoiceFile(path);
    EXPECT_FALSE(file.bytes);
    EXPECT_NE(file.error.find(odd.says), std::string::npos) << file.error;
    EXPECT_NE(file.error.find(path), std::string::npos) << file.error;
    // The older module's coding and the sample reader say the same.
    const VoiceCodingResult coded = CodeVoiceFile(path, 0);
    EXPECT_NE(coded.Error.find(odd.says), std::string::npos) << coded.Error;
    const voice::VoiceSamples samples =
        voice::ReadVoiceSamples(path, voice::VoiceFormat::NewerDevice);
    EXPECT_NE(samples.error.find(odd.says), std::string::npos) << samples.error;
  }
  // A link to a regular file reads that file.
  const std::string target = PathIn("real.wav");
  wav_bytes::WriteFile(target, wav_bytes::Wav("abc"));
  const std::string link = PathIn("link.wav");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  const voice::VoiceFile file = voice::ReadVoiceFile(link);
  ASSERT_TRUE(file.bytes) << file.error;
  EXPECT_EQ(*file.bytes, wav_bytes::Wav("abc"));
  EXPECT_NE(voice::ReadVoiceFile(PathIn("missing.wav")).error.find("can not be opened"),
            std::string::npos);
}

// Each voice window with such a file chosen: a message, nothing sent, the window usable.
TEST_F(VoiceFileBounds, TheNewerWindowSaysWhyAndStaysUsable) { TryEachIn(VoicePath::Communicator); }
TEST_F(VoiceFileBounds, TheOlderWindowSaysWhyAndStaysUsable) { TryEachIn(VoicePath::OlderModule); }

}  // namespace
