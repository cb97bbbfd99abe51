/*
 * Combo and list boxes keep items, selection and text. Setters from code only notify views, while
 * the User methods wrap the change in a user-action scope and then fire the handler. ComboBox
 * setters call ValueChanged when the index or text really moved and plain Changed otherwise.
 */
#include "ui/lists.h"

#include "platform/handler_boundary.h"

#include <cctype>

namespace ui {

ComboBox::ComboBox(std::string name, Style style) : Control(std::move(name)), style_(style) {}

void ComboBox::SetItems(std::vector<std::string> items) {
  // The old index and text are kept to tell a value change from a refresh of the items alone.
  const int index = index_;
  const std::string text = text_;
  items_ = std::move(items);
  index_ = -1;
  if (style_ == Style::DropDownList) text_.clear();
  if (index_ != index || text_ != text)
    ValueChanged();
  else
    Changed();
}

void ComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  const int before = index_;
  const std::string text = text_;
  index_ = index;
  // A DropDown box keeps its typed text when the selection is cleared.
  if (index_ >= 0)
    text_ = items_[index_];
  else if (style_ == Style::DropDownList)
    text_.clear();
  if (index_ != before || text_ != text)
    ValueChanged();
  else
    Changed();
}

void ComboBox::SetText(const std::string& text) {
  int match = -1;
  // The first equal item wins when items repeat.
  for (int i = 0; i < Count(); ++i)
    if (items_[i] == text) {
      match = i;
      break;
    }
  const int before = index_;
  const std::string old = text_;
  index_ = match;
  if (style_ == Style::DropDown)
    text_ = text;
  else
    text_ = match >= 0 ? items_[match] : std::string();
  if (index_ != before || text_ != old)
    ValueChanged();
  else
    Changed();
}

void ComboBox::UserSelect(int index) {
  if (!Enabled()) return;
  platform::UserActionScope user;
  SetItemIndex(index);
  FireEvent(OnChange);
}

void ComboBox::UserType(const std::string& text) {
  if (!Enabled() || style_ != Style::DropDown) return;
  platform::UserActionScope user;
  SetText(text);
  FireEvent(OnChange);
}

bool ComboBox::UserKeyPress(char key) {
  if (!Enabled()) return false;
  platform::UserActionScope user;
  key = RunKeyFilter(OnKeyPress, key);
  if (key == 0) return false;
  if (style_ == Style::DropDown) {
    std::string next = text_;
    if (key == 8) {
      if (next.empty()) return false;
      next.pop_back();
    } else if (static_cast<unsigned char>(key) >= 32) {
      next.push_back(key);
    } else {
      return false;
    }
    // Goes through UserType, which runs OnChange; Backspace on an empty text changes nothing.
    UserType(next);
    return true;
  }
  // A list style box: the key chooses the next item that starts with it (any case).
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  // The search starts after the selection and wraps: with three items and index 1 it tries 2, 0,
  // 1; with index -1 it starts at 0. An empty list skips the loop, and so the modulo by zero.
  for (int step = 1; step <= Count(); ++step) {
    int i = (index_ + step + Count()) % Count();
    if (!items_[i].empty() && lower(items_[i][0]) == lower(key)) {
      if (i == index_) return false;
      UserSelect(i);
      return true;
    }
  }
  return false;
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  index_ = -1;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  // No equality check: every call notifies.
  index_ = index;
  Changed();
}

void ListBox::UserSelect(int index) {
  if (!Enabled()) return;
  platform::UserActionScope user;
  SetItemIndex(index);
  FireEvent(OnClick);
}

}  // namespace ui
