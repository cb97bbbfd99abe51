#include "platform/receive_buffer.h"

#include <algorithm>

namespace platform::d2xx {
namespace {
constexpr int kChunk = 4096;
// A chip sending without pause could keep us here for ever; a few chunks per call are plenty.
constexpr int kMaxChunksPerFill = 16;
}  // namespace

ReceiveBuffer::ReceiveBuffer(Source source) : source_(std::move(source)) {}

bool ReceiveBuffer::Fill() {
  uint8_t chunk[kChunk];
  for (int i = 0; i < kMaxChunksPerFill; ++i) {
    int got = source_(chunk, kChunk);
    if (got < 0) return false;
    bytes_.insert(bytes_.end(), chunk, chunk + std::min(got, kChunk));
    if (got < kChunk) break;
  }
  return true;
}

size_t ReceiveBuffer::Take(uint8_t* out, size_t max) {
  size_t n = std::min(max, bytes_.size());
  std::copy_n(bytes_.begin(), n, out);
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(n));
  return n;
}

}  // namespace platform::d2xx
