#include "ui/views/progress_bar_view.h"

#include <QPalette>
#include <QProgressBar>

#include "ui/indicators.h"

namespace ui::views {

ProgressBarView::ProgressBarView(ProgressBar& control, QProgressBar* widget)
    : ControlView(control, widget, QProgressBar::staticMetaObject) {
  // An idle bar is an empty trough; in the base colour of text fields it passed for one.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window).darker(108));
  widget->setPalette(palette);
  widget->setTextVisible(false);
  Start();
}

void ProgressBarView::Refresh() {
  auto* widget = TargetAs<QProgressBar>();
  const auto& control = *static_cast<ProgressBar*>(BoundControl());
  widget->setRange(control.Min(), control.Max());
  widget->setValue(control.Position());
  barColor_.Show(*widget, control.BarColor());
}

}  // namespace ui::views
