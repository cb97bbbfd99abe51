#include "ui/buttons.h"

namespace ui {

void Button::Click() {
  if (Enabled()) FireEvent(OnClick);
}

void CheckBox::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  Changed();
  FireEvent(OnClick);
}

void CheckBox::UserClick() {
  if (Enabled()) SetChecked(!checked_);
}

RadioButton* RadioGroup::CheckedButton() const {
  for (RadioButton* b : members_)
    if (b->Checked()) return b;
  return nullptr;
}

RadioButton::RadioButton(std::string name, RadioGroup* group)
    : CaptionControl(std::move(name)), group_(group) {
  if (group_) group_->Add(this);
}

void RadioButton::ClearSilently() {
  if (!checked_) return;
  checked_ = false;
  Changed();
}

void RadioButton::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  if (on && group_)
    for (RadioButton* other : group_->Members())
      if (other != this) other->ClearSilently();
  Changed();
  if (on) FireEvent(OnClick);
}

void RadioButton::UserClick() {
  if (Enabled() && !checked_) SetChecked(true);
}

}  // namespace ui
