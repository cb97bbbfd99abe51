// audio_player.h - playing one audio file on one output device.
//
// The real back end is Qt Multimedia; the recording back end of the tests (audio_recorder.h)
// plays nothing and keeps a log of what was asked. All program code goes through the free
// functions below, like the dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

// One opened file. Made by Open; everything runs on the GUI thread.
class Player {
 public:
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Stops and goes back to the start.
  virtual void Stop() = 0;
  virtual void SetPositionMs(int64_t ms) = 0;
  virtual int64_t PositionMs() const = 0;
  // Length of the file; 0 when the back end cannot tell.
  virtual int64_t DurationMs() const = 0;

  // Runs once each time the file has played to its end (or playing broke off), after the
  // player has stopped.
  std::function<void()> OnFinished;

 protected:
  Player() = default;
};

enum class OpenFailure {
  None,
  Unreadable,       // missing file, no access
  NoAudio,          // the file holds no audio stream
  DeviceMissing,    // the chosen output device is gone
  Failed,           // the back end could not open it (unknown format, ...)
};

struct OpenResult {
  std::unique_ptr<Player> player;  // null on failure
  OpenFailure failure = OpenFailure::None;
  std::string error;  // the back end's own words on a failure
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Friendly names of the audio outputs, in the desktop's order.
  virtual std::vector<std::string> OutputDeviceNames() = 0;
  // Opens `path` for the output of that index in OutputDeviceNames; an index out of range
  // means the desktop's default output.
  virtual OpenResult Open(const std::string& path, int deviceIndex) = 0;
};

std::vector<std::string> OutputDeviceNames();
OpenResult Open(const std::string& path, int deviceIndex);

// Plays the file on the default output and returns when it has ended (or after the longest
// wait a short sound can need). Window messages other than user input keep being handled;
// clicks made meanwhile are handled afterwards. Returns an error text, empty on success.
std::string PlayToEnd(const std::string& path);

// Installs a back end (nullptr restores Qt Multimedia); returns the one it replaced.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);

}  // namespace platform::audio
