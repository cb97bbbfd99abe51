// radio_button_view.h - a radio button: the control keeps its group exclusive, so the widget's own
// exclusivity is off (it would refuse an uncheck from code).
#pragma once

#include "ui/views/control_view.h"

class QRadioButton;

namespace ui {
class RadioButton;
}

namespace ui::views {

class RadioButtonView : public ControlView {
 public:
  RadioButtonView(RadioButton& control, QRadioButton* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
