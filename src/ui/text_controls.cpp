#include "ui/text_controls.h"

namespace ui {

void Edit::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
}

void Edit::SetReadOnly(bool on) {
  if (readOnly_ == on) return;
  readOnly_ = on;
  Changed();
}

bool Edit::UserKeyPress(char key) {
  if (!Enabled()) return false;
  if (OnKeyPress) {
    bool filtered = false;
    FireEvent([&] {
      OnKeyPress(key);
      filtered = true;
    });
    if (!filtered) return false;  // the filter failed: the key is dropped
  }
  if (key == 0 || readOnly_) return false;
  std::string next = text_;
  if (key == 8) {
    if (next.empty()) return false;
    next.pop_back();
  } else if (static_cast<unsigned char>(key) >= 32) {
    if (maxLength_ > 0 && static_cast<int>(next.size()) >= maxLength_) return false;
    next.push_back(key);
  } else {
    return false;
  }
  UserSetText(next);
  return true;
}

void Edit::UserSetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
  FireEvent(OnChange);
}

void Memo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

void Memo::Add(const std::string& line) {
  lines_.push_back(line);
  Changed();
}

void Memo::Clear() {
  lines_.clear();
  Changed();
}

}  // namespace ui
