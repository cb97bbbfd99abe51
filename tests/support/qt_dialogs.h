// qt_dialogs.h - the program's real Qt message boxes for one test, and a user who answers the
// next one with a key, as someone hurrying through would.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "platform/dialogs.h"

class QtDialogs {
 public:
  QtDialogs() : previous_(platform::dialogs::InstallBackend(nullptr)) {}
  ~QtDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
  QtDialogs(const QtDialogs&) = delete;
  QtDialogs& operator=(const QtDialogs&) = delete;

  // Presses the key in the modal box once it is up.
  static void PressInNextBox(int key = Qt::Key_Return) {
    QTimer::singleShot(50, [key] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(box, &press);
    });
  }

 private:
  std::unique_ptr<platform::dialogs::Backend> previous_;
};
