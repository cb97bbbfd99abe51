/*
 * Binds a Label to a QLabel: each Refresh copies the caption and passes the font colour to the
 * palette helper.
 */
#include "ui/views/label_view.h"

#include <QLabel>

#include "ui/text_controls.h"

namespace ui::views {

LabelView::LabelView(Label& control, QLabel* widget)
    : ControlView(control, widget, QLabel::staticMetaObject) {
  // A caption is always shown as typed and never read as markup.
  widget->setTextFormat(Qt::PlainText);
  Start();
}

void LabelView::Refresh() {
  auto* widget = TargetAs<QLabel>();
  const auto& control = *static_cast<Label*>(BoundControl());
  widget->setText(QString::fromStdString(control.Caption()));
  fontColor_.Show(*widget, control.FontColor());
}

}  // namespace ui::views
