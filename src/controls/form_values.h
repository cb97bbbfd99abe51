// form_values.h - typed values of a form's stored properties: each value starts with its type
// byte (0 end of list, 1 list, 2, 3 and 4 integers of 1, 2 and 4 bytes, little-endian), and an
// integer takes the smallest of the three that holds it.
#pragma once

#include <cstdint>
#include <vector>

#include "controls/byte_stream.h"

namespace controls {

void WriteIntegerList(ByteWriter& stream, const std::vector<int32_t>& values);
// The integers of a list up to its end marker. EReadError "Invalid property value" for a value
// of another type, and the stream's own error when it ends first.
std::vector<int32_t> ReadIntegerList(ByteReader& stream);

}  // namespace controls
