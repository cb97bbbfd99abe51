// block_compression.h - the small LZ77-family block coder of the list payloads: a three-byte
// hash into a 4096-entry table, a 4096-byte window, 16-item control words and a run code.
//
// Block: byte 0 is 64 (compressed) or 128 (stored, the input follows as it is). A compressed
// block carries a control word (high byte first) before every 16 items; each bit, most
// significant first, tells a literal (0: one byte) from a code (1): two bytes b0 b1 copy
// (b1 & 15) + 3 bytes from b0 * 16 + (b1 >> 4) back, or, with that distance 0, four bytes
// 0 hi lo v repeat v (hi * 256 + lo) + 16 times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace controls {

// Every fault of the block coder, above all a block that does not decode.
class ELzrwError : public std::runtime_error {
 public:
  ELzrwError() : std::runtime_error("LZRW Error!") {}
};

constexpr uint8_t kBlockCompressed = 64, kBlockStored = 128;
// The payload writers cut their source into pieces of at most this many bytes.
constexpr size_t kMaxPieceSize = 32781;

// The block for source (fewer than 65536 bytes, else ELzrwError); when coding would not make it
// shorter than the source it comes back stored, source.size() + 1 bytes.
std::vector<uint8_t> CompressBlock(std::span<const uint8_t> source);

// The bytes a block stands for. A block that is malformed, reaches back before its own output or
// would give more than capacity bytes raises ELzrwError; a compressed block of 3 bytes or less
// gives nothing.
std::vector<uint8_t> DecompressBlock(std::span<const uint8_t> block, size_t capacity = kMaxPieceSize);

}  // namespace controls
