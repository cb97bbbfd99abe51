/*
 * Compares two parameter images byte by byte and formats the lines that list their differences.
 * Callers normalise copies first; DifferingBytes then walks the 1-based bytes up to
 * kComparedBytes, stopping where either image ends. The heading and difference lines pad their
 * columns so that names and values line up, and the log variant hides the password bytes.
 */
#include "remote/image_compare.h"

#include <string_view>

#include "remote/text_columns.h"

namespace {

int ByteAt(const std::string& image, int byte) {
  return static_cast<unsigned char>(image[static_cast<size_t>(byte - 1)]);
}

void SetByte(std::string& image, int byte, int value) {
  image[static_cast<size_t>(byte - 1)] = static_cast<char>(value);
}

bool Holds(const std::string& image, int byte) { return static_cast<int>(image.size()) >= byte; }

// Bytes that the "important" filter skips.
bool Unimportant(int byte) {
  return (byte >= 12 && byte <= 16) || (byte >= 78 && byte <= 80) ||
         (byte >= 225 && byte <= 240) || byte == 256;
}

std::string Fit(std::string_view text, size_t width) { return FitToWidth(text, width); }

std::string LastFive(const std::string& text) { return LastCharacters("     " + text, 5); }

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

constexpr int kPasswordFirst = 4, kPasswordLast = 7;

}  // namespace

void NormaliseImage(std::string& image) {
  // Steps over bytes 81, 92, … up to 213, thirteen in all. Values 112..127 and 240 or more drop by
  // 112, so 120 becomes 8 and 245 becomes 133.
  for (int byte = 81; byte <= 213; byte += 11) {
    if (!Holds(image, byte)) break;
    const int v = ByteAt(image, byte);
    if ((v >= 112 && v <= 127) || v >= 240) SetByte(image, byte, v - 112);
  }
  // Keeps only the top two bits, so 0xD5 becomes 0xC0.
  if (Holds(image, 253)) SetByte(image, 253, ByteAt(image, 253) & 192);
}

std::vector<int> DifferingBytes(const std::string& previous, const std::string& current,
                                bool importantOnly) {
  std::vector<int> bytes;
  for (int byte = 1; byte <= kComparedBytes; ++byte) {
    // A byte past the end of either image is never compared.
    if (!Holds(previous, byte) || !Holds(current, byte)) break;
    if (importantOnly && Unimportant(byte)) continue;
    if (ByteAt(previous, byte) != ByteAt(current, byte)) bytes.push_back(byte);
  }
  return bytes;
}

std::string CompareHeading(const std::string& parameter, const std::string& orig,
                           const std::string& newText) {
  return Fit(parameter, 50) + "  < " + LastFive(orig) + " /  > " + LastFive(newText);
}

std::string CompareLogHeading() { return Fit("Parameter", 50) + "  < Orig. /  > New"; }

std::string DifferenceLine(const std::string& name, int previous, int current) {
  return name + "  < " + RightAligned(std::to_string(previous), 5) + " /  > " +
         RightAligned(std::to_string(current), 4);
}

std::string DifferenceLogLine(int byte, const std::string& name, int previous, int current) {
  // Bytes 4..7 are logged as "*" in place of their values.
  if (byte < kPasswordFirst || byte > kPasswordLast) return DifferenceLine(name, previous, current);
  return name + "  < " + RightAligned("*", 5) + " /  > " + RightAligned("*", 4);
}

std::string CompareRuleLine() { return std::string(91, '='); }

std::string CompareDashLine() {
  std::string line;
  // 45 "-*" pairs plus a final "-" make 91 characters, the rule line's width.
  for (int i = 0; i < 45; ++i) line += "-*";
  return line + "-";
}
