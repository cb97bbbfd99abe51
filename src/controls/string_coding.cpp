/*
 * Two separate codings for settings strings: a running-key xor that keeps the length, and a
 * printable form that packs every three bytes into four characters after a decimal length.
 */
#include "controls/string_coding.h"

#include <charconv>

namespace controls {
namespace {

constexpr uint32_t kKeyMultiplier = 52845, kKeyIncrement = 22719;

std::string RunningKey(std::string_view text, uint32_t key, bool encoding) {
  std::string out(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    const auto in = static_cast<uint8_t>(text[i]);
    const auto coded = static_cast<uint8_t>(in ^ ((key >> 8) & 0xFF));
    out[i] = static_cast<char>(coded);
    // Both directions feed the key with the coded byte (encoding's output, decoding's input), so
    // decoding rebuilds the same key sequence. The unsigned arithmetic wraps modulo 2^32.
    key = (key + (encoding ? coded : in)) * kKeyMultiplier + kKeyIncrement;
  }
  return out;
}

constexpr char kDigitBase = '0';

}  // namespace

std::string KeyEncode(std::string_view text, uint32_t key) { return RunningKey(text, key, true); }

std::string KeyDecode(std::string_view text, uint32_t key) { return RunningKey(text, key, false); }

std::string BytesToText(std::string_view bytes) {
  std::string padded(bytes);
  // Example: the single byte 0x01 is padded with two blanks to 0x012020, whose 6-bit groups 0, 18,
  // 0, 32 give "1:0B0P".
  padded.append((3 - padded.size() % 3) % 3, ' ');
  std::string out = std::to_string(bytes.size()) + ":";
  for (size_t i = 0; i < padded.size(); i += 3) {
    const uint32_t v = static_cast<uint8_t>(padded[i]) << 16 | static_cast<uint8_t>(padded[i + 1]) << 8 |
                       static_cast<uint8_t>(padded[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += static_cast<char>(kDigitBase + ((v >> shift) & 63));
  }
  return out;
}

std::string TextToBytes(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {};
  size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + colon, length);
  if (error != std::errc() || end != text.data() + colon) return {};
  const std::string_view digits = text.substr(colon + 1);
  std::string out;
  // Stops once length bytes are collected. A trailing group shorter than four characters is
  // ignored, and each character is masked to six bits.
  for (size_t i = 0; i + 4 <= digits.size() && out.size() < length; i += 4) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = v << 6 | ((static_cast<uint8_t>(digits[i + k]) - kDigitBase) & 63);
    for (int shift : {16, 8, 0}) out += static_cast<char>((v >> shift) & 0xFF);
  }
  // Drops the padding: "1:0B0P" decodes to three bytes, and only the first is kept.
  if (out.size() > length) out.resize(length);
  return out;
}

}  // namespace controls
