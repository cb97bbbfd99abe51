/*
 * Holds the one shared set of texts, and fills their %1 to %3 markers in a single left-to-right
 * pass.
 */
#include "platform/added_texts.h"

namespace platform {

AddedTexts& Added() {
  static AddedTexts texts;
  return texts;
}

void ResetAddedTexts() { Added() = AddedTexts{}; }

std::string Fill(const std::string& text, const std::string& a1, const std::string& a2,
                 const std::string& a3) {
  const std::string* values[] = {&a1, &a2, &a3};
  std::string out;
  out.reserve(text.size() + a1.size() + a2.size() + a3.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" not followed by 1 to 3 is copied as it stands, so "%1%" with a1 "x" gives "x%".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
      out += *values[text[i + 1] - '1'];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace platform
