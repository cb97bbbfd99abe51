#include "voice/preview_player.h"

#include <utility>

namespace voice {
namespace {

PreviewBackend& Current() {
  static PreviewBackend backend;
  return backend;
}

}  // namespace

PreviewBackend InstallPreviewBackend(PreviewBackend backend) {
  return std::exchange(Current(), std::move(backend));
}

std::unique_ptr<PreviewPlayer> CreatePreviewPlayer(ui::Form& owner, const std::string& fileName,
                                                   int deviceIndex) {
  if (!Current().create) return nullptr;
  return Current().create(owner, fileName, deviceIndex);
}

std::vector<std::string> PreviewDeviceNames() {
  if (!Current().deviceNames) return {};
  return Current().deviceNames();
}

}  // namespace voice
