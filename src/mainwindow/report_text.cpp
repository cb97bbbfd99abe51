/*
 * Counts and cuts UTF-8 text by code points, skipping continuation bytes (10xxxxxx) so that a cut
 * never splits a character.
 */
#include "mainwindow/report_text.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string LeadingCharacters(const std::string& text, int count) {
  if (count <= 0) return {};
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Cutting at the start of character count + 1 keeps its whole byte sequence out.
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++count;
  return count;
}
