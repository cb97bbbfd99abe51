/*
 * Plays sound files through Qt Multimedia for the audio layer. QtBackend::Open checks that the
 * file is readable and picks an output device, then builds a QtPlayer and has it load the file
 * synchronously. Load spins a local event loop until the status leaves LoadingMedia, an error
 * arrives or the wait runs out, and turns the outcome into an OpenResult. The player is handed out
 * only when the failure is None. Once it plays, the end of the media or an error while playing
 * reaches OnFinished through Finished.
 */
#include "platform/qt_audio_backend.h"
#include "platform/added_texts.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace platform::audio {

namespace {

// Loading a local file takes milliseconds; a back end that never answers gets this long.
constexpr int kLoadWaitMs = 5000;

class QtPlayer : public Player {
 public:
  // output_ is declared before player_, so the player is destroyed first and never outlives the
  // output it plays on. Both connections use player_ as context, so they end with it.
  explicit QtPlayer(const QAudioDevice& device) : output_(device) {
    player_.setAudioOutput(&output_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia) Finished();
                     });
    // The message is kept in error_, which Load also reads when it decides on failure.
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                     [this](QMediaPlayer::Error, const QString& text) {
                       error_ = text.toStdString();
                       // An error while playing ends the sound; whoever waits for the end
                       // must hear of it.
                       if (playing_) Finished();
                     });
  }

  // Waits until the file is loaded or refused; a result without player either way.
  OpenResult Load(const QString& path) {
    // A local loop makes the asynchronous load synchronous for Open. Disconnecting before
    // returning keeps later status changes from reaching the finished loop.
    QEventLoop loop;
    auto connection = QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop,
                                       [&loop](QMediaPlayer::MediaStatus status) {
                                         if (status != QMediaPlayer::LoadingMedia) loop.quit();
                                       });
    auto errors = QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop,
                                   [&loop] { loop.quit(); });
    player_.setSource(QUrl::fromLocalFile(path));
    // setSource may already have settled the status or reported an error before the loop exists.
    // In that case the quitting signal has already come, so only a load that is still pending with
    // no error is waited for.
    if (player_.mediaStatus() == QMediaPlayer::LoadingMedia && error_.empty()) {
      QTimer::singleShot(kLoadWaitMs, &loop, [&loop] { loop.quit(); });
      // Clicks and key presses are not handled during this wait; other events, including the
      // player's signals, are.
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QObject::disconnect(connection);
    QObject::disconnect(errors);

    OpenResult result;
    // Order of checks: an error from either source comes first, then invalid media, then a load
    // still pending after kLoadWaitMs, then a file without audio. A result that passes them all is
    // returned as constructed.
    if (!error_.empty() || player_.error() != QMediaPlayer::NoError) {
      result.failure = OpenFailure::Failed;
      // The text from the error signal is preferred over errorString.
      result.error = error_.empty() ? player_.errorString().toStdString() : error_;
    } else if (player_.mediaStatus() == QMediaPlayer::InvalidMedia) {
      result.failure = OpenFailure::Failed;
      result.error = Added().FileNotPlayable;
    } else if (player_.mediaStatus() == QMediaPlayer::LoadingMedia) {
      result.failure = OpenFailure::Failed;
      result.error = Added().AudioSystemSilent;
    } else if (!player_.hasAudio()) {
      result.failure = OpenFailure::NoAudio;
      result.error = Added().FileHoldsNoAudio;
    }
    return result;
  }

  // playing_ marks that an error now counts as the sound's end. Pause keeps it set; Stop clears
  // it, so a later error reports no finish.
  void Play() override {
    playing_ = true;
    player_.play();
  }
  void Pause() override { player_.pause(); }
  void Stop() override {
    playing_ = false;
    player_.stop();
  }
  void SetPositionMs(int64_t ms) override { player_.setPosition(ms); }
  int64_t PositionMs() const override { return player_.position(); }
  int64_t DurationMs() const override { return player_.duration(); }

 private:
  // playing_ is cleared before calling out, so a second error after the end does not report a
  // second finish.
  void Finished() {
    playing_ = false;
    if (OnFinished) OnFinished();
  }

  QAudioOutput output_;
  QMediaPlayer player_;
  std::string error_;
  bool playing_ = false;
};

class QtBackend : public Backend {
 public:
  std::vector<std::string> OutputDeviceNames() override {
    std::vector<std::string> names;
    for (const QAudioDevice& device : QMediaDevices::audioOutputs())
      names.push_back(device.description().toStdString());
    return names;
  }

  OpenResult Open(const std::string& path, int deviceIndex) override {
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
      OpenResult result;
      result.failure = OpenFailure::Unreadable;
      result.error = Fill(Added().FileCannotBeOpened, path);
      return result;
    }
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // An index outside 0..count-1, such as -1, keeps the default output. A null device means there
    // is nothing to play on.
    if (deviceIndex >= 0 && deviceIndex < outputs.size()) device = outputs[deviceIndex];
    if (device.isNull()) {
      OpenResult result;
      result.failure = OpenFailure::DeviceMissing;
      result.error = Added().NoAudioOutput;
      return result;
    }
    auto player = std::make_unique<QtPlayer>(device);
    OpenResult result = player->Load(file);
    // On failure the player is destroyed here; the result already holds its error text.
    if (result.failure == OpenFailure::None) result.player = std::move(player);
    return result;
  }
};

}  // namespace

std::unique_ptr<Backend> MakeQtBackend() { return std::make_unique<QtBackend>(); }

}  // namespace platform::audio
