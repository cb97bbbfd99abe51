/*
 * Binds a RadioButton to a QRadioButton; clicks go to UserClick, and Refresh copies the caption
 * and checked state.
 */
#include "ui/views/radio_button_view.h"

#include <QRadioButton>

#include "ui/buttons.h"

namespace ui::views {

RadioButtonView::RadioButtonView(RadioButton& control, QRadioButton* widget)
    : ControlView(control, widget, QRadioButton::staticMetaObject) {
  // Set before the first Refresh, so setChecked(false) always takes effect.
  widget->setAutoExclusive(false);
  connect(widget, &QRadioButton::clicked, this,
          [this] { User<RadioButton>([](RadioButton& r) { r.UserClick(); }); });
  Start();
}

void RadioButtonView::Refresh() {
  auto* widget = TargetAs<QRadioButton>();
  const auto& control = *static_cast<RadioButton*>(BoundControl());
  widget->setText(QString::fromStdString(control.Caption()));
  widget->setChecked(control.Checked());
}

}  // namespace ui::views
