/*
 * Converts between a byte value, its canonical decimal text and its two upper-case hex digits,
 * using fixed fallbacks instead of errors. The converters share HexOf and HexDigitValue, so only
 * upper-case digits are produced or accepted.
 */
#include "link/hex_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string HexOf(int value) {
  // Only the low eight bits count: 255 gives "FF" and 10 gives "0A".
  return {kHexDigits[(value >> 4) & 0xF], kHexDigits[value & 0xF]};
}

// Value of one upper-case hex digit, -1 for any other character.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int DecimalTextToByte(std::string_view decimalText) {
  if (decimalText.empty() || decimalText.size() > 3) return -1;
  // A leading zero is refused: "07" gives -1, while "0" gives 0.
  if (decimalText.size() > 1 && decimalText[0] == '0') return -1;
  int value = 0;
  for (char c : decimalText) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  // Three digits can reach 999, so "256" gives -1.
  return value <= 255 ? value : -1;
}

std::string CharToDecimalText(std::string_view text) {
  if (text.size() != 1) return {};
  // The unsigned char cast keeps codes above 127 in 128..255 instead of negative.
  return std::to_string(static_cast<unsigned char>(text[0]));
}

std::string DecToHex2(std::string_view decimalText) {
  const int value = DecimalTextToByte(decimalText);
  return value < 0 ? std::string() : HexOf(value);
}

std::string CharToHex2(std::string_view text) {
  if (text.size() != 1) return {};
  return HexOf(static_cast<unsigned char>(text[0]));
}

uint8_t HexToByte(std::string_view hexText) {
  // A wrong length or any lower-case or other character gives 127, so "ff" gives 127.
  if (hexText.size() != 2) return 127;
  const int high = HexDigitValue(hexText[0]);
  const int low = HexDigitValue(hexText[1]);
  if (high < 0 || low < 0) return 127;
  return static_cast<uint8_t>(high * 16 + low);
}

uint8_t HexDigitsToByte(std::string_view highDigit, std::string_view lowDigit) {
  auto digit = [](std::string_view text) {
    const int value = text.size() == 1 ? HexDigitValue(text[0]) : -1;
    // A bad digit counts as 0, so ("A", "x") gives 160.
    return value < 0 ? 0 : value;
  };
  return static_cast<uint8_t>(digit(highDigit) * 16 + digit(lowDigit));
}
