#include "firmware/firmware_blocks.h"

#include <algorithm>

#include "firmware/intel_hex_record.h"

namespace {

// The loader's last word address: high and low byte are compared separately, as the device
// firmware does.
bool PastEndLimit(int versionDigit, int high, int low) {
  const int highLimit = versionDigit > 5 ? 59 : 29;
  return high > highLimit && low > 208;
}

FirmwareBlockTable Failed(BlockConversion result) {
  FirmwareBlockTable table;
  table.result = result;
  return table;
}

}  // namespace

std::string FirmwareEndBlock() {
  std::string block(10, '\xFF');
  block[0] = 'U';
  return block;
}

FirmwareBlockTable HexTextToFirmwareBlocks(std::string_view hexText,
                                           std::string_view versionText) {
  // A version text that does not start with a digit takes the smaller device's limit.
  const int versionDigit =
      (!versionText.empty() && versionText[0] >= '0' && versionText[0] <= '9')
          ? versionText[0] - '0'
          : 0;
  FirmwareBlockTable table;
  int expected = 4;  // word address of the next block
  HexRecord record;  // one for the whole text: its data keeps its room
  size_t pos = 0;
  while (pos < hexText.size()) {
    if (hexText[pos] != ':') {
      ++pos;
      continue;
    }
    size_t next = 0;
    switch (ReadHexRecord(hexText, pos, record, next)) {
      case HexRecordStatus::Ok: break;
      case HexRecordStatus::UnexpectedEnd: return Failed(BlockConversion::UnexpectedEnd);
      default: return Failed(BlockConversion::BadChecksum);
    }
    pos = next;
    if (record.type == 1) return table;  // end of file
    if (record.type != 0) continue;
    const int word = record.address / 2;
    if (PastEndLimit(versionDigit, word >> 8, word & 0xFF)) {
      if (static_cast<int>(table.blocks.size()) >= kMaxFirmwareBlocks)
        return Failed(BlockConversion::TooManyBlocks);
      table.blocks.push_back(FirmwareEndBlock());
      return table;
    }
    if (word < 4) continue;
    expected = word;
    // Eight data bytes per block; a record of up to 16 bytes gives one or two blocks.
    const size_t used = std::min<size_t>(record.data.size(), 16);
    for (size_t first = 0; first < used; first += 8) {
      if (static_cast<int>(table.blocks.size()) >= kMaxFirmwareBlocks)
        return Failed(BlockConversion::TooManyBlocks);
      std::string block(10, '\xFF');
      block[0] = static_cast<char>(expected & 0xFF);
      block[1] = static_cast<char>((expected >> 8) & 0xFF);
      for (size_t i = 0; i < 8 && first + i < used; ++i)
        block[2 + i] = static_cast<char>(record.data[first + i]);
      table.blocks.push_back(block);
      expected = (expected + 4) & 0xFFFF;
    }
  }
  return Failed(BlockConversion::UnexpectedEnd);
}
