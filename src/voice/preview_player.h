// preview_player.h - what the voice windows need of the preview player: create one for a file
// on an output device, play it, and watch its position reach its duration.
//
// By default the player is TcbAudioPlay; tests install their own back end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace voice {

class PreviewPlayer {
 public:
  virtual ~PreviewPlayer() = default;
  virtual void Play() = 0;
  virtual int64_t GetPosition() = 0;
  // 0 when the file's length cannot be told.
  virtual int64_t Duration() const = 0;
};

struct PreviewBackend {
  // Creates a stopped player for `fileName` on device `deviceIndex`; throws with a readable
  // text when the file cannot be played.
  std::function<std::unique_ptr<PreviewPlayer>(ui::Form& owner, const std::string& fileName,
                                               int deviceIndex)>
      create;
  // The audio output device names, in the player's order.
  std::function<std::vector<std::string>()> deviceNames;
};

// Replaces the back end; returns the one it replaced.
PreviewBackend InstallPreviewBackend(PreviewBackend backend);
// A player, or null when no back end is installed.
std::unique_ptr<PreviewPlayer> CreatePreviewPlayer(ui::Form& owner, const std::string& fileName,
                                                   int deviceIndex);
std::vector<std::string> PreviewDeviceNames();

}  // namespace voice
