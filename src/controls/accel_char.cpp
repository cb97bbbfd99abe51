/*
 * Finds a caption's accelerator, the character after its first single '&', and compares it with a
 * key, ignoring case.
 */
#include "controls/accel_char.h"

#include <cctype>

namespace controls {

bool IsAccel(char key, const std::string& caption) {
  // The loop stops one short of the end, so a trailing '&' gives no accelerator.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A "&&" pair is skipped whole, so in "a&&&b" the accelerator is 'b'.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // Only the first single '&' is compared, and a zero key never matches.
    return key != 0 && lower(caption[i + 1]) == lower(key);
  }
  return false;
}

}  // namespace controls
