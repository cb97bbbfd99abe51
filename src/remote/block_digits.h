// block_digits.h - one block of the communicator's image as the interface box hears it: 16
// bytes as 32 DTMF digits, high nibble first, checked by the sum of its bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kBlockBytes = 16;

// The block's bytes, or none unless `digits` is exactly 32 DTMF digits. A lost or misheard
// tone must not count as 0: a short run of "D" would still match the checksum.
std::optional<std::string> BlockFromDigits(std::string_view digits);

// The sum of the bytes mod 256 as two upper-case hex characters, as the program compares it
// with the communicator's checksum.
std::string BlockChecksumText(std::string_view block);
