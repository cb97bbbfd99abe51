// builtin_glyph.h - the library's own glyph strip: cells 13 pixels wide and 14 high on the
// see-through colour 0xFF00FF, numbered from 1: arrows down, up, left and right, a check mark,
// a cross, a plus and a minus.
#pragma once

#include <QImage>

namespace controls {

constexpr int kBuiltInGlyphWidth = 13, kBuiltInGlyphHeight = 14, kBuiltInGlyphCount = 8;

const QImage& BuiltInGlyphStrip();
// bitmap becomes cell index (1-based) of the strip, 13 wide; null for an index outside it.
void LoadBuiltInGlyph(QImage& bitmap, int index);

}  // namespace controls
