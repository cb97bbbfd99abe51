/*
 * Holds a profile file as a list of lines, each with its own line end, plus an index from folded
 * section names to each section's header line, last key line and key lines. Reads go through the
 * index. A write edits or inserts lines and then rebuilds the whole index, because an insertion
 * shifts every later line number. Text() joins the lines back after the byte-order mark, so
 * unchanged lines come back byte for byte.
 */
#include "platform/profile_document.h"

#include <algorithm>
#include <charconv>

namespace platform::profile {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Names compare with ASCII letters folded and every other byte as it is: no locale's folding,
// so a look-alike letter (a long s, a dotted capital I) never makes another key the same one.
std::string Fold(std::string_view name) {
  // Blanks are trimmed before folding, so " Port " and "port" fold to the same name.
  std::string folded(Trim(name));
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// The first `max` characters (code points) of UTF-8 text.
std::string_view CutToCharacters(std::string_view s, size_t max) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only lead bytes are counted. For max 2 and "aéb" (61 C3 A9 62), the count reaches 2 at index
    // 3, which cuts the text to "aé".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (count++ == max) return s.substr(0, i);
  }
  return s;
}

enum class Kind { Other, Section, Key };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;
  std::string_view value;  // keys: everything after the first '='
};

Parsed Parse(std::string_view line) {
  std::string_view t = Trim(line);
  // Blank lines and ';' comments parse as Other and are never indexed or rewritten.
  if (t.empty() || t.front() == ';') return {};
  if (t.front() == '[') {
    size_t close = t.find(']');
    // A '[' without a ']' is neither a section nor a key, and any text after ']' is ignored.
    if (close == std::string_view::npos) return {};
    return {Kind::Section, Trim(t.substr(1, close - 1)), {}};
  }
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  std::string_view name = Trim(t.substr(0, eq));
  if (name.empty()) return {};
  // Only the first '=' splits the line, so "a=b=c" gives the value "b=c"; blanks and quotes stay
  // for Read to strip.
  return {Kind::Key, name, t.substr(eq + 1)};
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) {
    bom_ = true;
    text.remove_prefix(kBom.size());
  }
  for (const LineSpan& span : SplitLines(text))
    lines_.push_back({std::string(text.substr(span.begin, span.end - span.begin)),
                      std::string(text.substr(span.end, span.next - span.end))});
  Index();
}

void ProfileDocument::Index() {
  sections_.clear();
  Section* current = nullptr;  // null before the first section and inside repeated sections
  for (size_t i = 0; i < lines_.size(); ++i) {
    Parsed p = Parse(lines_[i].text);
    if (p.kind == Kind::Section) {
      // Only the first section of a name is indexed. A repeated header sets current to null, so
      // its keys are skipped and reads and writes go to the first section.
      auto [it, fresh] = sections_.try_emplace(Fold(p.name), Section{i, i, {}});
      current = fresh ? &it->second : nullptr;
    } else if (p.kind == Kind::Key && current) {
      // The first key of a name wins, but lastKey still advances over duplicates, so a new key
      // lands after the section's last key line.
      current->keys.try_emplace(Fold(p.name), i);
      current->lastKey = i;
    }
  }
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view section) const {
  auto it = sections_.find(Fold(section));
  return it == sections_.end() ? nullptr : &it->second;
}

std::string ProfileDocument::Read(std::string_view section, std::string_view key,
                                  std::string_view def) const {
  const size_t* line = nullptr;
  if (const Section* s = FindSection(section)) {
    auto k = s->keys.find(Fold(key));
    if (k != s->keys.end()) line = &k->second;
  }
  if (!line) {
    while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);
    return std::string(CutToCharacters(def, kMaxValueLength));
  }
  std::string_view value = Trim(Parse(lines_[*line].text).value);
  // A value of "x" or 'x' loses one pair of quotes; a lone or mismatched quote character stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(CutToCharacters(value, kMaxValueLength));
}

bool ProfileDocument::Write(std::string_view section, std::string_view key,
                            std::string_view value) {
  std::string_view sectionName = Trim(section), keyName = Trim(key);
  // Emptiness and a leading ';' or '[' are judged on the trimmed names, but line breaks are looked
  // for in the untrimmed ones.
  if (sectionName.empty() || keyName.empty() || HasLineBreak(section) || HasLineBreak(key) ||
      HasLineBreak(value) || sectionName.find(']') != std::string_view::npos ||
      keyName.find('=') != std::string_view::npos || keyName.front() == ';' ||
      keyName.front() == '[')
    return false;

  const Section* s = FindSection(sectionName);
  if (s) {
    auto k = s->keys.find(Fold(keyName));
    if (k != s->keys.end()) {
      Line& line = lines_[k->second];
      // The line is rebuilt from its parsed name, keeping the stored spelling and dropping the
      // blanks around the old '='; its line end is left as it was.
      line.text = std::string(Parse(line.text).name) + "=" + std::string(value);
    } else {
      size_t after = s->lastKey;
      // When the line to insert after is the last one and has no line end, it gets CR LF, so the
      // new key starts on a line of its own.
      if (lines_[after].end.empty()) lines_[after].end = "\r\n";
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                    Line{std::string(keyName) + "=" + std::string(value), "\r\n"});
    }
  } else {
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = "\r\n";
    lines_.push_back({"[" + std::string(sectionName) + "]", "\r\n"});
    lines_.push_back({std::string(keyName) + "=" + std::string(value), "\r\n"});
  }
  // The index is rebuilt after every write, because an insertion shifts the line numbers it
  // stores.
  Index();
  return true;
}

std::string ProfileDocument::Text() const {
  std::string text(bom_ ? kBom : std::string_view{});
  for (const Line& line : lines_) text += line.text + line.end;
  return text;
}

std::vector<LineSpan> SplitLines(std::string_view text) {
  std::vector<LineSpan> spans;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    size_t next = end;
    // CR LF counts as one two-byte end, a lone CR or LF as one byte: "a\r\nb\rc" gives spans
    // {0,1,3}, {3,4,5} and {5,6,6}.
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    spans.push_back({begin, end, next});
    begin = next;
  }
  return spans;
}

bool SameName(std::string_view a, std::string_view b) { return Fold(a) == Fold(b); }

std::optional<int> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // "0x" needs at least one digit after it, so a bare "0x" stays decimal and fails at the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  // A second sign is rejected here because from_chars would accept a '-' itself: "--5" and "0x-5"
  // both give null.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Parsing into long long before the range check lets -2147483648 through: its magnitude does not
  // fit int, but the negated value does.
  long long v = negative ? -magnitude : magnitude;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace platform::profile
