/*
 * Wraps a platform audio player to preview one file. It converts the player's millisecond times to
 * the 100-nanosecond units the callers count in and turns every failure into EcbAudioPlayError
 * with a code. The constructor checks the file first, then opens it on the chosen or default
 * output, maps each open failure to a code and hooks the end-of-stream notice to StreamEnded.
 * Play, Pause and Stop keep state_ beside the player; while stopped, positions come from
 * stoppedAt_ rather than the player. StreamEnded either rewinds and plays again (Loop) or stops at
 * the duration, then calls OnComplete.
 */
#include "voice/audio_play.h"

#include <cstdio>
#include <map>

#include "platform/atomic_file.h"
#include "platform/audio_player.h"
#include "voice/wav_file.h"
#include "platform/added_texts.h"

namespace {

// Milliseconds to 100-nanosecond units: 1 ms is 10000 units.
constexpr int64_t kUnitsPerMs = 10000;
constexpr uint32_t kNoAudioStream = 1000;
constexpr uint32_t kDeviceNotConnected = 1001;
constexpr uint32_t kFileUnusable = 1002;
// The code raised when opening failed without a more specific reason; it goes through
// CheckDirectShowResult like any result code.
constexpr uint32_t kFailed = 0x80004005;

// Built once on first use; a code found here takes its text from the table rather than from the
// platform.
const std::map<uint32_t, const char*>& ErrorTexts() {
  static const std::map<uint32_t, const char*> texts{
      {0x80004002, "No interface."},
      {0x80004003, "This method tried to access an invalid pointer."},
      {0x80004004, "The update aborted."},
      {0x80040110, "This class cannot be created as part of an aggregate."},
      {0x80040154, "A specified class is not registered in the registration database."},
      {0x80040401,
       "An IMediaStream object could not be removed from an IMultiMediaStream object because "
       "it still contains at least one allocated sample."},
      {0x80040402, "The specified purpose ID can't be used for the call."},
      {0x80040403, "No stream can be found with the specified attributes."},
      {0x80040404, "One or more media streams don't support seeking."},
      {0x80040405, "The stream formats are not compatible."},
      {0x80040406, "This sample already has a pending update."},
      {0x80040407,
       "The object can't accept the call because its initialize function or equivalent has "
       "not been called."},
      {0x80040408, "Source already defined."},
      {0x80040409, "The stream type is not valid for this operation."},
      {0x8004040A, "The IMultiMediaStream object is not in running state."},
      {0x80070057, "One of the parameters is invalid."},
      {0x00040001, "The asynchronous update is pending."},
      {0x00040002, "Sample was not updated after forced completion."},
      {0x00040003, "Reached the end of the stream; the sample wasn't updated."},
  };
  return texts;
}

// A WAV file is checked before the audio system sees it, so a damaged one gets words the
// technician understands (and the decoder never meets a lying chunk size).
void CheckReadable(const std::string& fileName) {
  if (fileName.empty()) throw EcbAudioPlayError(platform::Added().NoFileChosen, kFileUnusable);
  const voice::VoiceFile file = voice::ReadVoiceFile(fileName);
  if (!file.bytes) throw EcbAudioPlayError(file.error, kFileUnusable);
  const std::optional<std::string>& bytes = file.bytes;
  // Only a file that starts with "RIFF" is parsed as WAV here; shorter files and other formats go
  // to the audio system unchecked.
  if (bytes->compare(0, 4, "RIFF") != 0) return;  // other formats are the audio system's
  const voice::WavHeader header = voice::ParseWavHeader(*bytes);
  if (!header.info)
    throw EcbAudioPlayError(
        platform::Fill(platform::Added().PreviewFileRefused, fileName) + "\n" + header.error,
        kFileUnusable);
}

}  // namespace

std::vector<std::string> AudioDeviceList() { return platform::audio::OutputDeviceNames(); }

