// key_input.h - what the text views make of a key press: the platform's key code for the key
// filters (OnKeyPress), and conversions between Qt's character positions and the byte
// positions of the controls' UTF-8 texts.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QKeyEvent;

namespace ui::views {

// One character a key press types: `key` is its code when it is ASCII, else 0 and `text`
// holds it as UTF-8.
struct TypedChar {
  char key = 0;
  std::string text;
};

// Backspace as code 8, or the printable characters the press types; empty when the press
// types nothing (arrows, Delete, Return, shortcuts...).
std::vector<TypedChar> TypedChars(const QKeyEvent& event);
// The characters of a text an input method commits (composed or dead-key characters).
std::vector<TypedChar> TypedChars(const QString& text);

// The control code the platform hands to a key filter for a clipboard or undo shortcut
// (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26), or 0 for any other press.
char ShortcutKey(const QKeyEvent& event);

int CharsToBytes(const QString& text, int chars);
int BytesToChars(const std::string& text, int bytes);

// The text the user made from `before` when Qt's editor gives `after` (a paste, a drop...),
// with what was inserted cut so the whole is no longer than maxLength bytes (0: no limit), as the
// platform's edit does; a text that does not grow is taken as it is.
std::string LimitInsertion(const std::string& before, const std::string& after, int maxLength);

}  // namespace ui::views
