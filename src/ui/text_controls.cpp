/*
 * Edits, memos and labels hold their values without a widget. Code-side setters change state and
 * notify, while each Edit user path ends in ApplyUserText, which moves the caret and fires
 * OnChange inside a user-action scope. Positions are byte offsets kept off the middle of UTF-8
 * sequences.
 */
#include "ui/text_controls.h"

#include "platform/handler_boundary.h"

#include <algorithm>

namespace ui {

namespace {

// Keeps a byte position off the middle of a UTF-8 sequence.
int BackToCharStart(const std::string& text, int pos) {
  // UTF-8 continuation bytes have the form 10xxxxxx; for the two-byte "é", position 1 moves back
  // to 0.
  while (pos > 0 && pos < static_cast<int>(text.size()) &&
         (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
    --pos;
  return pos;
}

}  // namespace

void Edit::SetText(const std::string& text) {
  // The caret moves to the end even when the text is unchanged.
  selStart_ = static_cast<int>(text.size());
  selLength_ = 0;
  if (text_ == text) return;
  text_ = text;
  ValueChanged();
}

void Edit::SetSelection(int start, int length) {
  int size = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  // With a 5-byte text, start 7 becomes 5 and any length becomes 0.
  selLength_ = std::clamp(length, 0, size - selStart_);
}

void Edit::SetReadOnly(bool on) {
  if (readOnly_ == on) return;
  readOnly_ = on;
  Changed();
}

bool Edit::UserKeyPress(char key) {
  if (!Enabled()) return false;
  key = RunKeyFilter(OnKeyPress, key);
  // Read-only is checked after the key filter, so OnKeyPress still sees every key.
  if (key == 0 || readOnly_) return false;
  if (key == 8) {
    int start = selStart_, length = selLength_;
    if (length == 0) {
      if (start == 0) return false;
      // With no selection, Backspace removes the whole UTF-8 character before the caret.
      int from = start - 1;
      while (from > 0 && (static_cast<unsigned char>(text_[from]) & 0xC0) == 0x80) --from;
      length = start - from;
      start = from;
    }
    std::string next = text_;
    next.erase(start, length);
    ApplyUserText(next, start);
    return true;
  }
  if (static_cast<unsigned char>(key) < 32) return false;
  return InsertAtCaret(std::string(1, key));
}

bool Edit::UserTypeText(const std::string& text) {
  if (!Enabled() || OnKeyPress || readOnly_ || text.empty()) return false;
  return InsertAtCaret(text);
}

bool Edit::InsertAtCaret(const std::string& piece) {
  int start = BackToCharStart(text_, selStart_);
  int end = BackToCharStart(text_, selStart_ + selLength_);
  int length = std::max(end - start, 0);
  // MaxLength counts bytes: with limit 5, text "abcd" and no selection, inserting "xy" gives 4 - 0
  // + 2 = 6 and is refused.
  if (maxLength_ > 0 &&
      static_cast<int>(text_.size()) - length + static_cast<int>(piece.size()) > maxLength_)
    return false;
  std::string next = text_;
  next.replace(start, length, piece);
  ApplyUserText(next, start + static_cast<int>(piece.size()));
  return true;
}

void Edit::UserSetText(const std::string& text) {
  const std::string filtered = OnKeyPress ? FilterInsertion(text) : text;
  ApplyUserText(filtered, static_cast<int>(filtered.size()));
}

std::string Edit::FilterInsertion(const std::string& text) const {
  // What is new is what lies between the part both texts start with and the part both end
  // with; the rest was there before and stays as it is (a text set from code may hold
  // characters the filter would refuse).
  const size_t limit = std::min(text_.size(), text.size());
  size_t prefix = 0;
  while (prefix < limit && text_[prefix] == text[prefix]) ++prefix;
  size_t suffix = 0;
  // The suffix is capped so it cannot overlap the prefix: old "abc" and new "abXc" give prefix 2
  // and suffix 1, so only "X" is filtered.
  while (suffix < limit - prefix &&
         text_[text_.size() - 1 - suffix] == text[text.size() - 1 - suffix])
    ++suffix;
  // Both ends are moved off UTF-8 sequences, so a character only partly shared counts as new.
  prefix = static_cast<size_t>(BackToCharStart(text, static_cast<int>(prefix)));
  while (suffix > 0 && (static_cast<unsigned char>(text[text.size() - suffix]) & 0xC0) == 0x80)
    --suffix;
  std::string result = text.substr(0, prefix);
  for (size_t i = prefix; i < text.size() - suffix; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) continue;  // no key filter can judge it, as with typed text
    const char key = RunKeyFilter(OnKeyPress, static_cast<char>(c));
    // Keys the filter discards (0), turns into control characters or turns into DEL are dropped.
    if (static_cast<unsigned char>(key) >= 32 && key != 127) result += key;
  }
  result += text.substr(text.size() - suffix);
  return result;
}

void Edit::ApplyUserText(const std::string& text, int caret) {
  if (text_ == text) return;
  platform::UserActionScope user;
  text_ = text;
  SetSelection(caret, 0);
  ValueChanged();
  FireEvent(OnChange);
}

void Memo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // Add does not count here, only whole replacements.
  ++replacements_;
  Changed();
}

void Memo::Add(const std::string& line) {
  lines_.push_back(line);
  Changed();
}

void Memo::Clear() {
  lines_.clear();
  ++replacements_;
  Changed();
}

void Label::SetFontColor(Color color) {
  if (fontColor_ == color) return;
  fontColor_ = color;
  Changed();
}

}  // namespace ui
