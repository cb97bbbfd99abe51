/*
 * Turns Qt key events and input-method text into the characters an edit control is typed with:
 * ASCII as key codes, the rest as UTF-8 pieces. An empty result leaves the key to Qt's editor.
 * Also converts positions between QString units and UTF-8 bytes, and trims a new text so its
 * inserted piece fits a maximum length.
 */
#include "ui/views/key_input.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace ui::views {

// Backspace goes to the control as code 8. It is checked before the modifiers, so Ctrl+Backspace
// goes there too.
std::vector<TypedChar> TypedChars(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return {TypedChar{8, {}}};
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
  return TypedChars(event.text());
}

std::vector<TypedChar> TypedChars(const QString& text) {
  std::vector<TypedChar> out;
  for (char32_t code : text.toUcs4()) {
    // One control character rejects the whole string, so "a\t" yields nothing at all.
    if (code < 32 || code == 127) return {};  // Return, Tab, Escape...: the editor's own keys
    if (code < 128)
      out.push_back({static_cast<char>(code), {}});
    else
      out.push_back({0, QString::fromUcs4(&code, 1).toStdString()});
  }
  return out;
}

char ShortcutKey(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return 3;
  if (event.matches(QKeySequence::Paste)) return 22;
  if (event.matches(QKeySequence::Cut)) return 24;
  if (event.matches(QKeySequence::Undo)) return 26;
  return 0;
}

// For "aé", chars 2 gives 3 bytes.
int CharsToBytes(const QString& text, int chars) {
  return static_cast<int>(text.left(chars).toUtf8().size());
}

// The clamp keeps a stale offset from reading past the text.
int BytesToChars(const std::string& text, int bytes) {
  bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
  return static_cast<int>(QString::fromUtf8(text.data(), bytes).size());
}

// The inserted piece is what lies between the longest common prefix and the following common
// suffix. For "abc" to "abXYZc" with max 4: prefix 2, suffix 1, inserted "XYZ", room 1, result
// "abXc".
std::string LimitInsertion(const std::string& before, const std::string& after, int maxLength) {
  if (maxLength <= 0 || after.size() <= before.size() ||
      static_cast<int>(after.size()) <= maxLength)
    return after;
  size_t prefix = 0;
  while (prefix < before.size() && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  // Keep whole UTF-8 characters on both sides of the inserted piece.
  auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  while (prefix > 0 && isContinuation(after[prefix])) --prefix;
  while (suffix > 0 && isContinuation(after[after.size() - suffix])) --suffix;
  std::string inserted = after.substr(prefix, after.size() - prefix - suffix);
  const size_t kept = prefix + suffix;  // what stays of the old text
  // Room is counted in bytes; when the kept text already fills the maximum, nothing is inserted.
  const size_t room = kept >= static_cast<size_t>(maxLength) ? 0 : maxLength - kept;
  // The cut moves back to the start of a UTF-8 character, so no character is split.
  if (inserted.size() > room) {
    size_t cut = room;
    while (cut > 0 && isContinuation(inserted[cut])) --cut;
    inserted.resize(cut);
  }
  return after.substr(0, prefix) + inserted + after.substr(after.size() - suffix);
}

}  // namespace ui::views
