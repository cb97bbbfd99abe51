/*
 * Tests the preview player against a recording audio back end, which each test installs in place
 * of the current one and then puts back. The player reports its state as a number: 0 when stopped,
 * 2 while playing. Positions and lengths are in 100 ns units. The back end keeps a log of each
 * open, play, pause, seek and stop, with the device index after "#", so the tests compare whole
 * call sequences. Failures come as exceptions whose text and code are checked against tables.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_audio.h"
#include "support/wav_bytes.h"
#include "voice/audio_play.h"

using namespace wav_bytes;

namespace {

// A preview on the recording back end, with an 8 kHz file beside it.
class AudioPlay : public ::testing::Test {
 protected:
  // The back end must be installed before any player is made; ownership moves into the installed
  // slot and audio_ keeps only a raw pointer for steering it.
  AudioPlay() {
    auto backend = std::make_unique<platform::audio::RecordingBackend>();
    audio_ = backend.get();
    audio_->deviceNames = {"Speakers", "Headphones"};
    previous_ = platform::audio::InstallBackend(std::move(backend));
    // 8000 bytes of mid-level 8-bit samples: one second at 8 kHz, which is the Duration checked
    // below.
    WriteFile(path_, Wav(std::string(8000, '\x80')));
  }
  // Putting the earlier back end back keeps this fixture's recording back end out of later tests.
  ~AudioPlay() override { platform::audio::InstallBackend(std::move(previous_)); }

  std::string Path(const char* name) { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
  // dir_ is declared before this member, so it is built first and Path can use it.
  std::string path_ = Path("hello.wav");
  platform::audio::RecordingBackend* audio_;
  std::unique_ptr<platform::audio::Backend> previous_;
};

TEST_F(AudioPlay, PlaysToTheEndThenStopsAndReports) {
  TcbAudioPlay player(nullptr, path_, 1);
  int completed = 0;
  player.OnComplete = [&](TcbAudioPlay& p) {
    ++completed;
    EXPECT_EQ(p.State(), 0);  // stopped before the owner hears of it
  };
  EXPECT_EQ(player.State(), 0);
  EXPECT_EQ(player.Duration(), 10'000'000);  // one second in 100 ns units
  player.Play();
  EXPECT_EQ(player.State(), 2);
  // Positions are set in milliseconds: 400 ms times 10,000 gives 4,000,000 in 100 ns units.
  audio_->SetPosition(400);
  EXPECT_EQ(player.GetPosition(), 4'000'000);
  EXPECT_LT(player.GetPosition(), player.Duration());  // the window's timer waits on

  audio_->FinishPlaying();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player.State(), 0);
  // The back end rewinds a stopped player; the window must still see the end reached.
  EXPECT_GE(player.GetPosition(), player.Duration());
  EXPECT_EQ(audio_->Log(), (std::vector<std::string>{"open " + path_ + " #1", "play", "stop"}));
}

TEST_F(AudioPlay, LoopRewindsAndPlaysOn) {
  // In loop mode the end is reported while the player keeps playing: pause, seek to 0, play again.
  TcbAudioPlay player(nullptr, path_, 0);
  player.Loop = true;
  int completed = 0;
  player.OnComplete = [&](TcbAudioPlay& p) {
    ++completed;
    EXPECT_EQ(p.State(), 2);
  };
  player.Play();
  audio_->FinishPlaying();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player.State(), 2);
  EXPECT_EQ(audio_->Log(), (std::vector<std::string>{"open " + path_ + " #0", "play", "pause",
                                                      "seek 0", "play"}));
}

TEST_F(AudioPlay, DeviceIndexOutsideTheListMeansTheDefaultOutput) {
  // None of -1, 2 or 99 is an index into the two device names, so each player opens on -1 while
  // DeviceIndex still returns the number it was given.
  for (int index : {-1, 2, 99}) {
    TcbAudioPlay player(nullptr, path_, index);
    EXPECT_EQ(player.DeviceIndex(), index);
  }
  // Each player leaves two log entries, so the opens are at every second position.
  EXPECT_EQ(audio_->Log()[0], "open " + path_ + " #-1");
  EXPECT_EQ(audio_->Log()[2], "open " + path_ + " #-1");
  EXPECT_EQ(audio_->Log()[4], "open " + path_ + " #-1");
  EXPECT_EQ(AudioDeviceList(), (std::vector<std::string>{"Speakers", "Headphones"}));
}

TEST_F(AudioPlay, StopEndsThePreviewWhereItStood) {
  TcbAudioPlay player(nullptr, path_, 0);
  player.Play();
  audio_->SetPosition(250);
  player.Stop();
  EXPECT_EQ(player.State(), 0);
  EXPECT_EQ(player.GetPosition(), 2'500'000);
}

TEST_F(AudioPlay, UnknownLengthEndsThePreviewAtOnce) {
  // A length of 0 counts as reached at once, so a window polling GetPosition against Duration ends
  // the preview.
  audio_->durationMs = 0;
  TcbAudioPlay player(nullptr, path_, 0);
  player.Play();
  EXPECT_GE(player.GetPosition(), player.Duration());
}

struct ErrorCase {
  const char* name;
  platform::audio::OpenFailure failure;
  const char* file;  // null: the good file
  std::string fileBytes;
  // A leading "*" means the rest only has to appear somewhere in the error text.
  std::string message;  // exact, or the part after "*"
  uint32_t code;
};

TEST_F(AudioPlay, ErrorsTable) {
  using platform::audio::OpenFailure;
  // This text follows the "\r" only in the Failed case, after the code in hex.
  audio_->failureText = "Unsupported media format";
  const ErrorCase cases[] = {
      {"no audio stream", OpenFailure::NoAudio, nullptr, "",
       "Specified file doesn't have any audio stream.", 1000},
      {"device gone", OpenFailure::DeviceMissing, nullptr, "",
       "Selected audio device not connected", 1001},
      {"audio system refuses", OpenFailure::Failed, nullptr, "",
       "DirectShow call failed: 80004005\rUnsupported media format", 0x80004005},
      {"missing file", OpenFailure::None, "missing.wav", "", "*can not be opened.", 1002},
      {"damaged WAV", OpenFailure::None, "cut.wav", Wav("abc", {}, {}, 70000),
       "*ends before its last sample", 1002},
      {"garbage after RIFF", OpenFailure::None, "junk.wav", "RIFF\x01\x02", "*not a WAV file",
       1002},
  };
  for (const ErrorCase& c : cases) {
    audio_->failure = c.failure;
    std::string file = path_;
    // A named file is placed in the temporary directory; empty bytes write nothing, so
    // "missing.wav" never exists.
    if (c.file) {
      file = Path(c.file);
      if (!c.fileBytes.empty()) WriteFile(file, c.fileBytes);
    }
    try {
      TcbAudioPlay player(nullptr, file, 0);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EcbAudioPlayError& e) {
      if (c.message[0] == '*') {
        EXPECT_NE(std::string(e.what()).find(c.message.substr(1)), std::string::npos)
            << c.name << ": " << e.what();
      } else {
        EXPECT_EQ(e.what(), c.message) << c.name;
      }
      EXPECT_EQ(e.ErrorCode, c.code) << c.name;
    }
  }
  EXPECT_EQ(audio_->Current(), nullptr);  // nothing of a failed player stays open
}

// 0 and 1 pass. Every other code raises: hex without leading zeros, "\r", then the known text for
// the code, which wins over any platform text. An unknown code takes the platform text if there is
// one, and otherwise "Unrecognized error value.".
TEST(CheckDirectShowResult, PassesSuccessAndFalseRaisesEveryOtherCode) {
  EXPECT_NO_THROW(CheckDirectShowResult(0));
  EXPECT_NO_THROW(CheckDirectShowResult(1));
  struct Case { uint32_t code; std::string platformText; std::string message; };
  const Case cases[] = {
      {0x00040001, "", "DirectShow call failed: 40001\rThe asynchronous update is pending."},
      {0x80070057, "ignored", "DirectShow call failed: 80070057\rOne of the parameters is invalid."},
      {0x8004040A, "", "DirectShow call failed: 8004040A\rThe IMultiMediaStream object is not in running state."},
      {0x80001234, "Device busy", "DirectShow call failed: 80001234\rDevice busy"},
      {0x80001234, "", "DirectShow call failed: 80001234\rUnrecognized error value."},
  };
  for (const Case& c : cases) {
    try {
      CheckDirectShowResult(c.code, c.platformText);
      ADD_FAILURE() << std::hex << c.code;
    } catch (const EcbAudioPlayError& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.ErrorCode, c.code);
    }
  }
}

}  // namespace
