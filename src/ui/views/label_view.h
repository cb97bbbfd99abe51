// label_view.h - a label over a QLabel showing its caption in the label's font colour.
#pragma once

#include "ui/views/control_view.h"
#include "ui/views/palette_color.h"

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

 private:
  PaletteColor fontColor_{QPalette::WindowText};
};

}  // namespace ui::views
