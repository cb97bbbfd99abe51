#include "firmware/intel_hex_record.h"

#include <array>

namespace {

// Digit values by character; -1 for a character that is not a hex digit.
constexpr std::array<int8_t, 256> kDigitValues = [] {
  std::array<int8_t, 256> values{};
  values.fill(-1);
  for (int c = '0'; c <= '9'; ++c) values[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) {
    values[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'A' + 10);
    values[static_cast<size_t>(c - 'A' + 'a')] = static_cast<int8_t>(c - 'A' + 10);
  }
  return values;
}();

// The byte at `pos` (two digits), or -1 when they are not hex digits.
int ByteAt(std::string_view text, size_t pos) {
  const int hi = kDigitValues[static_cast<unsigned char>(text[pos])];
  const int lo = kDigitValues[static_cast<unsigned char>(text[pos + 1])];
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
  // Decoded straight into the record: a reader that keeps one record for the whole text
  // allocates nothing per line.
  int header[3];
  unsigned sum = static_cast<unsigned>(count);
  for (size_t i = 0; i < 3; ++i) {
    header[i] = ByteAt(text, colon + 3 + 2 * i);
    if (header[i] < 0) return HexRecordStatus::BadDigits;
    sum += static_cast<unsigned>(header[i]);
  }
  record.data.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < record.data.size(); ++i) {
    const int b = ByteAt(text, colon + 9 + 2 * i);
    if (b < 0) return HexRecordStatus::BadDigits;
    record.data[i] = static_cast<uint8_t>(b);
    sum += static_cast<unsigned>(b);
  }
  const int checksum = ByteAt(text, end - 2);
  if (checksum < 0) return HexRecordStatus::BadDigits;
  if (((sum + static_cast<unsigned>(checksum)) & 0xFF) != 0) return HexRecordStatus::BadChecksum;
  record.address = static_cast<uint16_t>(header[0] * 256 + header[1]);
  record.type = static_cast<uint8_t>(header[2]);
  next = end;
  return HexRecordStatus::Ok;
}
