/*
 * Blits QImage bitmaps onto a Canvas through its QPainter. DrawBitmapMode does the work: it cuts
 * out the source rectangle and may stretch it. It applies transparency either by a mask, with AND
 * then OR raster operations, or by keying out a colour. It then draws centred, tiled or at the
 * top-left, clipped to the destination, and reports what it covered. The other draw routines wrap
 * it with an optional extra clip, and MakeMaskBitmap builds the image and mask pair it uses.
 */
#include "controls/bitmap_drawing.h"

#include <cstdint>

#include <QPainter>

namespace controls {
namespace {

// An empty intersection comes back as a default Rect.
Rect Intersect(const Rect& a, const Rect& b) {
  const QRect r = a.ToQRect().intersected(b.ToQRect());
  return r.isEmpty() ? Rect{} : Rect::FromQRect(r);
}

// The RGB a transparent colour stands for; false for "no colour".
bool TransparentRgb(TColor color, QRgb& rgb) {
  // clNone means no key colour, so keying is skipped.
  if (color == clNone) return false;
  // Alpha is dropped so the key matches pixels whatever their alpha.
  rgb = ToQColor(color).rgb() & 0xFFFFFF;
  return true;
}

// The piece with every pixel of the transparent colour made see-through.
QImage KeyedOut(const QImage& piece, QRgb transparent) {
  // Converted to ARGB32 so that a keyed pixel can become fully see-through (0).
  QImage keyed = piece.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == transparent) line[x] = 0;
  }
  return keyed;
}

}  // namespace

void FillBitmapSolid(QImage* bitmap, const Rect& rect, TColor color) {
  if (!bitmap || rect.IsEmpty()) return;
  *bitmap = QImage(rect.Width(), rect.Height(), QImage::Format_RGB32);
  bitmap->fill(ToQColor(color));
}

