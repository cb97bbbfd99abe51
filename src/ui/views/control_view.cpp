#include "ui/views/control_view.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

namespace ui::views {

namespace {

// An exit rule may put the focus back into its own box while the focus is on its way to the
// next one. The platform then never enters (nor leaves) that next box; Qt would send it a
// focus-out without a focus-in. These track that case so the stray focus-out is ignored.
int exitDepth = 0;
QPointer<QWidget> ignoreFocusOutOf;
// The widget an exit rule kept the focus from, until the event loop runs again: the mouse
// press that moved the focus is delivered after the rule ran, and must not act.
QPointer<QWidget> focusRefusedTo;
// The widget the focus was moving to when the exit rule started. Taken then, not when the
// rule puts the focus back: a rule that shows a message box runs the box's own event loop,
// and once the box has closed no widget may have the focus until the window is active again.
QPointer<QWidget> focusHeadedFor;

// Focus that comes and goes with the window's activation or a pop-up is no enter or exit.
bool MovesBetweenControls(const QEvent* event) {
  auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ControlView::ControlView(Control& control, QObject* target, const QMetaObject& targetType)
    : QObject(target),
      control_(&control),
      lifetime_(control.Lifetime()),
      target_(target),
      targetType_(targetType) {}

ControlView::~ControlView() {
  if (auto* control = BoundControl()) control->Unsubscribe(token_);
}

Control* ControlView::BoundControl() const { return lifetime_.expired() ? nullptr : control_; }

QObject* ControlView::Target() const {
  QObject* target = target_.data();
  if (!target || !target->metaObject()->inherits(&targetType_)) return nullptr;
  return target;
}

void ControlView::Start() {
  Control& control = *control_;
  QPointer<ControlView> self(this);
  token_ = control.Subscribe([self] {
    if (self) self->RefreshNow();
  });
  control.FocusRequested = [self] {
    if (self) self->MoveFocusHere();
  };
  if (QObject* target = Target()) target->installEventFilter(this);
  visibleShown_ = !control.Visible();  // a hidden control hides its widget at once
  RefreshNow();
}

void ControlView::RefreshNow() {
  QObject* target = Target();
  if (!target || !BoundControl()) return;
  QSignalBlocker blocker(target);
  RefreshCommon();
  Refresh();
}

void ControlView::RefreshCommon() {
  const Control& control = *control_;
  const QString hint = QString::fromStdString(control.Hint());
  // Only a change of Visible is passed on. A widget not yet placed in its window is never
  // shown: it would open as a window of its own (one per control at start-up); it appears
  // with the window it is put into, unless hidden here.
  const bool showVisible = visibleShown_ != control.Visible();
  visibleShown_ = control.Visible();
  if (auto* widget = qobject_cast<QWidget*>(target_.data())) {
    widget->setEnabled(control.Enabled());
    if (widget->toolTip() != hint) widget->setToolTip(hint);
    if (showVisible && !(control.Visible() && widget->isWindow()))
      widget->setVisible(control.Visible());
  } else if (auto* action = qobject_cast<QAction*>(target_.data())) {
    action->setEnabled(control.Enabled());
    if (action->toolTip() != hint) action->setToolTip(hint);
    if (showVisible) action->setVisible(control.Visible());
  }
}

void ControlView::MoveFocusHere() {
  auto* widget = TargetAs<QWidget>();
  if (!widget) return;
  if (exitDepth > 0) {
    ignoreFocusOutOf = QApplication::focusWidget();
    focusRefusedTo = focusHeadedFor ? focusHeadedFor : ignoreFocusOutOf;
    QTimer::singleShot(0, [] { focusRefusedTo = nullptr; });
    // The rule's message box took the activation with it: the focus comes back only to an
    // active window.
    if (QWidget* window = widget->window(); window->isVisible() && !window->isActiveWindow())
      window->activateWindow();
  }
  widget->setFocus(Qt::OtherFocusReason);
  ignoreFocusOutOf = nullptr;
}

bool ControlView::FocusJustRefused(const QWidget* widget) {
  QWidget* refused = focusRefusedTo.data();
  return widget && refused && (refused == widget || widget->isAncestorOf(refused)) &&
         !widget->hasFocus();
}

void ControlView::FocusOut() {
  const QPointer<QWidget> outer = focusHeadedFor;
  focusHeadedFor = QApplication::focusWidget();  // already the widget taking the focus
  ++exitDepth;
  User<Control>([](Control& c) { c.UserExit(); });
  --exitDepth;
  focusHeadedFor = outer;
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
  if (!Target()) return false;
  // Parts of the widget (a combo box's editor) pass their keys on but not their focus.
  if (watched != target_.data()) return FilterTargetEvent(event);
  QPointer<ControlView> self(this);  // a handler may close and delete the window
  switch (event->type()) {
    case QEvent::FocusIn:
      if (MovesBetweenControls(event)) User<Control>([](Control& c) { c.UserEnter(); });
      break;
    case QEvent::FocusOut:
      if (watched == ignoreFocusOutOf.data()) {
        ignoreFocusOutOf = nullptr;
        break;
      }
      if (MovesBetweenControls(event)) FocusOut();
      break;
    default:
      break;
  }
  return self && Target() ? FilterTargetEvent(event) : false;
}

}  // namespace ui::views
