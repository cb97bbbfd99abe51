// label_view.h - a label over a QLabel showing its caption.
#pragma once

#include "ui/views/control_view.h"

class QLabel;

namespace ui {
class Label;
}

namespace ui::views {

class LabelView : public ControlView {
 public:
  LabelView(Label& control, QLabel* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
