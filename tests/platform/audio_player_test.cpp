#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_player.h"
#include "platform/recording_audio.h"

namespace {

// The Qt Multimedia back end refuses a missing file before the audio system sees it, so the
// answer does not depend on the machine's sound set-up.
TEST(AudioPlayer, QtBackEndRefusesAMissingFile) {
  auto previous = platform::audio::InstallBackend(nullptr);
  QTemporaryDir dir;
  const std::string path = dir.filePath("none.wav").toStdString();
  const platform::audio::OpenResult result = platform::audio::Open(path, -1);
  EXPECT_EQ(result.player, nullptr);
  EXPECT_EQ(result.failure, platform::audio::OpenFailure::Unreadable);
  EXPECT_NE(result.error.find(path), std::string::npos);
  EXPECT_EQ(platform::audio::PlayToEnd(path), result.error);
  platform::audio::InstallBackend(std::move(previous));
}

TEST(AudioPlayer, PlayToEndStopsASoundThatNeverEnds) {
  auto backend = std::make_unique<platform::audio::RecordingBackend>();
  auto* audio = backend.get();
  audio->durationMs = 10;  // waits 10 ms plus the grace for the end
  auto previous = platform::audio::InstallBackend(std::move(backend));
  EXPECT_EQ(platform::audio::PlayToEnd("/tones/Tick.WAV"), "");
  EXPECT_EQ(audio->Log(), (std::vector<std::string>{"open /tones/Tick.WAV #-1", "play", "stop",
                                                     "close"}));
  platform::audio::InstallBackend(std::move(previous));
}

}  // namespace