Rect DrawBitmapMode(Canvas& canvas, const Rect& dest, const QImage& source, const Rect& sourceRect,
                    const QImage* mask, TColor transparentColor, unsigned flags) {
  // With an empty destination or a null source, nothing is drawn and an empty rect is returned.
  if (dest.IsEmpty() || source.isNull()) return {};
  // The source rectangle is cut to the image, so a rectangle wholly outside it draws nothing.
  const QRect src = sourceRect.ToQRect().intersected(source.rect());
  if (src.isEmpty()) return {};

  // Converted to RGB32 so that the raster operations and the keying work on one format.
  QImage piece = source.copy(src).convertToFormat(QImage::Format_RGB32);
  const bool transparent = flags & bitmap_flag::kTransparent;
  // A mask applies only with kTransparent; without one, transparentColor is keyed out instead.
  const bool byMask = transparent && mask && !mask->isNull();
  // A mask smaller than the source leaves the rest opaque (copy() pads with black).
  QImage maskPiece = byMask ? mask->copy(src).convertToFormat(QImage::Format_RGB32) : QImage();

  // kTiled sets both placement bits, so placement is plain (0), centred, stretched or tiled.
  const unsigned placement = flags & bitmap_flag::kPlacement;
  if (placement == bitmap_flag::kStretched) {
    // Plain pixel dropping and doubling, no smoothing.
    piece = piece.scaled(dest.Width(), dest.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (byMask)
      maskPiece = maskPiece.scaled(dest.Width(), dest.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  QRgb key = 0;
  // Keying runs on the already stretched piece.
  if (transparent && !byMask && TransparentRgb(transparentColor, key)) piece = KeyedOut(piece, key);

  const int w = piece.width(), h = piece.height();
  QPainter& painter = canvas.Painter();
  painter.save();
  // Clips to dest on top of any clip already set. restore() below undoes this and the composition
  // changes.
  painter.setClipRect(dest.ToQRect(), Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Through a mask: the mask ANDed in first, then the image ORed over it.
  auto paint = [&](const auto& draw) {
    if (byMask) {
      painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
      draw(maskPiece);
      // A white mask pixel keeps the destination and a black one clears it; the OR then adds the
      // image.
      painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    } else {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    draw(piece);
  };
  auto blit = [&](int x, int y) { paint([&](const QImage& image) { painter.drawImage(x, y, image); }); };

  Rect covered;
  switch (placement) {
    case bitmap_flag::kCentered: {
      // Centring uses integer halving, so a 30-wide image in a 100-wide dest starts 35 in. An
      // image larger than dest gets a negative offset and shows its middle.
      const int x = dest.left + (dest.Width() - w) / 2, y = dest.top + (dest.Height() - h) / 2;
      blit(x, y);
      covered = Intersect({x, y, x + w, y + h}, dest);
      break;
    }
    case bitmap_flag::kTiled:
      // One textured fill, so a tiny tile over a large area costs no more than a big one.
      painter.setBrushOrigin(dest.left, dest.top);
      paint([&](const QImage& image) { painter.fillRect(dest.ToQRect(), QBrush(image)); });
      covered = dest;
      break;
    default:  // plain and stretched: from the destination's top-left
      blit(dest.left, dest.top);
      // The covered area is the piece's extent from the corner, cut to dest: a 50x50 piece in a
      // 30x80 dest covers 30x50.
      covered = Intersect({dest.left, dest.top, dest.left + w, dest.top + h}, dest);
      break;
  }
  painter.restore();
  return covered;
}

Rect DrawBitmapClipped(Canvas& canvas, const Rect& rect, const QImage& source, const QImage* mask,
                       TColor transparentColor, unsigned offset, unsigned flags) {
  if (source.isNull()) return {};
  // offset packs two signed 16-bit values: 0xFFFE0003 gives dx 3 and dy -2.
  const int dx = static_cast<int16_t>(offset & 0xFFFF), dy = static_cast<int16_t>(offset >> 16);
  const Rect clip = rect.Moved(dx, dy);
  QPainter& painter = canvas.Painter();
  painter.save();
  // setClipRect without a mode replaces the clip for this draw, and the save before it lets the
  // earlier clip come back.
  if (flags & bitmap_flag::kClip) painter.setClipRect(clip.ToQRect());
  Rect covered = DrawBitmapMode(canvas, rect, source, Rect::FromQRect(source.rect()), mask, transparentColor, flags);
  painter.restore();
  // The reported area is cut to the clip as well, so it matches what was visible.
  if (flags & bitmap_flag::kClip) covered = Intersect(covered, clip);
  return covered;
}

void DrawBitmapPalette(Canvas& canvas, const Rect& rect, const QImage& bitmap, unsigned offset,
                       unsigned flags, TColor transparentColor) {
  Rect drawn;
  // drawnRect only receives the result here, and the covered area is thrown away.
  DrawBitmapInRect(canvas, rect, bitmap, drawn, offset, flags, transparentColor);
}

void DrawBitmapInRect(Canvas& canvas, const Rect& rect, const QImage& bitmap, Rect& drawnRect,
                      unsigned offset, unsigned flags, TColor transparentColor) {
  drawnRect = {};
  // drawnRect is cleared first, so an empty bitmap reports an empty area.
  if (bitmap.isNull()) return;
  // No mask is passed, so transparency here works by colour only.
  drawnRect = DrawBitmapClipped(canvas, rect, bitmap, nullptr, transparentColor, offset, flags);
}

void DrawDisabledGlyph(Canvas& canvas, const QImage& source, int x, int y, TColor transparentColor) {
  if (source.isNull()) return;
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  QRgb key = 0;
  const bool keyed = TransparentRgb(transparentColor, key);
  // Builds a silhouette: each non-key pixel takes the given colour and the rest stays transparent.
  // Without a key colour, the whole rectangle is filled.
  auto shape = [&](TColor color) {
    QImage s(src.size(), QImage::Format_ARGB32);
    s.fill(Qt::transparent);
    const QRgb rgb = ToQColor(color).rgb();
    for (int py = 0; py < src.height(); ++py)
      for (int px = 0; px < src.width(); ++px)
        if (!keyed || (src.pixel(px, py) & 0xFFFFFF) != key) s.setPixel(px, py, rgb);
    return s;
  };
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The highlight goes down first, one pixel down and right, so the shadow drawn over it leaves a
  // light edge at the bottom-right.
  painter.drawImage(x + 1, y + 1, shape(clBtnHighlight));
  painter.drawImage(x, y, shape(clBtnShadow));
  painter.restore();
}

void MakeMaskBitmap(const QImage& surface, const Rect& rect, QImage& image, TColor transparentColor,
                    QImage& mask) {
  if (rect.IsEmpty() || surface.isNull()) {
    image = QImage();
    mask = QImage();
    return;
  }
  // mask starts as the surface pixels, and see-through pixels are then blackened so that the OR
  // leaves the background alone.
  mask = surface.copy(rect.ToQRect()).convertToFormat(QImage::Format_RGB32);
  image = QImage(mask.size(), QImage::Format_RGB32);
  QRgb key = 0;
  const bool keyed = TransparentRgb(transparentColor, key);
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      const bool seeThrough = keyed && (mask.pixel(x, y) & 0xFFFFFF) == key;
      // White where see-through, so the AND keeps the background; black elsewhere, so it clears it
      // for the OR. Without a key colour every pixel is opaque.
      image.setPixel(x, y, seeThrough ? 0xFFFFFFFF : 0xFF000000);
      if (seeThrough) mask.setPixel(x, y, 0xFF000000);
    }
  }
}

}  // namespace controls
