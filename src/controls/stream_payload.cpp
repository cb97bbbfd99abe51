/*
 * Writes and reads list-item payloads, either as one length-prefixed run of bytes or as a
 * total-prefixed run of separately compressed blocks. Each reader undoes its writer only when both
 * sides pass the same compressed flag.
 */
#include "controls/stream_payload.h"

#include <algorithm>

#include "controls/block_compression.h"

namespace controls {

void WriteCompressedPayload(ByteWriter& stream, std::span<const uint8_t> source) {
  const size_t totalAt = stream.Position();
  stream.Int32(0);  // reserved, patched when the blocks are written
  for (size_t at = 0; at < source.size(); at += kMaxPieceSize) {
    const auto block = CompressBlock(source.subspan(at, std::min(kMaxPieceSize, source.size() - at)));
    stream.Int32(static_cast<int32_t>(block.size()));
    stream.Bytes(block);
  }
  // The patched total counts everything after its own four bytes. Two blocks coding to 10 and 7
  // bytes give 4 + 10 + 4 + 7 = 25; an empty source writes 0 and no blocks.
  stream.PatchInt32(totalAt, static_cast<int32_t>(stream.Position() - totalAt - 4));
}

std::vector<uint8_t> ReadCompressedPayload(ByteReader& stream) {
  ByteReader blocks(stream.Bytes(stream.Count()));
  std::vector<uint8_t> data;
  while (!blocks.AtEnd()) {
    // Blocks are decoded in the order they were written and appended, so the result is the source
    // pieces joined back together.
    const auto piece = DecompressBlock(blocks.Bytes(blocks.Count()));
    data.insert(data.end(), piece.begin(), piece.end());
  }
  return data;
}

void WritePayload(ByteWriter& stream, std::span<const uint8_t> data, bool compressed) {
  if (compressed) {
    WriteCompressedPayload(stream, data);
    return;
  }
  stream.Int32(static_cast<int32_t>(data.size()));
  stream.Bytes(data);
}

std::vector<uint8_t> ReadPayload(ByteReader& stream, bool compressed) {
  if (compressed) return ReadCompressedPayload(stream);
  const auto bytes = stream.Bytes(stream.Count());
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace controls
