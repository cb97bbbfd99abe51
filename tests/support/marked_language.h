// marked_language.h - the shipped English language file with every value marked ("X-" before
// it), and a check that a text on screen carries no word but those of the marked texts and the
// values put in: a fixed English word anywhere is left over and fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/text_table.h"

inline std::string MarkedLanguageFileText() {
  std::string marked;
  std::istringstream in(EnglishLanguageFileText());
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (line.empty() || line[0] == '[' || eq == std::string::npos) {
      marked += line + "\r\n";
      continue;
    }
    std::string value = line.substr(eq + 1);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted) value = value.substr(1, value.size() - 2);
    value = "X-" + value;
    marked += line.substr(0, eq + 1) + (quoted ? "\"" + value + "\"" : value) + "\r\n";
  }
  return marked;
}

// Whether `shown` is made of the table's marked texts (as each row composes them; a text's
// "%1".."%3" take any value), `values`, and what no word is made of (blanks, figures,
// punctuation).
inline ::testing::AssertionResult OnlyMarkedWords(const std::string& shown,
                                                  const std::vector<std::string>& values = {}) {
  std::vector<std::string> pieces = values;
  for (const TextRow& row : TextTable()) {
    const std::string text = ComposeText(row, std::string("X-") + row.english);
    size_t start = 0;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
      if (at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '3') continue;
      pieces.push_back(text.substr(start, at - start));
      start = at + 2;
    }
    pieces.push_back(text.substr(start));
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string left = shown;
  for (const std::string& piece : pieces) {
    if (piece.find_first_not_of(' ') == std::string::npos) continue;
    for (size_t at = left.find(piece); at != std::string::npos; at = left.find(piece, at))
      left.replace(at, piece.size(), " ");
  }
  if (std::any_of(left.begin(), left.end(), [](unsigned char c) { return std::isalpha(c); }))
    return ::testing::AssertionFailure() << "\"" << shown << "\" carries words not from the "
                                         << "language file: \"" << left << "\"";
  return ::testing::AssertionSuccess();
}
