// buttons.h - push button, check box and radio button with the click rules the forms rely on:
// a check box or radio button whose state changes from code runs its click handler exactly as
// a user's click would; a radio button unchecks the others of its group.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

class Button : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  Event OnClick;
  // The program clicking the button runs its handler whatever its state, as the platform's
  // buttons do (only menu items refuse a click from code while disabled).
  void Click();
  // The user's click acts only while the button is enabled.
  void UserClick();
};

class CheckBox : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  bool Checked() const { return checked_; }
  // A change of state runs OnClick once; setting the state it already has runs nothing.
  void SetChecked(bool on);
  // The user's click toggles the box (only while enabled).
  void UserClick();
  Event OnClick;

 private:
  bool checked_ = false;
};

class RadioButton;

// The radio buttons that share a parent: at most one of them is checked. Buttons leave the
// group when they are destroyed; a group destroyed first leaves its buttons without a group.
class RadioGroup {
 public:
  RadioGroup() = default;
  ~RadioGroup();
  RadioGroup(const RadioGroup&) = delete;
  RadioGroup& operator=(const RadioGroup&) = delete;

  void Add(RadioButton* button);
  void Remove(RadioButton* button);
  const std::vector<RadioButton*>& Members() const { return members_; }
  RadioButton* CheckedButton() const;
  // Unchecks every button of the group from code; no handler runs.
  void Clear();

 private:
  std::vector<RadioButton*> members_;
};

class RadioButton : public CaptionControl {
 public:
  explicit RadioButton(std::string name = {}, RadioGroup* group = nullptr);
  ~RadioButton() override;
  bool Checked() const { return checked_; }
  // Checking unchecks the rest of the group (their handlers do not run) and runs OnClick;
  // unchecking from code runs nothing and may leave the group with none checked.
  void SetChecked(bool on);
  // The user's click checks the button (only while enabled and not already checked).
  void UserClick();
  Event OnClick;
  RadioGroup* Group() const { return group_; }

 private:
  friend class RadioGroup;
  void ClearSilently();
  bool checked_ = false;
  RadioGroup* group_;
};

}  // namespace ui
