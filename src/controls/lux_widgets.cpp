/*
 * Bridges library controls to Qt. Each view holds a weak lifetime token for its control and checks
 * it through Bound before every use. It pulls the control's state in Sync whenever the control or
 * the theme reports a change, and it turns Qt mouse, key, focus and shortcut events into the
 * control's User calls. Windowed controls are hit-tested so they can be moved and sized by
 * dragging. The group box, label and button views add accelerators, keyboard activation and a
 * drop-down menu on top of the base view.
 */
#include "controls/lux_widgets.h"

#include <algorithm>

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QShortcutEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/theme.h"

namespace controls {

// The subscription token is kept for the destructor, which unsubscribes only while the control
// still exists.
LuxControlWidget::LuxControlWidget(TLuxControl& control, QWidget* parent)
    : QWidget(parent), control_(&control), alive_(control.Lifetime()) {
  setAttribute(Qt::WA_Hover, true);
  token_ = control_->Subscribe([this] { Sync(); });
  connect(&ThemeManager::Instance(), &ThemeManager::Changed, this, [this] { Sync(); });
  Sync();
}

LuxControlWidget::~LuxControlWidget() {
  if (TLuxControl* control = Bound()) control->Unsubscribe(token_);
}

QSize LuxControlWidget::sizeHint() const {
  const TLuxControl* control = Bound();
  return control ? QSize(control->Width(), control->Height()) : QSize();
}

void LuxControlWidget::Sync() {
  if (!Bound()) return;
  TLuxControl& control = *control_;
  // Geometry is copied only when the control's bounds revision moves, so a size that a layout gave
  // the widget is not reset on every other change.
  if (boundsRevision_ != control.BoundsRevision()) {
    boundsRevision_ = control.BoundsRevision();
    setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
  }
  const Rect inner = control.ClientAlignRect(width(), height());
  // Converts the control's inner rectangle into margins: a width of 100 with inner right 98 gives
  // a right margin of 2.
  setContentsMargins(inner.left, inner.top, width() - inner.right, height() - inner.bottom);
  setToolTip(QString::fromStdString(control.Hint()));
  setEnabled(control.Enabled());
  // A control that acts on a double-click (the status lamps) is reachable by Tab as well, and
  // Space or Enter then does what the double-click does.
  if (control.OnDblClick && focusPolicy() == Qt::NoFocus) setFocusPolicy(Qt::TabFocus);
  UpdateShortcut();
  // A new caption may need other room in a layout.
  if (captionShown_ != control.Caption()) {
    captionShown_ = control.Caption();
    updateGeometry();
  }
  // The widget follows the control whether its page is on screen or not: a child shown while
  // its parent is hidden appears with the parent. Without a parent it would become a window of
  // its own, so it waits for one (ParentChange syncs again).
  if (!control.Visible()) hide();
  else if (isHidden() && parentWidget()) show();
  update();
}

void LuxControlWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!Bound()) return;
  TLuxControl& control = *control_;
  // The margins depend on the widget's size, so they are recomputed on every resize.
  const Rect inner = control.ClientAlignRect(width(), height());
  setContentsMargins(inner.left, inner.top, width() - inner.right, height() - inner.bottom);
}

void LuxControlWidget::paintEvent(QPaintEvent*) {
  if (!Bound()) return;  // the control went: nothing to draw
  TLuxControl& control = *control_;
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.SetFont(control.Font().ToQFont());
  // Nothing may unwind through Qt's paint: what the control drew before a failure stays, the
  // rest is left undrawn.
  try {
    control.Paint(canvas, width(), height());
  } catch (const std::exception& error) {
    qWarning("%s could not be drawn: %s", control.Name().c_str(), error.what());
  } catch (...) {
    qWarning("%s could not be drawn", control.Name().c_str());
  }
  // The control's Paint may leave a clip or transform behind; both are reset so the focus
  // rectangle is drawn in widget coordinates.
  painter.setClipping(false);
  painter.resetTransform();
  if (hasFocus() && !dynamic_cast<TLuxCustomControl*>(&control)) {
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }
}

