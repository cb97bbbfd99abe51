// wrapping_button.h - check boxes and radio buttons whose caption wraps onto further lines
// when the column is narrower than the caption, as labels do, so that long captions never
// force a panel to scroll sideways.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include <optional>

#include "mainwindow/views/wrapped_text.h"

namespace mainwindow::views {

class WrappingCheckBox : public QCheckBox {
 public:
  explicit WrappingCheckBox(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& at) const override { return rect().contains(at); }

 private:
  mutable std::optional<WrappedText> text_;  // the caption, measured
};

class WrappingRadioButton : public QRadioButton {
 public:
  explicit WrappingRadioButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& at) const override { return rect().contains(at); }

 private:
  mutable std::optional<WrappedText> text_;  // the caption, measured
};

}  // namespace mainwindow::views
