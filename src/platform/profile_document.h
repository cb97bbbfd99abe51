// profile_document.h - the text of an INI profile file and Windows' profile-file rules for
// reading and writing it, which stored files rely on.
//
// Lines end at CR LF, LF or a lone CR, as each line of the file has it.
// Reading: section and key names compare without surrounding blanks and without regard to the
// case of ASCII letters (every other byte compares as it is); the first matching section, and the first matching key in it, win; a value loses its
// surrounding blanks and then one pair of enclosing quotes (both ' or both "); at most 2047
// characters are returned. An absent key yields the default, cut of its trailing blanks.
// Lines starting with ';' are comments.
// Writing: a present key's line becomes "key=value" in place (its spelling of the key kept);
// a missing key goes after the last key of its section; a missing section goes to the end of
// the text. Every other line is kept exactly, with its own line end; new lines end in CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::profile {

constexpr size_t kMaxValueLength = 2047;

class ProfileDocument {
 public:
  ProfileDocument() = default;
  // `text` is UTF-8; a leading byte-order mark is kept aside and given back by Text().
  explicit ProfileDocument(std::string_view text);

  std::string Read(std::string_view section, std::string_view key, std::string_view def) const;
  // False (and nothing changed) when the names or the value cannot be stored in a profile file:
  // an empty name, a line break, "]" in a section name, "=" in a key, ";" or "[" opening a key.
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  std::string Text() const;

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", "\r" or "" (last line without a line end)
  };
  struct Section {
    size_t header;
    size_t lastKey;  // the header itself while the section has no key
    std::unordered_map<std::string, size_t> keys;  // folded name -> first line
  };
  void Index();
  const Section* FindSection(std::string_view section) const;

  bool bom_ = false;
  std::vector<Line> lines_;
  std::unordered_map<std::string, Section> sections_;  // folded name -> first section
};

// Where each line of `text` lies: [begin, end) is its text, [end, next) its line end (CR LF,
// LF, a lone CR, or nothing at the very end). Every reader of a profile file's lines uses this.
struct LineSpan {
  size_t begin, end, next;
};
std::vector<LineSpan> SplitLines(std::string_view text);
// Two section or key names are the same one: surrounding blanks ignored, ASCII letters
// without regard to case, every other byte as it is.
bool SameName(std::string_view a, std::string_view b);

// A whole number as the profile reader takes it: optional sign, decimal digits or hex digits
// after "0x" or "$"; null for anything else (or a number beyond int).
std::optional<int> ParseInteger(std::string_view text);

}  // namespace platform::profile
