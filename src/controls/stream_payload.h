// stream_payload.h - how list items carry their data in a stream.
//
// Plain payload: a 4-byte length, then the bytes. Compressed payload: a 4-byte total of what
// follows, then blocks, each a 4-byte length and a block of CompressBlock; the source is cut
// into pieces of at most kMaxPieceSize bytes, each coded by itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "controls/byte_stream.h"

namespace controls {

void WriteCompressedPayload(ByteWriter& stream, std::span<const uint8_t> source);
// Raises EReadError for a payload longer than the stream and ELzrwError for a bad block.
std::vector<uint8_t> ReadCompressedPayload(ByteReader& stream);

void WritePayload(ByteWriter& stream, std::span<const uint8_t> data, bool compressed);
std::vector<uint8_t> ReadPayload(ByteReader& stream, bool compressed);

}  // namespace controls
