#include "ui/views/check_box_view.h"

#include <QCheckBox>

#include "ui/buttons.h"

namespace ui::views {

CheckBoxView::CheckBoxView(CheckBox& control, QCheckBox* widget)
    : ControlView(control, widget, QCheckBox::staticMetaObject) {
  widget->setTristate(false);
  // The box has toggled itself already; the control decides and Refresh shows its verdict.
  connect(widget, &QCheckBox::clicked, this,
          [this] { User<CheckBox>([](CheckBox& c) { c.UserClick(); }); });
  Start();
}

void CheckBoxView::Refresh() {
  auto* widget = TargetAs<QCheckBox>();
  const auto& control = *static_cast<CheckBox*>(BoundControl());
  widget->setText(QString::fromStdString(control.Caption()));
  widget->setChecked(control.Checked());
}

}  // namespace ui::views
