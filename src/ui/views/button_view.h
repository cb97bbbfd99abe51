// button_view.h - a push button: the caption is shown, a user's click runs the button's click.
#pragma once

#include "ui/views/control_view.h"

class QAbstractButton;

namespace ui {
class Button;
}

namespace ui::views {

class ButtonView : public ControlView {
 public:
  ButtonView(Button& control, QAbstractButton* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
