// combo_box_view.h - a combo box over a QComboBox, editable for the DropDown style. A user's
// choice from the list runs OnChange through ComboBox::UserSelect; typed keys pass the control's
// key filter first (the discard-all filter makes a box choose-only); an index or text set from
// code only updates the widget.
#pragma once

#include "ui/views/control_view.h"

class QComboBox;

namespace ui {
class ComboBox;
}

namespace ui::views {

class ComboBoxView : public ControlView {
 public:
  ComboBoxView(ComboBox& control, QComboBox* widget);

 protected:
  void Refresh() override;
  bool FilterTargetEvent(QEvent* event) override;

 private:
  bool TypeIntoEditor(char key);
};

}  // namespace ui::views
