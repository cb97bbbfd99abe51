/*
 * Checks CompressBlock and DecompressBlock against exact blocks for hand-built inputs. It also
 * round-trips seeded random and patterned data up to kMaxPieceSize. Input that gains nothing must
 * come back in the stored form, and oversize input or malformed blocks must raise ELzrwError. The
 * small Bytes builders keep inputs and expected blocks readable, and Random is seeded so every run
 * sees the same bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "controls/block_compression.h"

using namespace controls;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Repeat(const std::string& piece, int times) {
  Bytes out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), piece.begin(), piece.end());
  return out;
}
Bytes Same(size_t count, uint8_t v) { return Bytes(count, v); }
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes Pairs(uint8_t hi, uint8_t lo, int times) {
  Bytes out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), {hi, lo});
  return out;
}
// The fixed seed keeps inputs identical across runs; each byte is the low 8 bits of one draw.
Bytes Random(size_t count, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes out(count);
  for (auto& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

}  // namespace

// Each path of the coder with its block worked out by hand from the block format.
TEST(BlockCompression, FixedBlocksForEachPathAndTheirDecoding) {
  struct Case {
    const char* name;
    Bytes input, block;
  };
  // The expected blocks pin the exact output, so any change in the items the coder chooses fails
  // here and not only in round trips.
  const Case cases[] = {
      {"a long run is one run item", Same(100, 0x41), {0x40, 0x80, 0x00, 0x00, 0x00, 0x54, 0x41}},
      {"exactly 16 equal bytes are the shortest run", Same(16, 7), {0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 0x07}},
      // Below a run: a literal, then a copy of 14 from one byte back that overlaps itself.
      {"15 equal bytes", Same(15, 7), {0x40, 0x40, 0x00, 0x07, 0x00, 0x1B}},
      {"a short repeated pattern", Repeat("abc", 4), {0x40, 0x10, 0x00, 'a', 'b', 'c', 0x00, 0x36}},
      {"too short to gain comes back stored", Bytes{'a', 'b'}, {0x80, 'a', 'b'}},
      {"a run longer than the cap is cut at 4095", Same(5000, 7),
       {0x40, 0xC0, 0x00, 0x00, 0x0F, 0xEF, 0x07, 0x00, 0x03, 0x79, 0x07}},
      // 4 literals and 22 copies of 18: distance 4, then 20, then 36 as the table entries move on;
      // the second control word holds the last 10 codes, shifted to the top.
      {"a pattern spanning two control words", Repeat("abcd", 100),
       Cat({{0x40, 0x0F, 0xFF, 'a', 'b', 'c', 'd', 0x00, 0x4F, 0x01, 0x4F}, Pairs(0x02, 0x4F, 10), {0xFF, 0xC0},
            Pairs(0x02, 0x4F, 10)})},
  };
  for (const auto& c : cases) {
    // Both directions are checked: the encoding must match byte for byte, and decoding the fixed
    // block must give the input back.
    EXPECT_EQ(CompressBlock(c.input), c.block) << c.name;
    EXPECT_EQ(DecompressBlock(c.block), c.input) << c.name;
  }
}

TEST(BlockCompression, RandomDataComesBackStored) {
  const Bytes input = Random(1000, 5);
  const Bytes block = CompressBlock(input);
  // Random bytes offer no matches, so the block is the kBlockStored flag followed by the input
  // verbatim, exactly one byte longer.
  ASSERT_EQ(block.size(), input.size() + 1);
  EXPECT_EQ(block[0], kBlockStored);
  EXPECT_TRUE(std::equal(input.begin(), input.end(), block.begin() + 1));
  // Even empty input yields the one-byte flag.
  EXPECT_EQ(CompressBlock({}), Bytes{kBlockStored});
}

TEST(BlockCompression, RoundTripsRandomAndRepetitiveData) {
  // Lengths run from a single byte up to the largest piece the coder accepts.
  for (size_t length : {size_t{1}, size_t{3}, size_t{16}, size_t{4096}, kMaxPieceSize}) {
    Bytes repetitive(length);
    // The first 40 of every 120 bytes are 9, and the rest cycle through k%7*13, which gives both
    // long runs and short repeats.
    for (size_t k = 0; k < length; ++k) repetitive[k] = (k / 40) % 3 == 0 ? 9 : static_cast<uint8_t>(k % 7 * 13);
    for (const Bytes& input : {Random(length, static_cast<unsigned>(length)), repetitive}) {
      const Bytes block = CompressBlock(input);
      // The block is never more than one byte over the input, the size of the stored form.
      EXPECT_LE(block.size(), length + 1);
      EXPECT_EQ(DecompressBlock(block), input) << length;
    }
  }
  // 65536 bytes is more than the coder accepts for one piece.
  EXPECT_THROW(CompressBlock(Bytes(65536)), ELzrwError);
}

TEST(BlockCompression, MalformedBlocksAreRefused) {
  struct Case {
    const char* name;
    Bytes block;
    // The most output the decoder may write; the small values make an otherwise well-formed item
    // overflow the destination.
    size_t capacity;
  };
  const Case cases[] = {
      {"no flag byte", {}, 100},
      {"unknown flag", {0x41, 0x00, 0x00, 0x61}, 100},
      {"copy from before the output", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}, 100},
      {"copy with nothing written yet", {0x40, 0x80, 0x00, 0x00, 0x10}, 100},
      {"copy cut short", {0x40, 0x80, 0x00, 0x00}, 100},
      {"run cut short", {0x40, 0x80, 0x00, 0x00, 0x00, 0x05}, 100},
      {"run past the destination", {0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 0x07}, 100},
      {"copy past the destination", {0x40, 0x40, 0x00, 'a', 0x00, 0x1F}, 5},
      {"literal past the destination", {0x40, 0x00, 0x00, 'a', 'b', 'c'}, 2},
      {"stored past the destination", {0x80, 1, 2, 3}, 2},
      {"next control word cut short", Cat({{0x40, 0x00, 0x00}, Same(16, 'x'), {0x00}}), 100},
  };
  for (const auto& c : cases) EXPECT_THROW(DecompressBlock(c.block, c.capacity), ELzrwError) << c.name;
  try {
    DecompressBlock(Bytes{0x33});
  } catch (const ELzrwError& e) {
    // The error carries this fixed message whatever the fault.
    EXPECT_STREQ(e.what(), "LZRW Error!");
  }
  // A compressed block of 3 bytes or less stands for nothing.
  EXPECT_TRUE(DecompressBlock(Bytes{0x40, 0x00, 0x00}).empty());
  // The flag byte alone also decodes to nothing.
  EXPECT_TRUE(DecompressBlock(Bytes{0x40}).empty());
}
