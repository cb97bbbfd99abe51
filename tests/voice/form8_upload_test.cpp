/*
 * Tests the upload of a slot's WAV file from the newer voice window to a simulated voice module,
 * or to a message alarm when NewProtocol is set. Everything runs on a simulated clock. The fixture
 * creates the window and points the global Form8 at it for the test's lifetime. Tests set a slot's
 * path, click its write button and run the clock until the window is idle. They then compare the
 * device's stored message, the raw bytes it received, the side file of hex digits and the messages
 * shown. Refused files must leave the device, the file and the side file untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "controls/containers.h"
#include "mainwindow/command_result.h"
#include "support/hex_line.h"
#include "support/wav_bytes.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice_fixture.h"

namespace {

class Form8Test : public VoiceTest {
 protected:
  Form8Test() {
    window_ = std::make_unique<TForm8>();
    // The global is cleared in the destructor before the window goes, so it never points at a
    // destroyed window.
    Form8 = window_.get();
  }
  ~Form8Test() override {
    Form8 = nullptr;
    window_.reset();
  }
  TForm8& W() { return *window_; }

  // No transfer, no write of all slots, every slot button usable again.
  bool WindowIdle() const {
    const TForm8& w = *window_;
    for (int n = 1; n <= TForm8::kSlots; ++n) {
      const TForm8::Slot& slot = w.SlotControls(n);
      if (!slot.write->Enabled() || !slot.select->Enabled() || !slot.play->Enabled()) return false;
    }
    // All of these must hold at once; any one still set means a transfer or a write of all slots
    // has not finished.
    return !w.Timer2.Enabled() && !w.Timer3.Enabled() && !w.WriteAllRunning &&
           !w.ProgressBar1.Visible() && w.LuxButton1.Enabled();
  }
  // The upload over, and its side file written.
  bool RunUntilWindowIdle(uint64_t limitMs = 60000) {
    // The clock reaching idle is not enough, because the side file is finished by a worker that
    // AwaitWorker waits on.
    return Clock().RunUntil([&] { return WindowIdle(); }, limitMs) &&
           AwaitWorker([&] { return !W().SideFilesPending(); });
  }

  // A slot needs both its path and its box text; setting only the box, as later tests do, leaves a
  // slot with text but no file.
  void SetSlot(int n, const std::string& path) {
    voice::VoicePath(F(), n) = path;
    W().SlotControls(n).edit->SetText(path);
  }

 private:
  std::unique_ptr<TForm8> window_;
};


// The module's blocks as they came: whole 16-byte blocks, each all sound or all fill
// (0xFF), the fill after the sound.
void ExpectWholeBlocks(const std::string& wire) {
  // A trailing partial block fails here at once, before any block is looked at.
  ASSERT_EQ(wire.size() % 16, 0u);
  bool filling = false;
  for (size_t at = 0; at < wire.size(); at += 16) {
    const std::string block = wire.substr(at, 16);
    const size_t fill = std::count(block.begin(), block.end(), '\xFF');
    EXPECT_TRUE(fill == 0 || fill == 16) << "block at " << at;
    // filling holds whether the previous block was all fill; sound after fill or a block that is
    // part fill fails.
    EXPECT_FALSE(filling && fill == 0) << "sound after fill at " << at;
    filling = fill == 16;
  }
  // At least the last block must be fill, so a message with no fill block after it fails.
  EXPECT_TRUE(filling);
}

TEST_F(Form8Test, EverySampleReachesTheVoiceModuleInWholeBlocks) {
  auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  F().NewProtocol = false;
  // 96 and 16 are whole blocks, 97 is one byte over, 5 and 1 are under a block. 65520 is 4095
  // whole blocks; one byte more is refused in a later test.
  for (size_t length : {100u, 96u, 97u, 16u, 5u, 1u, 65520u}) {
    SCOPED_TRACE(length);
    std::string data = Tone(length, 3);
    // A 0xFF sample mid-message: sent as it is, it would put one fill byte in a sound block and
    // fail ExpectWholeBlocks.
    data[length / 2] = static_cast<char>(0xFF);
    SetSlot(3, Wav("three.wav", data));
    W().Button6.UserClick();
    ASSERT_TRUE(RunUntilWindowIdle(600000));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Voice message written");
    ExpectWholeBlocks(module.SlotBlocks(3));
    // Every sample, then at most the rest of its last block in silence.
    const std::string& stored = module.Message(3);
    ASSERT_GE(stored.size(), length);
    EXPECT_EQ(stored.substr(0, length), AsModuleStores(data));
    // The padding after the samples is shorter than one block and is all 0x80; for 97 samples, 15
    // bytes make up the seventh block.
    EXPECT_LT(stored.size() - length, 16u);
    EXPECT_EQ(stored.find_first_not_of('\x80', length), std::string::npos);
    // The side file holds the message as hex digits, 0xFF written as "FE".
    const std::string side = ReadFile("three.TXT");
    // Two hex digits per sample, so the first 2 * length characters cover the whole message.
    EXPECT_EQ(side.substr(0, 2 * length), HexLine(AsModuleStores(data)));
  }
}

// A link planted under the side file's name is replaced, and what it points at is untouched.
TEST_F(Form8Test, TheSideFileIsWrittenWithoutFollowingAPlantedLink) {
  PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  F().NewProtocol = false;
  WriteFile("victim", "keep me");
  // four.TXT exists before the upload as a link pointing at victim.
  std::filesystem::create_symlink(PathIn("victim"), PathIn("four.TXT"));
  const std::string data = Tone(48, 4);
  SetSlot(4, Wav("four.wav", data));
  W().Button8.UserClick();
  ASSERT_TRUE(RunUntilWindowIdle(600000));
  EXPECT_EQ(ReadFile("victim"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(PathIn("four.TXT")));
  EXPECT_EQ(ReadFile("four.TXT").substr(0, 2 * data.size()), HexLine(AsModuleStores(data)));
}

TEST_F(Form8Test, AVoiceModuleMessageThatCannotGoOutWholeIsRefused) {
  auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  F().NewProtocol = false;
  // 65521 bytes is 4095 whole blocks and one byte, which the module cannot take whole.
  SetSlot(1, Wav("long.wav", Tone(65521, 2)));
  W().Button2.UserClick();
  EXPECT_TRUE(WindowIdle());
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), F().TxtFileTooBigNotPerformed);
  EXPECT_TRUE(module.SlotBlocks(1).empty());
}

}  // namespace

namespace {

// Files that are no voice message for this window: refused with a message before anything
// is written or sent, the chosen file left as it was.
TEST_F(Form8Test, AFileThatIsNoVoiceMessageIsRefusedAndLeftAsItWas) {
  const std::string wav = wav_bytes::Wav(Tone(300, 5));
  const struct {
    const char* file;
    std::string bytes;
    const char* sideFile;  // must not appear
    const char* message;
  } cases[] = {
      {"own.TXT", wav, nullptr, "is not a WAV file."},  // its own side file's name
      {"voice.txt", wav, "voice.TXT", "is not a WAV file."},
      {"notes.wav", "A text, not a sound.\r\n", "notes.TXT", "The file is not a WAV file."},
      {"clip.wav", "RIFF\x10\0\0\0AVI LIST" + std::string(40, 'x'), "clip.TXT",
       "The file is not a WAV file."},
  };
  // No device receives anything in any case; the same cases run under both protocols.
  auto& device = PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  for (bool communicator : {false, true}) {
    F().NewProtocol = communicator;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (communicator ? " communicator" : " module"));
      WriteFile(c.file, c.bytes);
      SetSlot(5, PathIn(c.file));
      const size_t shown = Messages().size();
      W().Button10.UserClick();
      EXPECT_TRUE(WindowIdle());
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_NE(Messages().back().find(c.message), std::string::npos) << Messages().back();
      EXPECT_EQ(ReadFile(c.file), c.bytes);
      if (c.sideFile) {
        EXPECT_FALSE(std::filesystem::exists(PathIn(c.sideFile)));
      }
      EXPECT_TRUE(device.Received().empty());
    }
  }
}

// The refusal is a language text; the file's path takes the place of its "%1".
TEST_F(Form8Test, TheRefusalOfAFileThatIsNoWavIsALanguageText) {
  PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  // A language text with "%1" in it; the path of the chosen file must take its place.
  F().MsgNotAWavFile = "Datei %1 ist keine WAV-Datei.";
  WriteFile("voice.txt", wav_bytes::Wav(Tone(300, 5)));
  SetSlot(5, PathIn("voice.txt"));
  W().Button10.UserClick();
  EXPECT_TRUE(WindowIdle());
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Datei " + PathIn("voice.txt") + " ist keine WAV-Datei.");
}

TEST_F(Form8Test, WriteAllIsLinkedToTheLibrarysBitmapListAndDrawsNoGlyphFromIt) {
  // The button uses the library's shared list under its internal name, yet draws no glyph because
  // the list holds no bitmap.
  EXPECT_EQ(W().LuxButton1.ImageList(), &controls::DefaultContainer().Bitmaps());
  EXPECT_EQ(W().LuxButton1.InternalImageList(), "LuxBML30");
  EXPECT_TRUE(W().LuxButton1.Glyph().Empty());  // the list holds no bitmap
  EXPECT_EQ(W().LuxButton1.Caption(), "Write all");
}

TEST_F(Form8Test, WriteAllSkipsASlotWithTextButNoFileAndEnds) {
  auto& alarm = PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  F().NewProtocol = true;
  // alarm.Message takes a zero-based index, so slot n is stored at n - 1.
  for (int n : {1, 3}) SetSlot(n, Wav("m" + std::to_string(n) + ".wav", Tone(40, n)));
  // Text typed into the boxes of slots 2 and 8: no path behind it.
  for (int n : {2, 8}) W().SlotControls(n).edit->SetText("typed into the box");
  W().LuxButton1.UserClick();
  ASSERT_TRUE(RunUntilWindowIdle());
  EXPECT_EQ(alarm.Message(0), Tone(40, 1));
  EXPECT_TRUE(alarm.Message(1).empty());
  EXPECT_EQ(alarm.Message(2), Tone(40, 3));
  EXPECT_TRUE(alarm.Message(7).empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Form8Test, WriteAllSendsEverySlotWithAFileToTheCommunicatorInOrder) {
  auto& alarm = PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  F().NewProtocol = true;
  // A 0 leaves the slot's path empty and nothing is sent for it. 47999 is one byte under the
  // communicator's 48000 limit, which a later test refuses.
  const size_t lengths[TForm8::kSlots] = {40, 0, 10, 16, 0, 300, 1, 47999};
  for (int n = 1; n <= TForm8::kSlots; ++n)
    SetSlot(n, lengths[n - 1] ? Wav("m" + std::to_string(n) + ".wav", Tone(lengths[n - 1], n))
                              : std::string());
  W().LuxButton1.UserClick();
  EXPECT_FALSE(W().LuxButton1.Enabled());
  ASSERT_TRUE(RunUntilWindowIdle(600000));
  for (int n = 1; n <= TForm8::kSlots; ++n)
    EXPECT_EQ(alarm.Message(n - 1), Tone(lengths[n - 1], n)) << "slot " << n;
  EXPECT_TRUE(Messages().empty());
  // The identification request, then the command of slot 1: 'W', 'm', number 0, the length
  // low byte first.
  const auto& wire = alarm.Received();
  // 'v' is the identification request, then 'W', 'm' and 0 for slot 1. Slot 1's length of 40
  // follows as 0x28, 0x00, low byte first.
  const std::string start(wire.begin(), wire.begin() + 6);
  EXPECT_EQ(start, std::string("vWm\0\x28\0", 6));
}

TEST_F(Form8Test, AFileThatFillsTheMemoryIsRefusedAndNothingIsSent) {
  for (bool communicator : {true, false}) {
    auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
    F().NewProtocol = communicator;
    // A file of exactly this many bytes is already too big for the memory.
    const int capacity = communicator ? 48000 : 65534;
    SetSlot(1, Wav("big.wav", std::string(capacity, 'x')));
    W().Button2.UserClick();
    EXPECT_TRUE(WindowIdle());
    ASSERT_EQ(Messages().size(), communicator ? 1u : 2u);
    EXPECT_EQ(Messages().back(), F().TxtFileTooBigNotPerformed);
    // The device may have seen the identification request, but the last byte it received is not a
    // write command.
    EXPECT_TRUE(module.Received().empty() || module.Received().back() != 'W');
    EXPECT_TRUE(module.Message(1).empty());
  }
}

// No device is plugged in here.
TEST_F(Form8Test, NoCableGivesTheNotConnectedMessage) {
  F().NewProtocol = false;
  SetSlot(2, Wav("two.wav", Tone(50, 1)));
  W().Button4.UserClick();
  EXPECT_TRUE(WindowIdle());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], F().TxtVoiceModuleNotConnected);
}

// Each fault of the device ends in its message with the window usable again.
struct Fault {
  const char* name;
  bool communicator;
  sim::VoiceFaults faults;
  // Only the communicator's faults add the reconnect text, as the list of cases below shows.
  bool reconnect;  // the message asks to reconnect the device
};

sim::VoiceFaults Silent() {
  sim::VoiceFaults faults;
  faults.silent = true;
  return faults;
}
sim::VoiceFaults ErrorAtBlock(int block) {
  sim::VoiceFaults faults;
  faults.errorAtBlock = block;
  return faults;
}
sim::VoiceFaults PullAfter(size_t bytes) {
  sim::VoiceFaults faults;
  faults.pullAfter = bytes;
  return faults;
}

// Each test of this suite takes one Fault from the list below.
class Form8FaultTest : public Form8Test, public ::testing::WithParamInterface<Fault> {};

TEST_P(Form8FaultTest, EndsInItsMessageAndAnIdleWindow) {
  const Fault& fault = GetParam();
  F().NewProtocol = fault.communicator;
  const std::string data = Tone(200, 7);
  if (fault.communicator) {
    auto& alarm = PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
    alarm.VoiceFault() = fault.faults;
  } else {
    auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
    module.VoiceFault() = fault.faults;
  }
  SetSlot(4, Wav("four.wav", data));
  W().Button8.UserClick();
  ASSERT_TRUE(RunUntilWindowIdle());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], F().MsgRemoteCommError +
                               (fault.reconnect ? F().MsgPleaseReconnectDevice : std::string()));
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Voice message not written");
}

// Each test is named after its Fault's name field.
INSTANTIATE_TEST_SUITE_P(
    Faults, Form8FaultTest,
    ::testing::Values(Fault{"ModuleSilent", false, Silent(), false},
                      Fault{"ModuleGarbledReply", false, ErrorAtBlock(3), false},
                      Fault{"ModuleCablePulled", false, PullAfter(40), false},
                      Fault{"CommunicatorSilent", true, Silent(), true},
                      Fault{"CommunicatorError", true, ErrorAtBlock(2), true},
                      Fault{"CommunicatorCablePulled", true, PullAfter(40), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(Form8Test, OnlyAn8kHz8BitMonoPcmFileIsTakenAndOnlyItsSamplesAreSent) {
  auto& alarm = PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
  F().NewProtocol = true;
  const std::string samples = Tone(200, 6);
  const struct {
    const char* name;
    wav_bytes::Format format;
    const char* why;
  } refused[] = {
      {"16-bit", {1, 1, 8000, 16}, "16-bit samples"},
      {"stereo", {1, 2, 8000, 8}, "2 channels"},
      {"44.1 kHz", {1, 1, 44100, 8}, "44100 Hz"},
      {"A-law", {6, 1, 8000, 8}, "not plain PCM"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    SetSlot(1, Wav("odd.wav", samples));
    // The file that SetSlot has just written is overwritten with the same samples in the refused
    // format.
    wav_bytes::WriteFile(PathIn("odd.wav"), wav_bytes::Wav(samples, c.format));
    const size_t shown = Messages().size();
    W().Button2.UserClick();
    EXPECT_TRUE(WindowIdle());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_NE(Messages().back().find(c.why), std::string::npos) << Messages().back();
    EXPECT_NE(Messages().back().find("8-bit mono WAV at 8 kHz"), std::string::npos);
    // Nothing is sent, and the refusal comes before the side file is created.
    EXPECT_FALSE(std::filesystem::exists(PathIn("odd.TXT")));
    EXPECT_TRUE(alarm.Received().empty());
  }
  // A chunk before the samples is no sound: the message is the samples alone.
  const std::string list = "LIST" + wav_bytes::Le32(10) + std::string("INFOISFT\x02\0", 10);
  wav_bytes::WriteFile(PathIn("tagged.wav"), wav_bytes::Wav(samples, {}, list));
  SetSlot(1, PathIn("tagged.wav"));
  W().Button2.UserClick();
  ASSERT_TRUE(RunUntilWindowIdle());
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Voice message written");
  EXPECT_EQ(alarm.Message(0), samples);
  // The side file holds only the samples as hex digits, ended by "\r\n", and nothing of the "LIST"
  // chunk.
  EXPECT_EQ(ReadFile("tagged.TXT"), HexLine(samples) + "\r\n");
}

}  // namespace
