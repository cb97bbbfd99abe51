/*
 * Forwards every call to one process-wide back end, which is created as the Qt one on first use
 * unless a test has installed another. PlayToEnd opens the file on the default output, then runs a
 * local event loop until the player reports its end or a time limit passes.
 */
#include "platform/audio_player.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "platform/qt_audio_backend.h"

namespace platform::audio {

namespace {

std::unique_ptr<Backend>& Installed() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

Backend& Current() {
  auto& backend = Installed();
  if (!backend) backend = MakeQtBackend();
  return *backend;
}

// The tone files last a few seconds; a file that never reports its end must not hold the
// window for ever.
constexpr int64_t kUnknownLengthWaitMs = 30000;
constexpr int64_t kEndGraceMs = 2000;

}  // namespace

std::vector<std::string> OutputDeviceNames() { return Current().OutputDeviceNames(); }

OpenResult Open(const std::string& path, int deviceIndex) {
  return Current().Open(path, deviceIndex);
}

std::string PlayToEnd(const std::string& path) {
  OpenResult opened = Open(path, -1);
  if (!opened.player) return opened.error;
  Player& player = *opened.player;
  bool finished = false;
  QEventLoop loop;
  player.OnFinished = [&] {
    finished = true;
    loop.quit();
  };
  player.Play();
  // A back end that finishes during Play itself has already called OnFinished, so no loop is
  // entered.
  if (finished) return {};
  const int64_t duration = player.DurationMs();
  // A 3000 ms file waits at most 5000 ms, an unknown length waits 30000 ms, and no wait goes past
  // ten minutes.
  const int64_t limit = duration > 0 ? duration + kEndGraceMs : kUnknownLengthWaitMs;
  QTimer::singleShot(static_cast<int>(std::min<int64_t>(limit, 10 * 60 * 1000)), &loop,
                     [&loop] { loop.quit(); });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!finished) player.Stop();
  player.OnFinished = nullptr;
  return {};
}

std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
  std::unique_ptr<Backend> previous = std::move(Installed());
  Installed() = std::move(backend);
  return previous;
}

}  // namespace platform::audio
