// elided_label.h - a one-line label that never asks its window for more room: a text longer
// than the label is cut with "..." and shown whole in its tooltip. For the status lines of the
// voice windows, whose texts come and go during a write.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // One line high whatever the text; the width the layout gives.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
