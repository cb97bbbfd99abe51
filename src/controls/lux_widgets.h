// lux_widgets.h - the Qt views of the library's controls.
//
// A view paints its control through the control's own Paint on a Canvas, mirrors its hint,
// enabled and visible state and placement, repaints on every change of the control or of the
// desktop theme, and forwards the user's mouse to the control. Children of a group box or panel
// are ordinary child widgets; the contents margins keep a layout inside the frame.
#pragma once

#include <QWidget>

#include <memory>

#include "controls/button.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/panels.h"

namespace controls {

class LuxControlWidget : public QWidget {
  Q_OBJECT
 public:
  LuxControlWidget(TLuxControl& control, QWidget* parent);
  ~LuxControlWidget() override;
  // Only while the control exists (Bound() is not null).
  TLuxControl& Control() { return *control_; }
  // The control, or null once it has been destroyed: the view then paints nothing and passes
  // nothing on.
  TLuxControl* Bound() const { return alive_.expired() ? nullptr : control_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  // Takes the control's state into the widget.
  virtual void Sync();
  // The caption's accelerator was typed; true when the control took it.
  virtual bool Accelerator(char) { return false; }
  // Accelerators of the caption reach Accelerator.
  void EnableAccelerators() { accelerators_ = true; }

 private:
  void UpdateShortcut();
  // A user move or size in progress: the hit code and where it started.
  struct Drag { int code = 0; QPoint start; QRect geometry; };

  TLuxControl* control_;
  std::weak_ptr<const void> alive_;
  Drag drag_;
  bool accelerators_ = false;
  int shortcutId_ = 0;
  std::string shortcutCaption_;
  int token_ = 0;
  int boundsRevision_ = -1;
  std::string captionShown_;
};

class LuxGroupBoxWidget : public LuxControlWidget {
  Q_OBJECT
 public:
  LuxGroupBoxWidget(TLuxCustomGroupBox& box, QWidget* parent = nullptr);

 protected:
  bool Accelerator(char key) override;

 private:
  TLuxCustomGroupBox& box_;
};

class LuxPanelWidget : public LuxControlWidget {
  Q_OBJECT
 public:
  LuxPanelWidget(TLuxCustomBevelPanel& panel, QWidget* parent = nullptr) : LuxControlWidget(panel, parent) {}
};

class LuxLabelWidget : public LuxControlWidget {
  Q_OBJECT
 public:
  LuxLabelWidget(TLuxCustomLabel& label, QWidget* parent = nullptr);

 protected:
  bool Accelerator(char key) override;

 private:
  TLuxCustomLabel& label_;
};

class LuxButtonWidget : public LuxControlWidget {
  Q_OBJECT
 public:
  LuxButtonWidget(TLuxCustomButton& button, QWidget* parent = nullptr);
  ~LuxButtonWidget() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TLuxCustomButton& button_;
};

}  // namespace controls
