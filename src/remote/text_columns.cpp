#include "remote/text_columns.h"

namespace {

// A byte that continues a UTF-8 character rather than starting one.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset where character `n` starts (the text's size when it has fewer).
size_t OffsetOf(std::string_view text, size_t n) {
  size_t at = 0;
  for (size_t seen = 0; at < text.size(); ++at) {
    if (Continues(text[at])) continue;
    if (seen++ == n) return at;
  }
  return text.size();
}

size_t Characters(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += !Continues(c);
  return n;
}

}  // namespace

std::string FitToWidth(std::string_view text, size_t width) {
  std::string fitted(text.substr(0, OffsetOf(text, width)));
  const size_t shown = Characters(fitted);
  if (shown < width) fitted.append(width - shown, ' ');
  return fitted;
}

std::string LastCharacters(std::string_view text, size_t count) {
  const size_t total = Characters(text);
  if (total <= count) return std::string(text);
  return std::string(text.substr(OffsetOf(text, total - count)));
}
