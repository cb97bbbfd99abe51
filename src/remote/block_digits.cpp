/*
 * Turns 32 DTMF digits into the 16 bytes of a block, two digits per byte, and gives the block's
 * byte sum as hex text.
 */
#include "remote/block_digits.h"

#include "link/hex_text.h"
#include "remote/interface_box.h"

std::optional<std::string> BlockFromDigits(std::string_view digits) {
  if (digits.size() != 2 * kBlockBytes) return std::nullopt;
  if (digits.find_first_not_of("D1234567890*#ABC") != std::string_view::npos) return std::nullopt;
  std::string block;
  for (size_t i = 0; i < digits.size(); i += 2)
    block.push_back(static_cast<char>(
        DtmfPairToByte(std::string(1, digits[i]), std::string(1, digits[i + 1]))));
  return block;
}

std::string BlockChecksumText(std::string_view block) {
  int sum = 0;
  for (char c : block) sum += static_cast<unsigned char>(c);
  // Bytes 200 and 100 sum to 300, so the decimal text passed on is "44".
  return DecToHex2(std::to_string(sum % 256));
}
