/*
 * Gives buttons, check boxes and radio buttons their click rules. User clicks run inside a
 * UserActionScope, so the value changes they cause count as the user's edits. A RadioGroup holds
 * raw pointers to its members, and each side clears its link to the other when destroyed.
 */
#include "ui/buttons.h"

#include "platform/handler_boundary.h"

#include <algorithm>

namespace ui {

void Button::Click() { FireEvent(OnClick); }

void Button::UserClick() {
  // The scope stays open while the handler runs, so the handler's changes count as the user's.
  platform::UserActionScope user;
  if (Enabled()) FireEvent(OnClick);
}

void CheckBox::SetChecked(bool on) {
  // Setting the same state fires neither ValueChanged nor OnClick.
  if (checked_ == on) return;
  checked_ = on;
  ValueChanged();
  FireEvent(OnClick);
}

void CheckBox::UserClick() {
  platform::UserActionScope user;
  if (Enabled()) SetChecked(!checked_);
}

RadioGroup::~RadioGroup() {
  // Clearing group_ stops each surviving button's destructor from calling Remove on a gone group.
  for (RadioButton* b : members_) b->group_ = nullptr;
}

void RadioGroup::Add(RadioButton* button) {
  // Null and duplicate pointers are ignored, so each button appears at most once.
  if (!button || std::find(members_.begin(), members_.end(), button) != members_.end()) return;
  members_.push_back(button);
}

void RadioGroup::Remove(RadioButton* button) {
  members_.erase(std::remove(members_.begin(), members_.end(), button), members_.end());
}

RadioButton* RadioGroup::CheckedButton() const {
  for (RadioButton* b : members_)
    if (b->Checked()) return b;
  return nullptr;
}

void RadioGroup::Clear() {
  // A copy: a view refreshing on the change must not see the list move under it.
  auto members = members_;
  for (RadioButton* b : members) b->ClearSilently();
}

RadioButton::RadioButton(std::string name, RadioGroup* group)
    : CaptionControl(std::move(name)), group_(group) {
  if (group_) group_->Add(this);
}

RadioButton::~RadioButton() {
  if (group_) group_->Remove(this);
}

void RadioButton::ClearSilently() {
  if (!checked_) return;
  checked_ = false;
  ValueChanged();
}

void RadioButton::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  if (on && group_) {
    // The members are copied, so a listener that changes the group cannot disturb the loop.
    auto members = group_->Members();
    for (RadioButton* other : members)
      if (other != this) other->ClearSilently();
  }
  ValueChanged();
  // Unchecking from code changes the state but runs no handler.
  if (on) FireEvent(OnClick);
}

void RadioButton::UserClick() {
  platform::UserActionScope user;
  // Clicking an already checked button does nothing, because the user cannot uncheck it.
  if (Enabled() && !checked_) SetChecked(true);
}

}  // namespace ui
