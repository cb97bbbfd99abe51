#include "controls/lux_widgets.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/theme.h"

namespace controls {

LuxControlWidget::LuxControlWidget(TLuxControl& control, QWidget* parent) : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_Hover, true);
  token_ = control_.Subscribe([this] { Sync(); });
  connect(&ThemeManager::Instance(), &ThemeManager::Changed, this, [this] { Sync(); });
  Sync();
}

LuxControlWidget::~LuxControlWidget() { control_.Unsubscribe(token_); }

QSize LuxControlWidget::sizeHint() const { return QSize(control_.Width(), control_.Height()); }

void LuxControlWidget::Sync() {
  if (boundsRevision_ != control_.BoundsRevision()) {
    boundsRevision_ = control_.BoundsRevision();
    setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  }
  const Rect inner = control_.ClientAlignRect(width(), height());
  setContentsMargins(inner.left, inner.top, width() - inner.right, height() - inner.bottom);
  setToolTip(QString::fromStdString(control_.Hint()));
  setEnabled(control_.Enabled());
  // Hiding follows the control; showing waits for the parent to be shown.
  if (!control_.Visible()) hide();
  else if (isHidden() && parentWidget() && parentWidget()->isVisible()) show();
  update();
}

void LuxControlWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const Rect inner = control_.ClientAlignRect(width(), height());
  setContentsMargins(inner.left, inner.top, width() - inner.right, height() - inner.bottom);
}

void LuxControlWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.SetFont(control_.Font().ToQFont());
  control_.Paint(canvas, width(), height());
}

void LuxControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) control_.UserClick();
  QWidget::mouseReleaseEvent(event);
}

void LuxControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) control_.UserDblClick();
  QWidget::mouseDoubleClickEvent(event);
}

void LuxControlWidget::enterEvent(QEnterEvent* event) {
  control_.UserMouseEnter();
  QWidget::enterEvent(event);
  update();
}

void LuxControlWidget::leaveEvent(QEvent* event) {
  control_.UserMouseLeave();
  QWidget::leaveEvent(event);
  update();
}

LuxButtonWidget::LuxButtonWidget(TLuxCustomButton& button, QWidget* parent)
    : LuxControlWidget(button, parent), button_(button) {
  setFocusPolicy(Qt::StrongFocus);
}

void LuxButtonWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) button_.UserMouseDown();
  QWidget::mousePressEvent(event);
}

void LuxButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) button_.UserMouseUp(rect().contains(event->position().toPoint()));
  QWidget::mouseReleaseEvent(event);
}

void LuxButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) button_.UserDblClick();
  QWidget::mouseDoubleClickEvent(event);
}

void LuxButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button_.Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LuxButtonWidget::focusInEvent(QFocusEvent* event) {
  button_.SetActive(true);
  QWidget::focusInEvent(event);
}

void LuxButtonWidget::focusOutEvent(QFocusEvent* event) {
  button_.SetActive(false);
  QWidget::focusOutEvent(event);
}

}  // namespace controls
