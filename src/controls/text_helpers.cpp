/*
 * Text helpers for blank tests, a trailing backslash and trimming. A blank text, the empty one
 * included, counts as not ending in a backslash, so IncludeBackslash("") gives a lone backslash
 * and back() is never read on an empty text.
 */
#include "controls/text_helpers.h"

namespace controls {
namespace {

bool EndsInBackslash(std::string_view text) { return !IsBlank(text) && text.back() == '\\'; }

// Compares as unsigned, so TrimText keeps bytes of 0x80 and above, such as those of UTF-8
// sequences.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string IncludeBackslash(std::string_view text) {
  std::string result(text);
  if (!EndsInBackslash(text)) result += '\\';
  return result;
}

std::string ExcludeBackslash(std::string_view text) {
  if (EndsInBackslash(text)) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimText(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace controls
