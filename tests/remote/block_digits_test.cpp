#include "remote/block_digits.h"

#include <gtest/gtest.h>

namespace {

// The DTMF receiver's digit of each 4-bit value.
constexpr const char* kToneDigits = "D1234567890*#ABC";

std::string Digits(const std::string& block) {
  std::string digits;
  for (unsigned char b : block) digits += {kToneDigits[b >> 4], kToneDigits[b & 15]};
  return digits;
}

}  // namespace

// A block with runs of zero bytes (the first block of the factory image: password 1234, the
// marker 85 last). Without a digit at any position it is refused, even where the shorter string
// would still sum to the checksum: a "D" lost before the marker reads 0x50 there and matches.
TEST(BlockDigits, ExactlyThirtyTwoDtmfDigitsOrNothing) {
  std::string block(16, '\0');
  for (int k = 0; k < 4; ++k) block[static_cast<size_t>(3 + k)] = static_cast<char>(k + 1);
  block[15] = static_cast<char>(85);
  const std::string digits = Digits(block);
  ASSERT_EQ(BlockFromDigits(digits), block);
  EXPECT_EQ(BlockChecksumText(block), "5F");
  for (size_t at = 0; at < digits.size(); ++at) {
    std::string lost = digits;
    lost.erase(at, 1);
    EXPECT_EQ(BlockFromDigits(lost), std::nullopt) << "digit " << at << " lost";
  }
  for (const char* bad : {"x", "d", " ", "\r"}) {
    std::string garbled = digits;
    garbled[0] = bad[0];
    EXPECT_EQ(BlockFromDigits(garbled), std::nullopt) << bad;
  }
  EXPECT_EQ(BlockFromDigits(digits + "D"), std::nullopt);
  EXPECT_EQ(BlockFromDigits(""), std::nullopt);
  EXPECT_EQ(BlockFromDigits(std::string(32, 'C')), std::string(16, '\xFF'));
  EXPECT_EQ(BlockChecksumText(std::string(16, '\xFF')), "F0");
}
