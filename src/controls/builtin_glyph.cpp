/*
 * Draws the eight built-in glyphs once into a single strip and hands out copies of single cells.
 * MakeStrip paints black shapes on the see-through colour, BuiltInGlyphStrip builds the strip on
 * the first call and keeps it, and LoadBuiltInGlyph copies out one 13 by 14 cell.
 */
#include "controls/builtin_glyph.h"

#include <QPainter>
#include <QPolygon>

namespace controls {
namespace {

constexpr QRgb kSeeThrough = 0xFFFF00FF;

QImage MakeStrip() {
  QImage strip(kBuiltInGlyphWidth * kBuiltInGlyphCount, kBuiltInGlyphHeight, QImage::Format_RGB32);
  strip.fill(kSeeThrough);
  QPainter p(&strip);
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  // Shifts the origin to the cell, so each shape is drawn in cell coordinates; for example, cell 3
  // starts at x = 26.
  auto cell = [&](int number) { p.setTransform(QTransform::fromTranslate((number - 1) * kBuiltInGlyphWidth, 0)); };
  cell(1);
  p.drawPolygon(QPolygon({QPoint(2, 5), QPoint(10, 5), QPoint(6, 9)}));
  cell(2);
  p.drawPolygon(QPolygon({QPoint(2, 9), QPoint(10, 9), QPoint(6, 5)}));
  cell(3);
  p.drawPolygon(QPolygon({QPoint(8, 3), QPoint(8, 11), QPoint(4, 7)}));
  cell(4);
  p.drawPolygon(QPolygon({QPoint(4, 3), QPoint(4, 11), QPoint(8, 7)}));
  cell(5);
  p.drawPolyline(QPolygon({QPoint(2, 7), QPoint(5, 10), QPoint(10, 4)}));
  cell(6);
  p.drawLine(3, 3, 9, 10);
  p.drawLine(9, 3, 3, 10);
  cell(7);
  p.drawLine(2, 7, 10, 7);
  p.drawLine(6, 3, 6, 11);
  cell(8);
  p.drawLine(2, 7, 10, 7);
  return strip;
}

}  // namespace

const QImage& BuiltInGlyphStrip() {
  // Built on the first call and kept for the rest of the program.
  static const QImage strip = MakeStrip();
  return strip;
}

void LoadBuiltInGlyph(QImage& bitmap, int index) {
  if (index < 1 || index > kBuiltInGlyphCount) {
    bitmap = QImage();
    return;
  }
  bitmap = BuiltInGlyphStrip().copy((index - 1) * kBuiltInGlyphWidth, 0, kBuiltInGlyphWidth, kBuiltInGlyphHeight);
}

}  // namespace controls
