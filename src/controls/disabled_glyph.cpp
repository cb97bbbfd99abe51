/*
 * Builds a glyph's disabled look. The top-left pixel's colour counts as transparent. Every other
 * pixel becomes white, button highlight, button shadow or black, chosen by its channel sum against
 * the average sum of the opaque pixels.
 */
#include "controls/disabled_glyph.h"

#include <cmath>

#include "controls/colors.h"

namespace controls {

void MakeDisabledGlyph(QImage& dest, const QImage& source) {
  dest = source.convertToFormat(QImage::Format_RGB32);
  if (dest.isNull()) return;
  // Alpha is masked off, so only the colour decides transparency.
  const QRgb transparent = dest.pixel(0, 0) & 0xFFFFFF;
  auto sum = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); };
  long long total = 0, count = 0;
  for (int x = 0; x < dest.width(); ++x)
    for (int y = 0; y < dest.height(); ++y)
      if ((dest.pixel(x, y) & 0xFFFFFF) != transparent) total += sum(dest.pixel(x, y)), ++count;
  // A glyph of one colour only has no average: its base stays 0.
  const int base = count > 0 ? static_cast<int>(std::lround(double(total) / double(count))) - 200 : 0;
  for (int x = 0; x < dest.width(); ++x) {
    for (int y = 0; y < dest.height(); ++y) {
      const QRgb p = dest.pixel(x, y);
      if ((p & 0xFFFFFF) == transparent) continue;
      const int s = sum(p);
      // An average sum of 300 gives base 100: sums above 650 become white, above 350 highlight,
      // above 150 shadow, the rest black.
      const TColor c = s > base + 550 ? clWhite : s > base + 250 ? clBtnHighlight : s > base + 50 ? clBtnShadow : clBlack;
      dest.setPixel(x, y, ToQColor(c).rgb());
    }
  }
}

}  // namespace controls
