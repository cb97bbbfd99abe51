// text_encoding.h - single-byte text files as Windows programs write them (language files,
// settings files, logs) and our UTF-8 strings.
//
// A file is read as UTF-8 when its bytes are valid UTF-8, else as Windows-1252. The five bytes
// that Windows-1252 leaves undefined map to the control characters of the same value, so every
// byte sequence survives a round trip unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

enum class Encoding { Utf8, Windows1252 };

bool IsValidUtf8(std::string_view bytes);
// The encoding a file's bytes are read in.
Encoding Detect(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// Null when some character has no Windows-1252 byte (or the text is not valid UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// File bytes to UTF-8 text: UTF-8 when valid, else Windows-1252.
std::string DecodeSingleByte(std::string_view bytes);
// UTF-8 text to Windows-1252 bytes for a file that must stay single-byte; a character without
// a Windows-1252 byte becomes '?'.
std::string EncodeSingleByte(std::string_view utf8);
// UTF-8 text to bytes in `encoding`; null when it cannot be expressed there.
std::optional<std::string> Encode(std::string_view utf8, Encoding encoding);

}  // namespace platform::text
