#include "ui/views/progress_bar_view.h"

#include <QProgressBar>

#include "ui/indicators.h"

namespace ui::views {

ProgressBarView::ProgressBarView(ProgressBar& control, QProgressBar* widget)
    : ControlView(control, widget, QProgressBar::staticMetaObject) {
  Start();
}

void ProgressBarView::Refresh() {
  auto* widget = TargetAs<QProgressBar>();
  const auto& control = *static_cast<ProgressBar*>(BoundControl());
  widget->setRange(control.Min(), control.Max());
  widget->setValue(control.Position());
}

}  // namespace ui::views
