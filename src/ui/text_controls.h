// text_controls.h - edit, memo, label and group box.
// An edit's text set from code runs nothing and is not cut to MaxLength; the user's typing
// passes the key filter (OnKeyPress), respects MaxLength and runs OnChange.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // From code: runs nothing, keeps the whole text and puts the caret at its end.
  void SetText(const std::string& text);
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n) { maxLength_ = n; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);

  // The caret and selection, in bytes of Text(): typing replaces the selection at SelStart.
  // A view copies its widget's selection here before it passes a key on. Kept within the text.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);

  // One typed character: OnKeyPress may replace it or discard it (0); an accepted printable
  // character replaces the selection (or goes in at the caret) unless the text would grow past
  // MaxLength. Backspace (8) removes the selection or the character before the caret. Then
  // OnChange runs. Returns whether the text changed.
  bool UserKeyPress(char key);
  // The user types text that no key filter can judge (a character outside ASCII): refused when
  // there is a key filter, else it goes in like a key. Returns whether the text changed.
  bool UserTypeText(const std::string& text);
  // The user replaces the whole text (a paste or the view's editor): runs OnChange. What the
  // new text adds passes the key filter as typed keys would (refused characters are dropped,
  // replaced ones replaced), so a paste cannot bring in what typing could not.
  void UserSetText(const std::string& text);

  KeyEvent OnKeyPress;
  Event OnChange;

 private:
  bool InsertAtCaret(const std::string& piece);
  std::string FilterInsertion(const std::string& text) const;
  void ApplyUserText(const std::string& text, int caret);
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
};

class Memo : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void Add(const std::string& line);
  void Clear();
  // Counts SetLines and Clear: while it stays, the lines have only been added to.
  uint64_t Replacements() const { return replacements_; }
  // The memo shows text the user cannot change; a typed key only passes the key filter.
  void UserKeyPress(char key) { RunKeyFilter(OnKeyPress, key); }
  KeyEvent OnKeyPress;

 private:
  std::vector<std::string> lines_;
  uint64_t replacements_ = 0;
};

class Label : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  // The colour of the caption's text; the desktop's text colour until one is set.
  Color FontColor() const { return fontColor_; }
  void SetFontColor(Color color);

 private:
  Color fontColor_ = clWindowText;
};

class GroupBox : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
};

}  // namespace ui
