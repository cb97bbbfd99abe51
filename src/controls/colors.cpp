/*
 * Resolves library colours to RGB and converts them to and from QColor. A system colour is looked
 * up in the current theme by its low byte; any other value keeps only its low 24 bits.
 */
#include "controls/colors.h"

#include "controls/theme.h"

namespace controls {

TColor ColorToRGB(TColor color) {
  if (IsSystemColor(color)) return CurrentTheme().SystemColorValue(static_cast<int>(color & 0xFF));
  return color & 0xFFFFFF;
}

QColor ToQColor(TColor color) {
  TColor c = ColorToRGB(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace controls
