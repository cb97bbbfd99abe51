/*
 * Shows a Button's caption on a Qt button and passes each user click to the control's UserClick;
 * Refresh rewrites the text from the control.
 */
#include "ui/views/button_view.h"

#include <QAbstractButton>

#include "ui/buttons.h"

namespace ui::views {

ButtonView::ButtonView(Button& control, QAbstractButton* widget)
    : ControlView(control, widget, QAbstractButton::staticMetaObject) {
  connect(widget, &QAbstractButton::clicked, this,
          [this] { User<Button>([](Button& b) { b.UserClick(); }); });
  Start();
}

void ButtonView::Refresh() {
  auto* widget = TargetAs<QAbstractButton>();
  widget->setText(QString::fromStdString(static_cast<Button*>(BoundControl())->Caption()));
}

}  // namespace ui::views
