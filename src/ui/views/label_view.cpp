#include "ui/views/label_view.h"

#include <QLabel>

#include "ui/text_controls.h"

namespace ui::views {

LabelView::LabelView(Label& control, QLabel* widget)
    : ControlView(control, widget, QLabel::staticMetaObject) {
  widget->setTextFormat(Qt::PlainText);
  Start();
}

void LabelView::Refresh() {
  TargetAs<QLabel>()->setText(
      QString::fromStdString(static_cast<Label*>(BoundControl())->Caption()));
}

}  // namespace ui::views
