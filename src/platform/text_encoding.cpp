/*
 * Converts between UTF-8 text and Windows-1252 bytes. ByteToCodePoint sends only 0x80..0x9F
 * through the kHigh table; every other byte is its own code point. CodePointToByte inverts this
 * with a linear search of the table. NextCodePoint is the shared strict decoder. IsValidUtf8, both
 * converters and EncodeSingleByte walk text with it, and they differ only in what they do with a
 * malformed sequence or an unmappable character: fail the whole call, or write '?'.
 */
#include "platform/text_encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::text {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(uint8_t b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

std::optional<uint8_t> CodePointToByte(char32_t c) {
  // Code points that are not passed straight through are searched for in the table; a match at
  // index i gives byte 0x80 + i.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<uint8_t>(0x80 + i);
  return std::nullopt;
}

// At most three bytes are written, which is enough below 0x10000. Its one caller passes values
// from ByteToCodePoint, and all of those stay below that. For example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the code point at `i` and moves past it; null (without moving) when malformed.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
  // Needs i < s.size(); every caller loops on that condition.
  const auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length;
  char32_t c;
  char32_t minimum;
  // The lead byte gives the length and its payload bits. A continuation byte (10xxxxxx) or 0xF8
  // and above as a lead is malformed.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the string is malformed, and nothing past the end is read.
  if (i + length > s.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (0xC0 0x80 decodes to 0, below the minimum 0x80), values past 0x10FFFF
  // and surrogate halves.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  i += length;
  return c;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  for (size_t i = 0; i < bytes.size();) {
    // Plain ASCII, most of any file the program reads, eight bytes at a time.
    uint64_t word;
    // The word test is tried only while eight full bytes remain. A word with any high bit set, and
    // the short tail, go one code point at a time, so the fast path resumes right after that
    // character.
    if (bytes.size() - i >= sizeof word) {
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if ((word & kHighBits) == 0) {
        i += sizeof word;
        continue;
      }
    }
    if (!NextCodePoint(bytes, i)) return false;
  }
  return true;
}

Encoding Detect(std::string_view bytes) {
  // Valid UTF-8 wins even when the bytes were written as Windows-1252. Pure ASCII counts as UTF-8.
  return IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Every byte has a code point, so this conversion cannot fail.
  for (char ch : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<uint8_t>(ch)));
  return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    auto c = NextCodePoint(utf8, i);
    if (!c) return std::nullopt;
    auto b = CodePointToByte(*c);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

std::string DecodeSingleByte(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string EncodeSingleByte(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    auto c = NextCodePoint(utf8, i);
    if (!c) {
      // Only the bad lead byte is skipped. A lead 0xE2 followed by 0x82 at the end of the string
      // gives two '?', because the stray continuation byte then fails on its own.
      ++i;  // a stray byte
      out += '?';
      continue;
    }
    auto b = CodePointToByte(*c);
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

std::optional<std::string> Encode(std::string_view utf8, Encoding encoding) {
  if (encoding == Encoding::Windows1252) return Utf8ToWindows1252(utf8);
  // UTF-8 output is the input itself, refused only when it is not valid.
  if (!IsValidUtf8(utf8)) return std::nullopt;
  return std::string(utf8);
}

}  // namespace platform::text
