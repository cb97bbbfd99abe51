// form_window.h - the Qt window of a headless form: shows its caption, appears and hides
// with it, runs its modal loop, and reports the user's close and the window's activation.
// Once the form has bounds the window follows them (kept reachable on a screen) and reports
// the user's moves and resizes back to the form.
#pragma once

#include <QMainWindow>

#include "ui/form.h"

class QEventLoop;

namespace ui::views {

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form, QWidget* parent = nullptr);
  ~FormWindow() override;

  Form& form() { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Sync();
  void RunModal();
  void ApplyBounds();
  void ReportBounds();

  Form& form_;
  int token_ = 0;
  QEventLoop* modalLoop_ = nullptr;
  bool applyingBounds_ = false;
};

}  // namespace ui::views
