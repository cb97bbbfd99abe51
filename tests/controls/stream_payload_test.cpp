/*
 * Checks how payloads are framed in a byte stream. A compressed payload is cut into blocks of at
 * most kMaxPieceSize source bytes, and each compressed block is written after its own 32-bit
 * length. The total length is reserved before the blocks and filled in afterwards. A plain payload
 * is a length followed by the bytes. Lengths running past the data raise EReadError, and a corrupt
 * block raises ELzrwError.
 */
#include <gtest/gtest.h>

#include "controls/block_compression.h"
#include "controls/stream_payload.h"

using namespace controls;
using Bytes = std::vector<uint8_t>;

namespace {

// Reads a little-endian 32-bit value. The top byte is cast to uint32_t before the shift by 24, so
// the shift cannot overflow int.
int32_t Int32At(const Bytes& data, size_t at) {
  return static_cast<int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 | uint32_t(data[at + 3]) << 24);
}

}  // namespace

TEST(StreamPayload, CompressedPayloadIsCutIntoPiecesWithAPatchedTotal) {
  // Two full pieces plus 4438 bytes, filled with a varying pattern so the data is not uniform.
  Bytes source(2 * kMaxPieceSize + 4438);
  for (size_t k = 0; k < source.size(); ++k) source[k] = static_cast<uint8_t>((k * k) >> 7);
  Bytes stream{0xEE};  // something before: the total is patched where it was reserved
  ByteWriter writer(stream);
  WriteCompressedPayload(writer, source);

  // The total starts at offset 1, after the marker byte, and covers everything after itself:
  // stream size minus 1 marker byte minus 4 length bytes.
  EXPECT_EQ(Int32At(stream, 1), static_cast<int32_t>(stream.size() - 5));
  std::vector<size_t> pieces;
  // Walks the blocks, each one a 4-byte length and then that many compressed bytes, and records
  // each block's decompressed size.
  for (size_t at = 5; at < stream.size();) {
    const int32_t length = Int32At(stream, at);
    pieces.push_back(DecompressBlock({stream.data() + at + 4, size_t(length)}).size());
    at += 4 + length;
  }
  EXPECT_EQ(pieces, (std::vector<size_t>{kMaxPieceSize, kMaxPieceSize, 4438}));

  ByteReader reader(stream);
  // Seek(1) skips the marker byte. Reading must then return the source exactly and consume the
  // stream to its end.
  reader.Seek(1);
  EXPECT_EQ(ReadPayload(reader, true), source);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamPayload, PlainPayloadIsALengthAndTheBytes) {
  Bytes stream;
  ByteWriter writer(stream);
  WritePayload(writer, Bytes{1, 2, 3}, false);
  WritePayload(writer, Bytes{}, true);
  // The plain payload is 3 as a 32-bit little-endian length, then the bytes. The empty compressed
  // payload is a zero total and nothing else.
  EXPECT_EQ(stream, (Bytes{3, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0}));
  ByteReader reader(stream);
  EXPECT_EQ(ReadPayload(reader, false), (Bytes{1, 2, 3}));
  EXPECT_TRUE(ReadPayload(reader, true).empty());
}

TEST(StreamPayload, LengthsBeyondTheDataAreRefused) {
  struct Case {
    Bytes data;
    bool compressed;
  };
  const Case cases[] = {
      {{5, 0, 0, 0, 1, 2}, false},                    // longer than the stream
      {{0xFF, 0xFF, 0xFF, 0xFF}, false},              // negative length
      {{9, 0, 0, 0, 1, 0, 0, 0, 0x80}, true},         // total beyond the stream
      {{7, 0, 0, 0, 9, 0, 0, 0, 0x80, 1, 2}, true},   // a block longer than its payload
      {{6, 0, 0, 0, 1, 0, 0, 0, 0x80, 7}, true},      // a block length cut short
  };
  for (const auto& c : cases) {
    ByteReader reader(c.data);
    EXPECT_THROW(ReadPayload(reader, c.compressed), EReadError);
  }
  const Bytes badBlock{8, 0, 0, 0, 4, 0, 0, 0, 0x40, 0x80, 0x00, 0x00};  // a copy cut short
  ByteReader reader(badBlock);
  EXPECT_THROW(ReadPayload(reader, true), ELzrwError);
}
