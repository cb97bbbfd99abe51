// about_controls.h - controls of the about window that answer the mouse: they report a released
// button together with the keys held (the service gesture), the links also their click, and
// the logo holds the picture file it shows.
#pragma once

#include <functional>
#include <string>

#include "ui/text_controls.h"

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

using MouseUpEvent = std::function<void(MouseButton, ShiftState)>;

// Runs a mouse-up handler at the event boundary (a failure is shown, not passed on).
inline void FireMouseUp(const MouseUpEvent& handler, MouseButton button, ShiftState shift) {
  if (handler) ui::FireEvent([&] { handler(button, shift); });
}

// A control over which a mouse button can be released; a hidden or disabled one gets nothing.
template <class Base>
class MouseUpTarget : public Base {
 public:
  using Base::Base;
  MouseUpEvent OnMouseUp;
  void UserMouseUp(MouseButton button, ShiftState shift) {
    if (this->Visible() && this->Enabled()) FireMouseUp(OnMouseUp, button, shift);
  }
};

// A label that can be clicked: the left button released over it clicks it, then the release
// is reported, in the platform's order.
class MouseLabel : public MouseUpTarget<ui::Label> {
 public:
  using MouseUpTarget::MouseUpTarget;
  ui::Event OnClick;
  void UserMouseUp(MouseButton button, ShiftState shift) {
    if (!Visible() || !Enabled()) return;
    if (button == MouseButton::Left) ui::FireEvent(OnClick);
    MouseUpTarget::UserMouseUp(button, shift);
  }
};

using MousePanel = MouseUpTarget<ui::Control>;

// A picture; an empty file name shows the built-in one.
class Picture : public ui::Control {
 public:
  using ui::Control::Control;
  const std::string& PictureFile() const { return file_; }
  void SetPictureFile(const std::string& path) {
    if (file_ == path) return;
    file_ = path;
    Changed();
  }

 private:
  std::string file_;
};

using PictureBox = MouseUpTarget<Picture>;
