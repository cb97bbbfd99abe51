// string_coding.h - the running-key byte coder and the printable text form of bytes that
// settings strings can be stored in.
//
// KeyEncode only obscures a text from a casual look: the key is 16 bits and the coder is
// trivially reversible. Never use it for a password or any other secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace controls {

// Byte for byte: out = in xor (key >> 8); the 32-bit key then moves on with the coded byte.
// The result has the text's length; KeyDecode(KeyEncode(t, k), k) == t.
std::string KeyEncode(std::string_view text, uint32_t key);
std::string KeyDecode(std::string_view text, uint32_t key);

// "<length>:" and four characters '0'..'o' per three bytes (the last group padded with blanks).
std::string BytesToText(std::string_view bytes);
// The reverse. A text without ':' or without a readable length gives nothing; a length
// beyond the groups that follow gives only the bytes those groups hold.
std::string TextToBytes(std::string_view text);

}  // namespace controls
