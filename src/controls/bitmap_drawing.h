// bitmap_drawing.h - blitting bitmaps onto a canvas: plain, transparent (by mask or by colour),
// centred, stretched and tiled, with optional clipping, plus the embossed disabled glyph.
// A bitmap is a QImage; a zero-sized bitmap, source or destination paints nothing.
#pragma once

#include <QImage>

#include "controls/canvas.h"

namespace controls {

namespace bitmap_flag {
constexpr unsigned kClip = 1, kDrawObject = 0x80, kTransparent = 0x100, kCentered = 0x200,
                   kStretched = 0x400, kTiled = 0x600, kPlacement = 0x600, kPalette = 0x1000;
}

// The bitmap becomes rect's size, all of color; nothing for no bitmap or an empty rect.
void FillBitmapSolid(QImage* bitmap, const Rect& rect, TColor color);

// Draws sourceRect of source into dest by the placement bits of flags. With kTransparent the
// mask (white = see-through, black = opaque; as MakeMaskBitmap makes it) is laid down first with
// AND and the source then with OR; without a mask, pixels of transparentColor are left out.
// Returns the rectangle actually covered (empty when nothing was drawn).
Rect DrawBitmapMode(Canvas& canvas, const Rect& dest, const QImage& source, const Rect& sourceRect,
                    const QImage* mask, TColor transparentColor, unsigned flags);

// DrawBitmapMode of the whole source; with kClip only inside rect moved by offset (low 16 bits
// horizontal, high 16 bits vertical, both signed). The clip in force before is restored.
Rect DrawBitmapClipped(Canvas& canvas, const Rect& rect, const QImage& source, const QImage* mask,
                       TColor transparentColor, unsigned offset, unsigned flags);

// The whole bitmap into rect; nothing for an empty bitmap. Drawing is true colour, so the
// palette flag needs nothing more and the bitmap object and its canvas draw alike.
void DrawBitmapPalette(Canvas& canvas, const Rect& rect, const QImage& bitmap, unsigned offset,
                       unsigned flags, TColor transparentColor = clNone);

// As DrawBitmapPalette, reporting the rectangle actually covered.
void DrawBitmapInRect(Canvas& canvas, const Rect& rect, const QImage& bitmap, Rect& drawnRect,
                      unsigned offset, unsigned flags, TColor transparentColor = clNone);

// Source's shape (every pixel not of transparentColor) embossed: in button highlight one pixel
// down and right, then in button shadow at (x, y).
void DrawDisabledGlyph(Canvas& canvas, const QImage& source, int x, int y, TColor transparentColor);

// image and mask become rect of surface: image the see-through pattern (white where the pixel
// is transparentColor, black elsewhere), mask the opaque shape (the pixels, black where
// see-through). image then serves as the AND mask and mask as the OR image of DrawBitmapMode.
void MakeMaskBitmap(const QImage& surface, const Rect& rect, QImage& image, TColor transparentColor,
                    QImage& mask);

}  // namespace controls
