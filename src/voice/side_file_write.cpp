#include "voice/side_file_write.h"

#include "platform/atomic_file.h"

namespace voice {

SideFileWrite::~SideFileWrite() { Collect(); }

void SideFileWrite::Start(std::string path, std::string bytes) {
  Collect();
  path_ = path;
  pending_ = std::async(std::launch::async, [path = std::move(path), bytes = std::move(bytes)] {
    return platform::WriteFileAtomically(path, bytes);
  });
}

std::optional<bool> SideFileWrite::Collect() {
  if (!pending_.valid()) return std::nullopt;
  return pending_.get();
}

}  // namespace voice
