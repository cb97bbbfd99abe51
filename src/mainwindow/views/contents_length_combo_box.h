// contents_length_combo_box.h - a combo box sized by a number of characters.
#pragma once

#include <QComboBox>

namespace mainwindow::views {

// As wide as minimumContentsLength() characters whatever items it holds, exactly as a
// QComboBox with AdjustToMinimumContentsLengthWithIcon. Setting that policy builds the box's
// popup at once; the main window has dozens of boxes, most never opened, and building all
// their popups held up the window's first paint. This box asks a stock one with the policy
// for its size instead, once per font, length and editability.
class ContentsLengthComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace mainwindow::views
