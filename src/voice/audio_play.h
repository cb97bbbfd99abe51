// audio_play.h - the preview player of the voice windows: one player plays one audio file on
// one output device; the window watches GetPosition against Duration and frees the player
// when the preview has ended.
//
// Times are in 100-nanosecond units, as the voice windows count them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::audio {
class Player;
}
namespace ui {
class Form;
}

// A player that could not be made or could not go on. Codes: 1000 no audio stream in the
// file, 1001 the output device is not connected, 1002 the file cannot be read or is a
// damaged WAV file, else the failing result code of the audio system.
class EcbAudioPlayError : public std::runtime_error {
 public:
  EcbAudioPlayError(const std::string& message, uint32_t errorCode)
      : std::runtime_error(message), ErrorCode(errorCode) {}
  uint32_t ErrorCode;
};

// Names of the audio outputs; a player's device index points into this list.
std::vector<std::string> AudioDeviceList();

// Returns for 0 and 1 (success and "false"); raises EcbAudioPlayError for every other code,
// other success codes included: "DirectShow call failed: <code in hex>", a carriage return,
// and the text of the code (`platformText` for a code the player does not know, or
// "Unrecognized error value." when that is empty too).
void CheckDirectShowResult(uint32_t code, const std::string& platformText = {});

class TcbAudioPlay {
 public:
  // Opens the file for the output at DeviceIndex of AudioDeviceList (any other index: the
  // default output). The player is stopped. Raises EcbAudioPlayError.
  TcbAudioPlay(ui::Form* Owner, const std::string& FileName, int DeviceIndex);
  ~TcbAudioPlay();
  TcbAudioPlay(const TcbAudioPlay&) = delete;
  TcbAudioPlay& operator=(const TcbAudioPlay&) = delete;

  void Play();
  void Pause();
  void Stop();
  int64_t GetPosition() const;
  // Flags: 1 (absolute positioning) is the one the player uses; it is taken for any.
  void SetPosition(int64_t position, uint32_t flags);

  ui::Form* Owner() const { return owner_; }
  const std::string& FileName() const { return fileName_; }
  int DeviceIndex() const { return deviceIndex_; }
  // Length of the file; 0 when the audio system cannot tell.
  int64_t Duration() const { return duration_; }
  // 0 stopped, 1 paused, 2 running.
  int State() const { return state_; }

  // Set before Play: the end of the file rewinds and plays on.
  bool Loop = false;
  // Runs after the end of the file has been handled. It must not free the player.
  std::function<void(TcbAudioPlay&)> OnComplete;

 private:
  void StreamEnded();

  ui::Form* owner_;
  std::string fileName_;
  int deviceIndex_;
  std::unique_ptr<platform::audio::Player> player_;
  int64_t duration_ = 0;
  int state_ = 0;
  int64_t stoppedAt_ = 0;  // where a stopped player stands
};
