// group_box_view.h - a group box over a QGroupBox showing its caption as the title.
#pragma once

#include "ui/views/control_view.h"

class QGroupBox;

namespace ui {
class GroupBox;
}

namespace ui::views {

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(GroupBox& control, QGroupBox* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
