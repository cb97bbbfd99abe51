// firmware_blocks.h - the HEX text of the communicator family as ten-byte firmware blocks:
// word address (low, high) and eight data bytes, 0xFF where the record has none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The block table holds at most this many blocks (end block included).
inline constexpr int kMaxFirmwareBlocks = 4200;

enum class BlockConversion { Ok, BadChecksum, UnexpectedEnd, TooManyBlocks };

struct FirmwareBlockTable {
  BlockConversion result = BlockConversion::Ok;
  std::vector<std::string> blocks;  // each ten bytes; blocks[0] is block 1
};

// The end block: "U", 0xFF and eight bytes 0xFF.
std::string FirmwareEndBlock();

// Converts the data records of `hexText`. The first four program words are never uploaded;
// a record past the device's end limit (chosen by the first digit of `versionText`) stores
// the end block and stops. Any corrupt record, or a text that ends without an end-of-file
// record or the end limit, gives an error and no blocks.
FirmwareBlockTable HexTextToFirmwareBlocks(std::string_view hexText, std::string_view versionText);
