// menu_item.h - a menu command. Running it from code acts only while it is enabled, as a
// user's click would.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

class MenuItem : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  void Click();
  Event OnClick;

  // Sub-items, in menu order (not owned).
  void Add(MenuItem* item) { items_.push_back(item); }
  const std::vector<MenuItem*>& Items() const { return items_; }

 private:
  bool checked_ = false;
  std::vector<MenuItem*> items_;
};

}  // namespace ui
