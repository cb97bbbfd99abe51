// intel_hex_record.h - one Intel HEX record read strictly from the text: every character a hex
// digit, the record complete within the text, its checksum adding up. Both HEX readers build
// on it, so no corrupt file gets further than this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct HexRecord {
  uint8_t type = 0;
  uint16_t address = 0;
  std::vector<uint8_t> data;
};

enum class HexRecordStatus { Ok, BadChecksum, BadDigits, UnexpectedEnd };

// Reads the record whose ':' stands at `colon` (0-based) in `text`; `next` is the position just
// after its checksum. Upper- and lower-case digits are accepted.
HexRecordStatus ReadHexRecord(std::string_view text, size_t colon, HexRecord& record,
                              size_t& next);
