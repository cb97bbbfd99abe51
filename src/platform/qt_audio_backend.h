// qt_audio_backend.h - the audio back end over Qt Multimedia (QMediaPlayer + QAudioOutput).
#pragma once

#include <memory>

#include "platform/audio_player.h"

namespace platform::audio {

std::unique_ptr<Backend> MakeQtBackend();

}  // namespace platform::audio
