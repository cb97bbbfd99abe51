// text_controls.h - edit, memo, label and group box.
// An edit's text set from code runs nothing and is not cut to MaxLength; the user's typing
// passes the key filter (OnKeyPress), respects MaxLength and runs OnChange.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n) { maxLength_ = n; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);

  // One typed character: OnKeyPress may replace it or discard it (0); an accepted printable
  // character is appended unless the text is already MaxLength long. Backspace (8) removes the
  // last character. Returns whether the text changed.
  bool UserKeyPress(char key);
  // The user replaces the whole text (a paste or the view's editor): runs OnChange.
  void UserSetText(const std::string& text);

  KeyEvent OnKeyPress;
  Event OnChange;

 private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

class Memo : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void Add(const std::string& line);
  void Clear();

 private:
  std::vector<std::string> lines_;
};

class Label : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
};

class GroupBox : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
};

}  // namespace ui
