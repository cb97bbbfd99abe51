/*
 * Converts control colours to QColor and puts them into one palette role, keeping the widget's
 * earlier palette for restoring.
 */
#include "ui/views/palette_color.h"

#include <QWidget>

namespace ui::views {

QColor ToQColor(Color color) {
  return color.IsRgb() ? QColor(color.red, color.green, color.blue) : QColor();
}

void PaletteColor::Show(QWidget& widget, Color color) {
  if (shown_ == color) return;
  shown_ = color;
  if (!color.IsRgb()) {
    if (before_) widget.setPalette(*before_);
    before_.reset();
    return;
  }
  // The palette is saved only for the first RGB colour, so each later colour starts from the
  // original palette.
  if (!before_) before_ = widget.palette();
  QPalette palette = *before_;
  for (auto group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, role_, ToQColor(color));
  widget.setPalette(palette);
}

}  // namespace ui::views
