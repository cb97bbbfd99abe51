// palette_color.h - shows a control's colour in one role of its widget's palette.
#pragma once

#include <QPalette>

#include <optional>

#include "ui/color.h"

class QWidget;

namespace ui::views {

class PaletteColor {
 public:
  explicit PaletteColor(QPalette::ColorRole role) : role_(role) {}
  // An RGB colour goes into the role for the enabled look (a disabled widget keeps its greyed
  // look); a desktop colour gives the widget back the palette it had before any RGB colour, so
  // it follows the desktop again. Nothing is done while the colour stays the same.
  void Show(QWidget& widget, Color color);

 private:
  QPalette::ColorRole role_;
  std::optional<QPalette> before_;
  std::optional<Color> shown_;
};

QColor ToQColor(Color color);  // an RGB colour; a desktop colour gives an invalid QColor

}  // namespace ui::views
