// lists.h - combo box and list box. Setting the index, the items or the text from code runs no
// handler; only the user's choice or typing runs OnChange (combo) or OnClick (list box).
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
 public:
  // DropDown: the text may also be typed; DropDownList: only an item can be chosen.
  enum class Style { DropDown, DropDownList };

  explicit ComboBox(std::string name = {}, Style style = Style::DropDownList);

  Style GetStyle() const { return style_; }
  const std::vector<std::string>& Items() const { return items_; }
  // Replacing the items clears the selection (and, for a list style, the text).
  void SetItems(std::vector<std::string> items);
  int Count() const { return static_cast<int>(items_.size()); }

  // -1 means nothing is selected; an index outside the items selects nothing.
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);

  // The selected item's text; for the DropDown style whatever was typed or set.
  const std::string& Text() const { return text_; }
  // For DropDown the text is taken as it is (and selects the item it equals, if any); for
  // DropDownList it selects the item it equals, or nothing.
  void SetText(const std::string& text);

  // The user picks an item or types a text: the state changes, then OnChange runs.
  void UserSelect(int index);
  void UserType(const std::string& text);
  // One typed key: OnKeyPress may replace or discard it (0). What is left edits the text of a
  // DropDown box (appended; Backspace, 8, removes the last character) or, in a DropDownList box,
  // selects the next item that starts with it. Either runs OnChange. Returns whether it changed.
  bool UserKeyPress(char key);
  Event OnChange;
  KeyEvent OnKeyPress;

 private:
  Style style_;
  std::vector<std::string> items_;
  int index_ = -1;
  std::string text_;
};

class ListBox : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int Count() const { return static_cast<int>(items_.size()); }
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  void UserSelect(int index);  // runs OnClick
  Event OnClick;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

}  // namespace ui
