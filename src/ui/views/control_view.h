// control_view.h - the common part of every view that binds a headless control to a Qt widget
// (or action) both ways.
//
// The view is a child of its widget, so it goes with it. A user's action on the widget is passed
// to the control's User* operation (which fires the events); every change of the control, from
// code or from the user, updates the widget with the widget's signals blocked, so nothing fires
// twice. Enabled, Visible and Hint are mirrored here; focus in and out become the control's
// OnEnter and OnExit, and the control's SetFocus moves the widget's focus.
//
// Either side may go first: a view whose control is gone ignores the widget; a widget that is
// being destroyed is no longer of its own class (qobject_cast fails) and is not touched.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

#include "ui/control.h"

class QWidget;

namespace ui::views {

class ControlView : public QObject {
 public:
  ~ControlView() override;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  // The bound control, or nullptr once it has been destroyed.
  Control* BoundControl() const;
  // The widget or action, or nullptr once it is gone or being destroyed.
  QObject* Target() const;

  // An exit rule has just kept the focus from `widget` (the one a mouse press or a key was
  // giving it to). True only until the event loop runs again, so for the event that caused it.
  static bool FocusJustRefused(const QWidget* widget);

 protected:
  // targetType: the class the view drives (QCheckBox, QAction...); `target` must be one.
  ControlView(Control& control, QObject* target, const QMetaObject& targetType);

  // Derived constructors call this last: subscribes to the control and shows its state.
  void Start();
  // Shows the control's own state on the target; runs with the target's signals blocked.
  virtual void Refresh() = 0;
  // Key handling and the like of a derived view; true consumes the event.
  virtual bool FilterTargetEvent(QEvent* /*event*/) { return false; }

  template <class T>
  T* TargetAs() const {
    return qobject_cast<T*>(Target());
  }

  // Runs a user's action on the control (when it still exists), then shows the control's state
  // again, so an action the control refused leaves no trace on the widget.
  template <class C, class F>
  void User(F&& action) {
    QPointer<ControlView> self(this);
    if (auto* control = static_cast<C*>(BoundControl())) std::forward<F>(action)(*control);
    if (self) RefreshNow();
  }

  void RefreshNow();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RefreshCommon();
  void MoveFocusHere();
  void FocusOut();

  Control* control_;
  std::weak_ptr<const void> lifetime_;
  QPointer<QObject> target_;
  const QMetaObject& targetType_;
  int token_ = 0;
  bool visibleShown_ = true;
};

}  // namespace ui::views
