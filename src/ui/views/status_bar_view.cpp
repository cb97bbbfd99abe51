#include "ui/views/status_bar_view.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStatusBar>

#include <optional>

#include "ui/indicators.h"

namespace ui::views {

namespace {

// A panel that gives way to its neighbours when the bar is short: it then ends its text with
// "..." and its tooltip holds the whole text.
class PanelLabel : public QLabel {
 public:
  explicit PanelLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  QSize minimumSizeHint() const override {
    // The bar lays all its panels out again for each one it gets: "..." is measured once a font.
    if (!ellipsisWidth_) ellipsisWidth_ = fontMetrics().horizontalAdvance(QStringLiteral("..."));
    return {*ellipsisWidth_ + 2 * margin(), QLabel::minimumSizeHint().height()};
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) ellipsisWidth_.reset();
    QLabel::changeEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
  }

 private:
  mutable std::optional<int> ellipsisWidth_;
};

}  // namespace

StatusBarView::StatusBarView(StatusBar& control, QStatusBar* widget)
    : ControlView(control, widget, QStatusBar::staticMetaObject) {
  widget->setSizeGripEnabled(false);
  for (int i = 0; i < control.PanelCount(); ++i) {
    auto* panel = new PanelLabel(widget);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i));
    widget->addWidget(panel, 1);
    panels_.push_back(panel);
  }
  Start();
}

void StatusBarView::Refresh() {
  const auto& control = *static_cast<StatusBar*>(BoundControl());
  for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
    QLabel* panel = panels_[i];
    if (!panel) continue;
    const QString text = QString::fromStdString(control.PanelText(i));
    panel->setText(text);
    panel->setToolTip(text);
  }
}

void StatusBarView::KeepWhole(int panel) {
  if (panel < 0 || panel >= static_cast<int>(panels_.size()) || !panels_[panel]) return;
  QSizePolicy policy = panels_[panel]->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Minimum);  // never narrower than its text
  panels_[panel]->setSizePolicy(policy);
}

}  // namespace ui::views
