#include "firmware/intel_hex_record.h"

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte at `pos` (two digits), or -1 when they are not hex digits.
int ByteAt(std::string_view text, size_t pos) {
  const int hi = DigitValue(text[pos]);
  const int lo = DigitValue(text[pos + 1]);
  return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

}  // namespace

HexRecordStatus ReadHexRecord(std::string_view text, size_t colon, HexRecord& record,
                              size_t& next) {
  // ':' count(2) address(4) type(2) data(2c) checksum(2)
  if (colon + 11 > text.size()) return HexRecordStatus::UnexpectedEnd;
  const int count = ByteAt(text, colon + 1);
  if (count < 0) return HexRecordStatus::BadDigits;
  const size_t end = colon + 11 + 2 * static_cast<size_t>(count);
  if (end > text.size()) return HexRecordStatus::UnexpectedEnd;
  unsigned sum = 0;
  std::vector<int> bytes;
  for (size_t pos = colon + 1; pos < end; pos += 2) {
    const int b = ByteAt(text, pos);
    if (b < 0) return HexRecordStatus::BadDigits;
    bytes.push_back(b);
    sum += static_cast<unsigned>(b);
  }
  if ((sum & 0xFF) != 0) return HexRecordStatus::BadChecksum;
  record.address = static_cast<uint16_t>(bytes[1] * 256 + bytes[2]);
  record.type = static_cast<uint8_t>(bytes[3]);
  record.data.assign(bytes.begin() + 4, bytes.begin() + 4 + count);
  next = end;
  return HexRecordStatus::Ok;
}
