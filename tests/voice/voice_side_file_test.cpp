// The files the voice windows write beside a voice file: where they go, that the newer window
// sends what it prepared at the click whatever happens to the files meanwhile, and that a side
// file that cannot be written is reported without costing the upload or the older file.
#include <gtest/gtest.h>
#include <time.h>

#include <filesystem>

#include "support/full_disk.h"
#include "support/slow_disk.h"
#include "support/thread_blocks.h"
#include "voice/voice_coding.h"
#include "voice_upload_paths.h"

namespace {

namespace fs = std::filesystem;

class VoiceSideFiles : public VoicePathTest {
 protected:
  std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathIn(folder)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A voice file whose name is short and has no extension: its side files sit beside it, and
// nothing lands in the folder above.
TEST_F(VoiceSideFiles, ShortNamesWithoutAnExtensionKeepTheirSideFilesBesideThem) {
  fs::create_directories(PathIn("usb"));
  const std::vector<std::string> before = FilesIn(".");

  Use(VoicePath::Communicator);
  const std::string data = Tone(40, 1);
  wav_bytes::WriteFile(PathIn("usb/ab"), wav_bytes::Wav(data));
  voice::VoicePath(F(), kSlot) = PathIn("usb/ab");
  form8_->SlotControls(kSlot).edit->SetText(PathIn("usb/ab"));
  form8_->SlotControls(kSlot).write->UserClick();
  ASSERT_EQ(FinishUpload(), Written());
  EXPECT_EQ(ReadFile("usb/ab.TXT"), HexLine(data) + "\r\n");

  // The older window's coding writes the packed and the hex side file.
  wav_bytes::WriteFile(PathIn("usb/cd"), wav_bytes::Wav(Tone(300, 2), {1, 1, 11025, 8}));
  const VoiceCodingResult coded = CompressVoiceMessage(PathIn("usb/cd"), 0);
  EXPECT_EQ(coded.Error, "");
  EXPECT_EQ(FilesIn("usb"),
            (std::vector<std::string>{"ab", "ab.TXT", "cd", "cd.TXT", "cdk.TXT"}));
  EXPECT_EQ(FilesIn("."), before);
}

// The side file and the WAV file changed, emptied or cut between the click and the device's
// "A": the message prepared at the click goes out whole.
class VoicePreparedBytes : public VoiceSideFiles,
                           public ::testing::WithParamInterface<VoicePath> {};

TEST_P(VoicePreparedBytes, AreSentWhateverHappensToTheFilesMeanwhile) {
  Use(GetParam());
  for (const char* meanwhile : {"other sound", "empty", "one digit"}) {
    SCOPED_TRACE(meanwhile);
    const std::string data = Tone(100, 3);
    StartUpload(data);
    ASSERT_TRUE(form8_->Timer2.Enabled());  // the command is out; "A" is on its way
    const std::string other = std::string(meanwhile) == "other sound" ? Tone(100, 9) : "";
    const std::string side = other.empty() ? (std::string(meanwhile) == "empty" ? "" : "1")
                                           : HexLine(other) + "\r\n";
    std::ofstream(FilePath("two.TXT"), std::ios::binary) << side;
    wav_bytes::WriteFile(FilePath("two.wav"), wav_bytes::Wav(other));
    EXPECT_EQ(FinishUpload(), Written());
    EXPECT_TRUE(HoldsWhole(data));
    EXPECT_TRUE(Messages().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, VoicePreparedBytes,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

// The older window sends the lines its coding made at the click, whatever happens to the hex
// side file before the module asks for them.
TEST_F(VoiceSideFiles, TheOlderWindowSendsTheLinesCodedAtTheClick) {
  Use(VoicePath::OlderModule);
  std::string sound;
  for (int i = 0; i < 700; ++i) sound.push_back(static_cast<char>(0x40 + (i * 13) % 90));
  wav_bytes::WriteFile(PathIn("m.wav"), wav_bytes::Wav(sound, {1, 1, 11025, 8}));
  F().VoicePath2 = PathIn("m.wav");
  form15_->Button4.UserClick();  // H1
  ASSERT_TRUE(form15_->Timer2.Enabled());
  WriteFile("m.TXT", "");
  ASSERT_EQ(FinishUpload(), Written());
  // The module holds the coded data lines, each line's byte pairs swapped, then silence.
  const VoiceCodingResult coded = CodeVoiceFile(PathIn("m.wav"), 0);
  ASSERT_EQ(coded.Error, "");
  const std::vector<std::string> lines = SplitHexLines(coded.HexText);
  std::string data;  // the data lines: every other line (the last one stands twice)
  for (size_t i = 0; i + 1 < lines.size(); i += 2) data += lines[i];
  std::string bytes;
  for (size_t i = 0; i + 1 < data.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(data.substr(i, 2), nullptr, 16)));
  EXPECT_TRUE(module_->Blocks(kOlderDigit) == OlderBlocks(bytes));
  EXPECT_TRUE(Messages().empty());
}

// A side file that cannot be written (a full disk) is reported once the upload is over; the
// device still gets the message and the older side file stays as it was.
TEST_F(VoiceSideFiles, ASideFileThatCannotBeWrittenIsReportedAndTheOlderOneKept) {
  Use(VoicePath::Communicator);
  WriteFile("two.TXT", "older side file\r\n");
  const std::string data = Tone(3000, 4);
  wav_bytes::WriteFile(PathIn("two.wav"), wav_bytes::Wav(data));
  voice::VoicePath(F(), kSlot) = PathIn("two.wav");
  form8_->SlotControls(kSlot).edit->SetText(PathIn("two.wav"));
  std::string result;
  {
    FullDisk disk(1000);  // the side file would be 6002 bytes
    form8_->SlotControls(kSlot).write->UserClick();
    result = FinishUpload();
  }
  EXPECT_EQ(result, Written());
  EXPECT_TRUE(HoldsWhole(data));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Cannot write file \"" + PathIn("two.TXT") + "\"");
  EXPECT_EQ(ReadFile("two.TXT"), "older side file\r\n");
}

// On a disk where every sync takes two seconds the side files are still on their way when the
// upload ends: the window's thread never waits for them, a file that cannot be written (a
// folder under its name) is told once, when its write is over, also after the window closed;
// a window gone meanwhile is told nothing, and nothing runs for it.
enum class Meanwhile { Nothing, WindowCloses, WindowGoes };
struct SlowCase {
  const char* name;
  VoicePath path;
  bool folderUnderName;
  Meanwhile meanwhile;
};
void PrintTo(const SlowCase& c, std::ostream* out) { *out << c.name; }

class VoiceSideFilesOnASlowDisk : public VoiceSideFiles,
                                  public ::testing::WithParamInterface<SlowCase> {};

TEST_P(VoiceSideFilesOnASlowDisk, NeverHoldTheWindowAndAreToldOnce) {
  const SlowCase& c = GetParam();
  Use(c.path);
  const bool older = c.path == VoicePath::OlderModule;
  const std::string side = PathIn(older ? "h1.TXT" : "two.TXT");
  if (c.folderUnderName) fs::create_directories(side + "/inside");
  const std::string data = Message(3000, 4);
  SlowDisk disk;
  auto blocks = std::make_unique<support::ThreadBlocks>();
  ASSERT_TRUE(blocks->Available());

  StartUpload(data);
  ASSERT_TRUE(Clock().RunUntil([&] { return WindowIdle(); }, 120000));
  EXPECT_EQ(older ? form15_->LabelResult.Caption() : form8_->LabelResult.Caption(), Written());
  EXPECT_TRUE(HoldsWhole(data));
  EXPECT_TRUE(older ? form15_->SideFilesPending() : form8_->SideFilesPending())
      << "the disk is slower than the upload";
  EXPECT_TRUE(Messages().empty());
  if (c.meanwhile == Meanwhile::WindowCloses) older ? form15_->Close() : form8_->Close();
  if (c.meanwhile == Meanwhile::WindowGoes) {
    EXPECT_LT(blocks->LongestMs(), 20.0) << "the window's thread waited";
    blocks.reset();
    // At the program's end: the window's end waits for its files.
    Form8 = nullptr;
    Form15 = nullptr;
    form8_.reset();
    form15_.reset();
    Clock().RunFor(1000);
    EXPECT_TRUE(Messages().empty());
  } else {
    EXPECT_TRUE(AwaitWorker([&] {
      return !(older ? form15_->SideFilesPending() : form8_->SideFilesPending());
    }));
    Clock().RunFor(100);
    EXPECT_LT(blocks->LongestMs(), 20.0) << "the window's thread waited";
    if (c.folderUnderName) {
      ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
      EXPECT_EQ(Messages()[0], "Cannot write file \"" + side + "\"");
    } else {
      EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
      EXPECT_EQ(ReadFile("two.TXT"), HexLine(data) + "\r\n");
    }
  }
  EXPECT_FALSE(disk.WindowThreadWaited());
  EXPECT_EQ(fs::is_directory(side), c.folderUnderName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceSideFilesOnASlowDisk,
    ::testing::Values(
        SlowCase{"Written", VoicePath::Communicator, false, Meanwhile::Nothing},
        SlowCase{"NotWritten", VoicePath::Communicator, true, Meanwhile::Nothing},
        SlowCase{"NotWrittenWindowClosed", VoicePath::OlderModule, true, Meanwhile::WindowCloses},
        SlowCase{"NotWrittenWindowGone", VoicePath::Communicator, true, Meanwhile::WindowGoes}),
    [](const auto& info) { return std::string(info.param.name); });

// The work of the click (reading the WAV file, preparing the message, sending the command)
// takes the window's thread a few milliseconds of processor time for the largest message; the
// side file's write and its wait for the disk are not among it.
TEST_F(VoiceSideFiles, TheClickThatStartsAnUploadIsShort) {
  Use(VoicePath::Communicator);
  const std::string data = Tone(47999, 5);
  wav_bytes::WriteFile(PathIn("two.wav"), wav_bytes::Wav(data));
  voice::VoicePath(F(), kSlot) = PathIn("two.wav");
  form8_->SlotControls(kSlot).edit->SetText(PathIn("two.wav"));
  timespec start{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  form8_->SlotControls(kSlot).write->UserClick();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  const double ms = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
  EXPECT_LT(ms, 20.0);
  EXPECT_EQ(FinishUpload(600000), Written());
  EXPECT_TRUE(HoldsWhole(data));
}

}  // namespace
