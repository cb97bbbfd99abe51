#include "ui/views/status_bar_view.h"

#include <QLabel>
#include <QStatusBar>

#include "ui/indicators.h"

namespace ui::views {

StatusBarView::StatusBarView(StatusBar& control, QStatusBar* widget)
    : ControlView(control, widget, QStatusBar::staticMetaObject) {
  widget->setSizeGripEnabled(false);
  for (int i = 0; i < control.PanelCount(); ++i) {
    auto* panel = new QLabel(widget);
    panel->setTextFormat(Qt::PlainText);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i));
    widget->addWidget(panel, 1);
    panels_.push_back(panel);
  }
  Start();
}

void StatusBarView::Refresh() {
  const auto& control = *static_cast<StatusBar*>(BoundControl());
  for (int i = 0; i < static_cast<int>(panels_.size()); ++i)
    if (QLabel* panel = panels_[i]) panel->setText(QString::fromStdString(control.PanelText(i)));
}

}  // namespace ui::views
