// view_test_support.h - drives bound widgets offscreen the way a user would: key presses sent
// as events, a shown and active window so focus moves as it does on screen.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

inline void PressKey(QWidget* widget, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &release);
}

// Types printable text one key at a time.
inline void TypeText(QWidget* widget, const std::string& text) {
  for (QChar c : QString::fromStdString(text)) PressKey(widget, c.toUpper().unicode(), QString(c));
}

inline void PressBackspace(QWidget* widget) { PressKey(widget, Qt::Key_Backspace, "\b"); }

// A shown, active top-level window whose children can take the focus.
class TestWindow {
 public:
  TestWindow() : layout_(new QVBoxLayout(&window_)) {}
  template <class W>
  W* Add(W* widget) {
    layout_->addWidget(widget);
    return widget;
  }
  void Show() {
    window_.show();
    window_.activateWindow();
    QApplication::setActiveWindow(&window_);
    QApplication::processEvents();
  }
  QWidget& Window() { return window_; }

 private:
  QWidget window_;
  QVBoxLayout* layout_;
};
