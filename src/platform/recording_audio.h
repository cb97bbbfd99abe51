// recording_audio.h - the audio back end of the tests: plays nothing, logs what it was asked
// ("open <path> #<device>", "play", "pause", "stop", "seek <ms>"), answers with scripted
// device names, lengths and failures, and lets the test end the sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_player.h"

namespace platform::audio {

class RecordingBackend : public Backend {
 public:
  RecordingBackend();
  ~RecordingBackend() override;

  // Script: what the next opens answer.
  std::vector<std::string> deviceNames;
  int64_t durationMs = 1000;
  bool finishAtOnce = false;  // a played file ends as soon as it starts
  OpenFailure failure = OpenFailure::None;
  std::string failureText = "scripted failure";

  // Every call made, in order.
  const std::vector<std::string>& Log() const;
  // The newest player still open, null when none.
  Player* Current() const;
  // The current player's sound reaches its end: it stops there and reports it.
  void FinishPlaying();
  // Moves the current player's position (as time passing while it plays would).
  void SetPosition(int64_t ms);

  std::vector<std::string> OutputDeviceNames() override;
  OpenResult Open(const std::string& path, int deviceIndex) override;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform::audio
