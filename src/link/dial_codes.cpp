#include "link/dial_codes.h"

#include <algorithm>

#include "link/hex_text.h"

namespace {

constexpr int kNoCode = -1;
constexpr int kPastEnd = 255;      // whole-byte code of a position past the end of the text
constexpr int kEmptyNumber = 127;  // first byte of an empty telephone number without its flag
constexpr int kFlag = 128;
constexpr int kEmptyNibble = 15;

constexpr int kDashCode = 16;  // whole-byte code the readers show as "-"

// Code shared by the whole-byte and the packed forms: "1".."9" 1..9, "0" 10, "*" 11, "#" 12,
// "P" 13, "R" 14. The extras are the characters only some writers know.
int DialCharCode(char c, bool withD, bool withF) {
  if (c >= '1' && c <= '9') return c - '0';
  switch (c) {
    case '0': return 10;
    case '*': return 11;
    case '#': return 12;
    case 'P': return 13;
    case 'R': return 14;
    case 'F': return withF ? 14 : kNoCode;
    case 'D': return withD ? 0 : kNoCode;
    default: return kNoCode;
  }
}

// Character of a packed nibble: 0 and 10 read "0", 15 nothing.
std::string NibbleChar(int nibble) {
  static constexpr const char* kChars[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                             "8", "9", "0", "*", "#", "P", "R", ""};
  return kChars[nibble & 0xF];
}

// A whole byte also holds the code the readers show as "-", so a number read from a device
// goes back unchanged.
int WholeByteCode(char c, bool withF) {
  return c == '-' ? kDashCode : DialCharCode(c, /*withD=*/true, withF);
}

// Writes one whole-byte code per element; shared by the record and the short form.
void WriteCodes(std::string_view text, int count, int first, bool withF, ParameterArray& out) {
  const int length = static_cast<int>(text.size());
  for (int k = 1; k <= count; ++k) {
    const int item = first + k - 1;
    if (k > length) {
      out.Set(item, kPastEnd);
      continue;
    }
    const int code = WholeByteCode(text[k - 1], withF);
    if (code != kNoCode) out.Set(item, code);
  }
}

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimmedText(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void DialStringToCodes(std::string_view text, int count, int first, bool flag,
                       ParameterArray& out) {
  if (count < 1) return;
  WriteCodes(text, count, first, /*withF=*/true, out);
  if (text.empty()) {
    out.Set(first, flag ? kEmptyNumber + kFlag : kEmptyNumber);
  } else if (flag && WholeByteCode(text[0], true) != kNoCode) {
    out.Add(first, kFlag);
  }
}

void DialStringToCodesShort(std::string_view text, int count, int first, ParameterArray& out) {
  WriteCodes(text, count, first, /*withF=*/false, out);
}

void DialStringToPacked(std::string_view text, int first, int byteCount, ParameterArray& out) {
  // Only positions 1, 3 .. 17 are low nibbles, so a field holds at most nine bytes.
  byteCount = std::min(byteCount, 9);
  auto nibble = [&](size_t index) {
    return index < text.size() ? DialCharCode(text[index], false, false) : kEmptyNibble;
  };
  for (int byte = 0; byte < byteCount; ++byte) {
    const int low = nibble(2 * static_cast<size_t>(byte));
    const int high = nibble(2 * static_cast<size_t>(byte) + 1);
    if (low != kNoCode && high != kNoCode) out.Set(first + byte, low + 16 * high);
  }
}

void PackNibblePairs(std::string_view text, int first, ParameterArray& out) {
  text = TrimmedText(text);
  auto nibble = [&](size_t index) {
    return index < text.size() ? DialCharCode(text[index], true, false) : kEmptyNibble;
  };
  for (int byte = 0; byte < 2; ++byte) {
    const int low = nibble(2 * static_cast<size_t>(byte));
    const int high = nibble(2 * static_cast<size_t>(byte) + 1);
    if (low != kNoCode && high != kNoCode) out.Set(first + byte, low + 16 * high);
  }
}

std::string DialCodeToChar(std::string_view decimalText) {
  const int code = DecimalTextToByte(decimalText);
  if (code >= 1 && code <= 9) return std::string(decimalText);
  switch (code) {
    case 0: return "D";
    case 10: return "0";
    case 11: return "*";
    case 12: return "#";
    case 13: return "P";
    case 14: return "R";
    case 16: return "-";
    default: return {};  // 15, 255, codes without a character, malformed text
  }
}

std::string ByteToDialPair(std::string_view decimalText) {
  const int value = DecimalTextToByte(decimalText);
  if (value < 0) return {};
  return NibbleChar(value % 16) + NibbleChar(value / 16);
}

std::string NibbleToDialChar(std::string_view decimalText) {
  const int value = DecimalTextToByte(decimalText);
  return value < 0 ? std::string() : NibbleChar(value % 16);
}

namespace {

// The text as the writer of `alphabet` takes it.
std::string_view WriterText(std::string_view text, DialAlphabet alphabet) {
  return alphabet == DialAlphabet::PackedPair ? TrimmedText(text) : text;
}

}  // namespace

size_t DialFieldCharacters(DialAlphabet alphabet, int count) {
  switch (alphabet) {
    case DialAlphabet::Record:
    case DialAlphabet::Short: return static_cast<size_t>(std::max(count, 0));
    case DialAlphabet::Packed: return 2 * static_cast<size_t>(std::clamp(count, 0, 9));
    case DialAlphabet::PackedPair: break;
  }
  return 4;
}

bool DialTextWritable(std::string_view text, DialAlphabet alphabet, int count) {
  const bool withD = alphabet != DialAlphabet::Packed;
  const bool withF = alphabet == DialAlphabet::Record;
  const bool wholeBytes = alphabet == DialAlphabet::Record || alphabet == DialAlphabet::Short;
  text = WriterText(text, alphabet);
  text = text.substr(0, std::min(DialFieldCharacters(alphabet, count), text.size()));
  return std::all_of(text.begin(), text.end(), [&](char c) {
    return (wholeBytes ? WholeByteCode(c, withF) : DialCharCode(c, withD, withF)) != kNoCode;
  });
}

bool DialTextFits(std::string_view text, DialAlphabet alphabet, int count) {
  return WriterText(text, alphabet).size() <= DialFieldCharacters(alphabet, count);
}

const char* DialAlphabetText(DialAlphabet alphabet) {
  switch (alphabet) {
    case DialAlphabet::Record: return "0..9 * # P R F D -";
    case DialAlphabet::Packed: return "0..9 * # P R";
    case DialAlphabet::Short: return "0..9 * # P R D -";
    case DialAlphabet::PackedPair: break;
  }
  return "0..9 * # P R D";
}
