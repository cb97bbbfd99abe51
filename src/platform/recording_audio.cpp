/*
 * A scripted audio back end for tests. Open logs each call and returns either the scripted failure
 * or a RecordedPlayer. Every player logs into the same Shared object, which stays alive as long as
 * any player holds it, so a player closed after the backend still has a log to write to. Current
 * tracks the newest player, so the test can drive it through FinishPlaying and SetPosition.
 */
#include "platform/recording_audio.h"

namespace platform::audio {

class RecordedPlayer;

struct RecordingBackend::Shared {
  std::vector<std::string> log;
  RecordedPlayer* current = nullptr;
};

class RecordedPlayer : public Player {
 public:
  RecordedPlayer(std::shared_ptr<RecordingBackend::Shared> shared, int64_t durationMs,
                 bool finishAtOnce)
      : shared_(std::move(shared)), duration_(durationMs), finishAtOnce_(finishAtOnce) {
    shared_->current = this;
  }
  ~RecordedPlayer() override {
    // Only the current player clears the pointer, so closing an older one leaves the newest in
    // place. Closing logs "close" in every case.
    if (shared_->current == this) shared_->current = nullptr;
    shared_->log.push_back("close");
  }

  void Play() override {
    shared_->log.push_back("play");
    // With finishAtOnce, the finish and OnFinished happen inside Play itself, before Play returns.
    if (finishAtOnce_) Finish();
  }
  void Pause() override { shared_->log.push_back("pause"); }
  void Stop() override {
    shared_->log.push_back("stop");
    position_ = 0;
  }
  void SetPositionMs(int64_t ms) override {
    shared_->log.push_back("seek " + std::to_string(ms));
    position_ = ms;
  }
  int64_t PositionMs() const override { return position_; }
  int64_t DurationMs() const override { return duration_; }

  void Finish() {
    // The position is parked at the duration before the listener hears of it, for example 1000
    // with the default script.
    position_ = duration_;
    if (OnFinished) OnFinished();
  }
  void MoveTo(int64_t ms) { position_ = ms; }

 private:
  std::shared_ptr<RecordingBackend::Shared> shared_;
  int64_t duration_;
  bool finishAtOnce_;
  int64_t position_ = 0;
};

RecordingBackend::RecordingBackend() : shared_(std::make_shared<Shared>()) {}
RecordingBackend::~RecordingBackend() = default;

const std::vector<std::string>& RecordingBackend::Log() const { return shared_->log; }

Player* RecordingBackend::Current() const { return shared_->current; }

void RecordingBackend::FinishPlaying() {
  if (shared_->current) shared_->current->Finish();
}

void RecordingBackend::SetPosition(int64_t ms) {
  if (shared_->current) shared_->current->MoveTo(ms);
}

std::vector<std::string> RecordingBackend::OutputDeviceNames() { return deviceNames; }

OpenResult RecordingBackend::Open(const std::string& path, int deviceIndex) {
  shared_->log.push_back("open " + path + " #" + std::to_string(deviceIndex));
  OpenResult result;
  // A scripted failure still leaves the open in the log. No player is made, so Current keeps
  // pointing where it did.
  if (failure != OpenFailure::None) {
    result.failure = failure;
    result.error = failureText;
    return result;
  }
  result.player = std::make_unique<RecordedPlayer>(shared_, durationMs, finishAtOnce);
  return result;
}

}  // namespace platform::audio
