// caption_drawing.h - measuring and drawing captions with their 3D and FX effects, placing a
// rectangle by alignment, and laying out glyph, caption and drop-down arrow.
#pragma once

#include <string>

#include <QImage>

#include "controls/canvas.h"
#include "controls/caption_options.h"

namespace controls {

// Flags of DrawCaption3D and DrawGlyphAndText.
namespace caption_flag {
constexpr unsigned kEnabled = 2, kDisabledSunken = 4, kClip = 8, kTopLeftBlock = 0x20,
                   kFocusFrame = 0x40, kNoCaption = 0x200, kCutToOuter = 0x800;
}

// Per channel c1 + (c2 - c1) * i / n, rounded; n 0 gives c1.
TColor ColorBetween(TColor c1, TColor c2, int i, int n);
Rect AlignRectIn(TLuxAlignment alignment, const Rect& inner, const Rect& outer);
unsigned AlignmentFormat(TLuxAlignment alignment);

// The caption's extent, grown by the depth of its effect (a turned caption: the box of the
// turned text). The canvas's font is used.
Rect CaptionExtentRect(Canvas& canvas, const std::string& text, const TLux3DCaption* caption,
                       const Rect& rect, unsigned format);
// The same with the given font on a scratch canvas.
Rect MeasureCaption(const std::string& text, const TLux3DCaption* caption, const Rect& rect,
                    unsigned format, const QFont& font);
// The caption measured in rect (its right edge one pixel in) and placed there by alignment.
Rect AlignedCaptionRect(TLuxAlignment alignment, const std::string& text, const TLux3DCaption* caption,
                        const Rect& rect, unsigned format, const QFont& font);
int CaptionLineHeight(const TLux3DCaption* caption, const QFont& font);

// Draws the caption with its effect; without a caption object plain text.
void DrawCaption3D(Canvas& canvas, const std::string& text, const TLux3DCaption* caption, const Rect& rect,
                   unsigned format, unsigned flags, const Rect* clipRect = nullptr);

// Lays out and draws glyph (may be null or empty), caption and arrow in outer; returns the
// caption's final rectangle.
Rect DrawGlyphAndText(Canvas& canvas, const std::string& text, const TLuxGlyphTextLayout& layout,
                      unsigned format, unsigned flags, const QImage* glyph, const TLux3DCaption* caption,
                      const Rect& outer, bool wordWrap);

}  // namespace controls
