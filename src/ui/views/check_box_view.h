// check_box_view.h - a check box: the user's click goes to the control, which runs OnClick; a
// change from code ticks the box without running it again.
#pragma once

#include "ui/views/control_view.h"

class QCheckBox;

namespace ui {
class CheckBox;
}

namespace ui::views {

class CheckBoxView : public ControlView {
 public:
  CheckBoxView(CheckBox& control, QCheckBox* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
