// disabled_glyph.h - the disabled look of a glyph: its pixels re-coloured by brightness.
#pragma once

#include <QImage>

namespace controls {

// dest becomes source with every pixel that differs from the corner pixel re-coloured to white,
// button highlight, button shadow or black by its brightness against the glyph's average.
void MakeDisabledGlyph(QImage& dest, const QImage& source);

}  // namespace controls
