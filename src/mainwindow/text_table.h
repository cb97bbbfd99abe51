// text_table.h - the table of texts: every language-file key the program reads, its English
// text, where it is shown and the fixed programming code or punctuation put around it.
// LoadLanguage runs it row by row; the English texts of TForm1Texts come from it too, and
// "English.lng" is written from it (EnglishLanguageFileText).
#pragma once

#include <span>
#include <string>

namespace ui {
class Control;
class Form;
}  // namespace ui
class TForm1;
class TForm1Texts;

enum class TextTargetKind {
  Caption,        // caption (or text) of a control
  Append,         // appended to the control's current text
  Hint,           // hint of a control
  Items,          // an item of a control's list (the list rules of the loader add it)
  Field,          // a string field kept for later use
  WindowCaption,  // caption of a window
  TreeNode,       // text of the n-th node of the main window's tree
};

struct TextTarget {
  TextTargetKind kind;
  const char* window;  // "TForm1", "TForm10", ... (empty for a global field)
  const char* name;    // control or field name; empty for a window caption
  // Control targets: the control, or null while that window or control does not exist.
  ui::Control* (*control)(TForm1& self);
  // Field targets: the field, or null while its window does not exist.
  std::string* (*field)(TForm1Texts& self);
  // Window captions: the window, or null while it does not exist.
  ui::Form* (*form)(TForm1& self);
  int node;  // tree node index
};

struct TextRow {
  const char* section;
  int key;
  const char* english;
  TextTarget target;
  const char* prefix;
  const char* suffix;
  int maxLength = 0;  // the text is cut to this many characters first (0: whole)
};

// Every row, in the order the loader applies them.
std::span<const TextRow> TextTable();

// What a row shows for `text`: prefix + text (cut to maxLength) + suffix.
std::string ComposeText(const TextRow& row, const std::string& text);

// The language-file text of the English defaults: every section in table order, every key
// once; a key whose rows disagree on their English text is left out (each row then keeps its
// own default). Values that the profile reader would change are quoted. Lines end in CR LF.
std::string EnglishLanguageFileText();