void CheckDirectShowResult(uint32_t code, const std::string& platformText) {
  // For example, code 5, which is not in the table, gives "DirectShow call failed: 5", a carriage
  // return, then platformText, or "Unrecognized error value." when platformText is empty.
  if (code == 0 || code == 1) return;
  // Sixteen bytes hold the at most eight hex digits of a 32-bit code plus the terminator.
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(code));
  std::string text;
  if (auto it = ErrorTexts().find(code); it != ErrorTexts().end()) {
    text = it->second;
  } else {
    text = platformText.empty() ? "Unrecognized error value." : platformText;
  }
  throw EcbAudioPlayError(std::string("DirectShow call failed: ") + hex + "\r" + text, code);
}

TcbAudioPlay::TcbAudioPlay(ui::Form* Owner, const std::string& FileName, int DeviceIndex)
    : owner_(Owner), fileName_(FileName), deviceIndex_(DeviceIndex) {
  CheckReadable(fileName_);
  const int devices = static_cast<int>(AudioDeviceList().size());
  // An index outside the device list becomes -1, which is what Open gets for the default output.
  const int device = DeviceIndex >= 0 && DeviceIndex < devices ? DeviceIndex : -1;
  platform::audio::OpenResult opened = platform::audio::Open(fileName_, device);
  using platform::audio::OpenFailure;
  switch (opened.failure) {
    case OpenFailure::None: break;
    case OpenFailure::NoAudio:
      throw EcbAudioPlayError("Specified file doesn't have any audio stream.", kNoAudioStream);
    case OpenFailure::DeviceMissing:
      throw EcbAudioPlayError("Selected audio device not connected", kDeviceNotConnected);
    case OpenFailure::Unreadable: throw EcbAudioPlayError(opened.error, kFileUnusable);
    // kFailed is neither 0 nor 1 and is not in the table, so this always raises, with opened.error
    // as the text or the fallback when that is empty.
    case OpenFailure::Failed: CheckDirectShowResult(kFailed, opened.error); break;
  }
  // An open that reports no failure but gives no player raises the same way.
  if (!opened.player) CheckDirectShowResult(kFailed, opened.error);
  player_ = std::move(opened.player);
  duration_ = player_->DurationMs() * kUnitsPerMs;
  // A negative length, which the player gives when it cannot tell, is clamped to 0.
  if (duration_ < 0) duration_ = 0;
  // The callback captures this; the destructor clears it before player_ goes.
  player_->OnFinished = [this] { StreamEnded(); };
}

TcbAudioPlay::~TcbAudioPlay() {
  if (player_) player_->OnFinished = nullptr;
}

void TcbAudioPlay::Play() {
  state_ = 2;
  player_->Play();
}

void TcbAudioPlay::Pause() {
  player_->Pause();
  state_ = 1;
}

void TcbAudioPlay::Stop() {
  // The audio system rewinds a stopped player; the owner still sees where it stopped.
  stoppedAt_ = GetPosition();
  player_->Stop();
  // The position was read while state_ was not 0 yet, so it came from the player rather than from
  // the old stoppedAt_.
  state_ = 0;
}

int64_t TcbAudioPlay::GetPosition() const {
  if (state_ == 0) return stoppedAt_;
  return player_->PositionMs() * kUnitsPerMs;
}

void TcbAudioPlay::SetPosition(int64_t position, uint32_t /*flags*/) {
  // Integer division drops sub-millisecond parts: 25000 units becomes 2 ms.
  player_->SetPositionMs(position / kUnitsPerMs);
  // While stopped, the player is not asked for its position, so stoppedAt_ takes the new one for
  // GetPosition to report.
  if (state_ == 0) stoppedAt_ = position;
}

void TcbAudioPlay::StreamEnded() {
  if (Loop) {
    // Looping pauses, rewinds to 0 and plays again, so state_ ends at 2.
    Pause();
    SetPosition(0, 1);
    Play();
  } else {
    Stop();
    // Stop recorded the player's position, which may already be rewound; setting it to the
    // duration lets a watcher that compares GetPosition with Duration see the end.
    stoppedAt_ = duration_;
  }
  if (OnComplete) OnComplete(*this);
}
