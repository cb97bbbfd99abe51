// form_window.h - the Qt window of a headless form: shows its caption, appears and hides
// with it, runs its modal loop, and reports the user's close and the window's activation.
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

 private:
  void Sync();
  void RunModal();

  Form& form_;
  int token_ = 0;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace ui::views
