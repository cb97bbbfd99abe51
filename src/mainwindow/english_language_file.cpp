// "English.lng" written from the table of texts, so the shipped file and the built-in English
// texts never differ.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/text_table.h"

namespace {

// A value the profile reader would change (surrounding blanks dropped, one pair of enclosing
// quotes removed) goes between quotes, which the reader takes off again.
std::string FileValue(const std::string& text) {
  if (text.empty()) return text;
  const char first = text.front(), last = text.back();
  const bool blankAround = first == ' ' || first == '\t' || last == ' ' || last == '\t';
  const bool quoted = text.size() >= 2 && first == last && (first == '"' || first == '\'');
  return blankAround || quoted ? "\"" + text + "\"" : text;
}

}  // namespace

std::string EnglishLanguageFileText() {
  std::vector<std::string> sections;
  std::map<std::string, std::vector<int>> keys;  // per section, in table order
  std::map<std::pair<std::string, int>, std::string> english;
  std::map<std::pair<std::string, int>, bool> agreed;
  for (const TextRow& row : TextTable()) {
    const std::pair<std::string, int> id{row.section, row.key};
    if (!keys.count(row.section)) sections.push_back(row.section);
    auto [it, added] = english.emplace(id, row.english);
    if (added) {
      keys[row.section].push_back(row.key);
      agreed[id] = true;
    } else if (it->second != row.english) {
      agreed[id] = false;
    }
  }

  std::string text = "; English texts of the user interface. Values are single lines; put a value\r\n"
                     "; between quotes to keep blanks at its ends.\r\n";
  for (const std::string& section : sections) {
    text += "\r\n[" + section + "]\r\n";
    for (int key : keys[section]) {
      if (!agreed[{section, key}]) continue;  // each target keeps its own English text
      text += std::to_string(key) + "=" + FileValue(english[{section, key}]) + "\r\n";
    }
  }
  return text;
}
