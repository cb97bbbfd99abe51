// hex_text.h - bytes travel to the device and into files as two upper-case hex digits, and
// are parsed from their decimal text. These are exact look-ups of the one canonical form of
// each of the 256 values: anything else gets a fixed result and never an error.
// A text holds one byte per char.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One-character text -> its code as decimal text "0".."255"; anything else -> "".
std::string CharToDecimalText(std::string_view text);
// "0".."255" (no sign, blanks or leading zeros) -> "00".."FF"; anything else -> "".
std::string DecToHex2(std::string_view decimalText);
// One-character text -> the hex text of its code, "00".."FF"; anything else -> "".
std::string CharToHex2(std::string_view text);
// "00".."FF" (upper case only) -> value; anything else -> 127.
uint8_t HexToByte(std::string_view hexText);
// Two one-character hex digits "0".."9", "A".."F" -> high * 16 + low. A digit text that is
// not exactly one such character counts as 0 (the Intel HEX reader checks its digits first).
uint8_t HexDigitsToByte(std::string_view highDigit, std::string_view lowDigit);

// The value of a canonical decimal text "0".."255"; -1 for anything else.
int DecimalTextToByte(std::string_view decimalText);