void LuxControlWidget::UpdateShortcut() {
  if (!Bound()) return;
  const TLuxControl& control = *control_;
  // Re-grabs only when the caption has changed, and releases the old id first, so each view holds
  // at most one shortcut.
  if (!accelerators_ || shortcutCaption_ == control.Caption()) return;
  if (shortcutId_ != 0) releaseShortcut(shortcutId_);
  shortcutId_ = 0;
  shortcutCaption_ = control.Caption();
  const QKeySequence key = QKeySequence::mnemonic(QString::fromStdString(shortcutCaption_));
  if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
}

bool LuxControlWidget::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) Sync();
  if (event->type() == QEvent::Shortcut && Bound()) {
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    const QString text = shortcut->key().toString();
    // The accelerator is the last character of the sequence text, such as G from Alt+G. It is
    // taken only for this view's own shortcut id.
    const char key = text.isEmpty() ? 0 : text.back().toLatin1();
    if (shortcut->shortcutId() == shortcutId_ && Accelerator(key)) return true;
  }
  return QWidget::event(event);
}

void LuxControlWidget::mousePressEvent(QMouseEvent* event) {
  auto* windowed = dynamic_cast<TLuxCustomControl*>(Bound());
  if (windowed && event->button() == Qt::LeftButton) {
    const QPoint p = event->position().toPoint();
    const auto hit = windowed->UserHitTest({p.x(), p.y()}, childAt(p) != nullptr, false);
    // Any hit other than the client area starts a drag and swallows the press, recording where the
    // mouse and the widget were at that moment.
    if (hit.code != TLuxCustomControl::kHitClient) {
      drag_ = {hit.code, event->globalPosition().toPoint(), geometry()};
      if (hit.bringToFront) raise();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void LuxControlWidget::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.code == 0 || !(event->buttons() & Qt::LeftButton) || !Bound()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  // The offset is applied to the geometry saved at the press, not to the current one, so each move
  // event recomputes from the same start.
  const QPoint d = event->globalPosition().toPoint() - drag_.start;
  QRect g = drag_.geometry;
  switch (drag_.code) {
    case TLuxCustomControl::kHitCaption: g.translate(d); break;
    // The single-edge cases stop an edge at the opposite one; the corner cases may cross it and
    // are straightened by normalized below.
    case 10: g.setLeft(std::min(g.left() + d.x(), g.right())); break;
    case 11: g.setRight(std::max(g.right() + d.x(), g.left())); break;
    case 12: g.setTop(std::min(g.top() + d.y(), g.bottom())); break;
    case 15: g.setBottom(std::max(g.bottom() + d.y(), g.top())); break;
    case 13: g.setTopLeft(g.topLeft() + d); break;
    case 14: g.setTopRight(g.topRight() + d); break;
    case 16: g.setBottomLeft(g.bottomLeft() + d); break;
    case 17: g.setBottomRight(g.bottomRight() + d); break;
  }
  g = g.normalized();
  // The widget itself is not moved here. Sync moves it once the control's bounds revision differs
  // from the one last seen.
  control_->SetBounds(g.left(), g.top(), g.width(), g.height());
}

void LuxControlWidget::focusInEvent(QFocusEvent* event) {
  if (auto* windowed = dynamic_cast<TLuxCustomControl*>(Bound())) windowed->UserFocusChanged(true);
  QWidget::focusInEvent(event);
}

void LuxControlWidget::focusOutEvent(QFocusEvent* event) {
  if (auto* windowed = dynamic_cast<TLuxCustomControl*>(Bound())) windowed->UserFocusChanged(false);
  QWidget::focusOutEvent(event);
}

void LuxControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The release that ends a drag is swallowed, so it never counts as a click.
  if (drag_.code != 0) {
    drag_ = {};
    return;
  }
  // A click needs the release inside the widget; dragging out and then releasing cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Bound())
    control_->UserClick();
  QWidget::mouseReleaseEvent(event);
}

void LuxControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Bound()) control_->UserDblClick();
  QWidget::mouseDoubleClickEvent(event);
}

void LuxControlWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Space, Return and Enter stand in for a double-click only for controls that handle one; other
  // controls get Qt's default handling.
  if (Bound() && control_->OnDblClick &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    control_->UserDblClick();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LuxControlWidget::enterEvent(QEnterEvent* event) {
  if (Bound()) control_->UserMouseEnter();
  QWidget::enterEvent(event);
  // Repaints so that drawing which depends on the mouse being above the control follows the mouse.
  update();
}

void LuxControlWidget::leaveEvent(QEvent* event) {
  if (Bound()) control_->UserMouseLeave();
  QWidget::leaveEvent(event);
  update();
}

LuxGroupBoxWidget::LuxGroupBoxWidget(TLuxCustomGroupBox& box, QWidget* parent)
    : LuxControlWidget(box, parent), box_(box) {
  EnableAccelerators();
  // The base constructor's Sync ran as the base version and before accelerators were on, so
  // syncing again grabs the caption's shortcut.
  Sync();
}

bool LuxGroupBoxWidget::Accelerator(char key) {
  if (!Bound() || !box_.DialogChar(key)) return false;
  // Without a tab order of its controls the box focuses its first child widget that takes it.
  if (QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())) return true;
  // Walks the focus chain from the box until it wraps back to it, taking the first enabled,
  // visible descendant that accepts Tab focus.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::ShortcutFocusReason);
      break;
    }
  }
  return true;
}

LuxLabelWidget::LuxLabelWidget(TLuxCustomLabel& label, QWidget* parent)
    : LuxControlWidget(label, parent), label_(label) {
  EnableAccelerators();
  Sync();
}

bool LuxLabelWidget::Accelerator(char key) { return Bound() && label_.DialogChar(key); }

LuxButtonWidget::LuxButtonWidget(TLuxCustomButton& button, QWidget* parent)
    : LuxControlWidget(button, parent), button_(button) {
  setFocusPolicy(Qt::StrongFocus);
  // Runs the menu modally at the given point, converted from widget coordinates; each action
  // clicks its menu item.
  button_.ShowDropDown = [this](ui::MenuItem& menu, Point at) {
    QMenu popup(this);
    for (ui::MenuItem* item : menu.Items()) {
      QAction* action = popup.addAction(QString::fromStdString(item->Caption()));
      action->setEnabled(item->Enabled());
      // Only checked items are made checkable, so unchecked ones show no check mark.
      action->setCheckable(item->Checked());
      action->setChecked(item->Checked());
      QObject::connect(action, &QAction::triggered, [item] { item->Click(); });
    }
    popup.exec(mapToGlobal(QPoint(at.x, at.y)));
  };
}

LuxButtonWidget::~LuxButtonWidget() {
  // Clears the drop-down callback so the control cannot call into a destroyed view.
  if (Bound()) button_.ShowDropDown = nullptr;
}

void LuxButtonWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Bound()) button_.UserMouseDown();
  // Calls QWidget directly and skips the base view's hit test and drag handling; the button tracks
  // its own press and release.
  QWidget::mousePressEvent(event);
}

void LuxButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Bound())
    button_.UserMouseUp(rect().contains(event->position().toPoint()));
  QWidget::mouseReleaseEvent(event);
}

void LuxButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Bound()) button_.UserDblClick();
  QWidget::mouseDoubleClickEvent(event);
}

void LuxButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The key is consumed even when the control is gone.
    if (Bound()) button_.Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LuxButtonWidget::focusInEvent(QFocusEvent* event) {
  if (Bound()) button_.SetActive(true);
  QWidget::focusInEvent(event);
}

void LuxButtonWidget::focusOutEvent(QFocusEvent* event) {
  if (Bound()) button_.SetActive(false);
  QWidget::focusOutEvent(event);
}

}  // namespace controls
