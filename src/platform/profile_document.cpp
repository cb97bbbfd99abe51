#include "platform/profile_document.h"

#include <QString>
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

std::string Fold(std::string_view name) {
  name = Trim(name);
  bool ascii = true;
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .toCaseFolded()
        .toStdString();
  }
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// The first `max` characters (code points) of UTF-8 text.
std::string_view CutToCharacters(std::string_view s, size_t max) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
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
  if (t.empty() || t.front() == ';') return {};
  if (t.front() == '[') {
    size_t close = t.find(']');
    if (close == std::string_view::npos) return {};
    return {Kind::Section, Trim(t.substr(1, close - 1)), {}};
  }
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  std::string_view name = Trim(t.substr(0, eq));
  if (name.empty()) return {};
  return {Kind::Key, name, t.substr(eq + 1)};
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) {
    bom_ = true;
    text.remove_prefix(kBom.size());
  }
  while (!text.empty()) {
    size_t nl = text.find('\n');
    if (nl == std::string_view::npos) {
      lines_.push_back({std::string(text), ""});
      break;
    }
    bool crlf = nl > 0 && text[nl - 1] == '\r';
    lines_.push_back({std::string(text.substr(0, crlf ? nl - 1 : nl)), crlf ? "\r\n" : "\n"});
    text.remove_prefix(nl + 1);
  }
  Index();
}

void ProfileDocument::Index() {
  sections_.clear();
  Section* current = nullptr;  // null before the first section and inside repeated sections
  for (size_t i = 0; i < lines_.size(); ++i) {
    Parsed p = Parse(lines_[i].text);
    if (p.kind == Kind::Section) {
      auto [it, fresh] = sections_.try_emplace(Fold(p.name), Section{i, i, {}});
      current = fresh ? &it->second : nullptr;
    } else if (p.kind == Kind::Key && current) {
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
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(CutToCharacters(value, kMaxValueLength));
}

bool ProfileDocument::Write(std::string_view section, std::string_view key,
                            std::string_view value) {
  std::string_view sectionName = Trim(section), keyName = Trim(key);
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
      line.text = std::string(Parse(line.text).name) + "=" + std::string(value);
    } else {
      size_t after = s->lastKey;
      if (lines_[after].end.empty()) lines_[after].end = "\r\n";
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                    Line{std::string(keyName) + "=" + std::string(value), "\r\n"});
    }
  } else {
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = "\r\n";
    lines_.push_back({"[" + std::string(sectionName) + "]", "\r\n"});
    lines_.push_back({std::string(keyName) + "=" + std::string(value), "\r\n"});
  }
  Index();
  return true;
}

std::string ProfileDocument::Text() const {
  std::string text(bom_ ? kBom : std::string_view{});
  for (const Line& line : lines_) text += line.text + line.end;
  return text;
}

std::optional<int> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  long long v = negative ? -magnitude : magnitude;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace platform::profile
