/*
 * Encodes a list of 32-bit integers as a type-tagged byte sequence and decodes it back, each value
 * written under the narrowest tag that holds it.
 */
#include "controls/form_values.h"

namespace controls {
namespace {

constexpr uint8_t kNull = 0, kList = 1, kInt8 = 2, kInt16 = 3, kInt32 = 4;

}  // namespace

void WriteIntegerList(ByteWriter& stream, const std::vector<int32_t>& values) {
  stream.Byte(kList);
  for (int32_t v : values) {
    // Example: -200 misses the 1-byte range, so it is written as 3, 0x38, 0xFF, low byte first.
    if (v >= INT8_MIN && v <= INT8_MAX) {
      stream.Byte(kInt8);
      stream.Byte(static_cast<uint8_t>(v));
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
      stream.Byte(kInt16);
      stream.Byte(static_cast<uint8_t>(v));
      stream.Byte(static_cast<uint8_t>(v >> 8));
    } else {
      stream.Byte(kInt32);
      stream.Int32(v);
    }
  }
  stream.Byte(kNull);
}

std::vector<int32_t> ReadIntegerList(ByteReader& stream) {
  if (stream.Byte() != kList) throw EReadError("Invalid property value");
  std::vector<int32_t> values;
  for (uint8_t type = stream.Byte(); type != kNull; type = stream.Byte()) {
    switch (type) {
      case kInt8: values.push_back(static_cast<int8_t>(stream.Byte())); break;
      case kInt16: {
        const uint8_t low = stream.Byte(), high = stream.Byte();
        // Sign-extends through int16_t: 0x38 | 0xFF << 8 is 0xFF38, read as -200.
        values.push_back(static_cast<int16_t>(low | high << 8));
        break;
      }
      case kInt32: values.push_back(stream.Int32()); break;
      // A nested list marker also lands here.
      default: throw EReadError("Invalid property value");
    }
  }
  return values;
}

}  // namespace controls
