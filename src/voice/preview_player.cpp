/*
 * Keeps one process-wide preview back end and sends every player creation and device listing
 * through it. The default back end wraps TcbAudioPlay and AudioDeviceList. InstallPreviewBackend
 * swaps in another one and hands back the old, so a caller can restore it.
 */
#include "voice/preview_player.h"

#include <utility>

#include "voice/audio_play.h"

namespace voice {
namespace {

class AudioPlayPreview : public PreviewPlayer {
 public:
  AudioPlayPreview(ui::Form& owner, const std::string& fileName, int deviceIndex)
      : player_(&owner, fileName, deviceIndex) {}
  void Play() override { player_.Play(); }
  int64_t GetPosition() override { return player_.GetPosition(); }
  int64_t Duration() const override { return player_.Duration(); }

 private:
  TcbAudioPlay player_;
};

PreviewBackend& Current() {
  // A function-local static is built on the first call, so the default exists before any install,
  // and the swap and the lookups share one object.
  static PreviewBackend backend{
      [](ui::Form& owner, const std::string& fileName, int deviceIndex) {
        return std::unique_ptr<PreviewPlayer>(
            std::make_unique<AudioPlayPreview>(owner, fileName, deviceIndex));
      },
      [] { return AudioDeviceList(); }};
  return backend;
}

}  // namespace

PreviewBackend InstallPreviewBackend(PreviewBackend backend) {
  // std::exchange moves the new back end in and returns the previous one by value.
  return std::exchange(Current(), std::move(backend));
}

std::unique_ptr<PreviewPlayer> CreatePreviewPlayer(ui::Form& owner, const std::string& fileName,
                                                   int deviceIndex) {
  // A back end installed with an empty create gives null here, since calling an empty
  // std::function would throw bad_function_call.
  if (!Current().create) return nullptr;
  return Current().create(owner, fileName, deviceIndex);
}

std::vector<std::string> PreviewDeviceNames() {
  if (!Current().deviceNames) return {};
  return Current().deviceNames();
}

}  // namespace voice
