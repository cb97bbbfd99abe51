/*
 * Builds colour tables that blend between two colours or along a chain of colours, and paints them
 * over a rectangle as bands or nested shapes, either directly or through an off-screen buffer.
 * TLuxGradient rebuilds its table on each Change before notifying, so listeners see the new
 * colours.
 */
#include "controls/gradient.h"

#include <cmath>
#include <cstdint>

#include <QPainter>

namespace controls {

// Rounds a*b/c half away from zero using a 64-bit product: MulDiv(1, 5, 2) is 3 and MulDiv(-1, 5,
// 2) is -3; a zero divisor gives 0.
int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  const int64_t p = static_cast<int64_t>(a) * b;
  const int64_t q = p / c, r = p % c;
  int64_t result = q;
  if (2 * std::llabs(r) >= std::llabs(static_cast<int64_t>(c))) result += ((p < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int>(result);
}

void BuildGradientColors(TColor start, TColor end, int count, bool clear, std::vector<TColor>& list) {
  if (count <= 0) return;
  const TColor s = ColorToRGB(start), e = ColorToRGB(end);
  if (clear) list.clear();
  // Both ends are included; appending (clear false) skips i = 0 so the joint colour is not
  // repeated. Example: a channel from 0 to 255 over 3 gives 0, 128, 255; a count of 1 gives just
  // the start, since MulDiv by 0 returns 0.
  for (int i = clear ? 0 : 1; i < count; ++i) {
    auto channel = [&](int a, int b) { return (a + MulDiv(i, b - a, count - 1)) & 0xFF; };
    list.push_back(RGB(channel(RedOf(s), RedOf(e)), channel(GreenOf(s), GreenOf(e)), channel(BlueOf(s), BlueOf(e))));
  }
}

void TLuxGradient::Rebuild() {
  colors_.clear();
  if (twoColors_) {
    BuildGradientColors(color_, endColor_, colorCount_, true, colors_);
  } else if (colorList_.size() > 1) {
    const int n = static_cast<int>(colorList_.size());
    // Each segment is built from k = colorCount_ / n entries, the later ones adding one fewer for
    // the skipped joint: a count of 10 over 3 colours gives k = 3 and 3 + 2 colours. Fewer than
    // two colours leave the table empty.
    const int k = colorCount_ / n;
    BuildGradientColors(colorList_[0], colorList_[1], k, true, colors_);
    for (int i = 1; i <= n - 2; ++i) BuildGradientColors(colorList_[i], colorList_[i + 1], k, false, colors_);
  }
}

void TLuxGradient::Change() {
  Rebuild();
  TLuxObject::Change();
}

void TLuxGradient::Assign(const TLuxGradient& s) {
  if (&s == this) return;
  BeginUpdate();
  SetColorCount(s.colorCount_);
  SetColor(s.color_);
  SetStyle(s.style_);
  SetEndColor(s.endColor_);
  SetPaletteRealize(s.paletteRealize_);
  SetTwoColors(s.twoColors_);
  SetColorList(s.colorList_);
  EndUpdate(true);
}

std::string TLuxGradient::SummaryText() const {
  // Indexed by style_, so the names must stay in the order of the style values.
  static const char* const kNames[] = {"horizontal", "vertical",    "square",        "elliptic",       "top left",
                                       "top right",  "bottom left", "bottom right", "top left diag", "top right diag"};
  return std::string(kNames[style_]) + ", Col: " + std::to_string(colorCount_) +
         (twoColors_ ? ", 2 col mode" : ", mult. col mode");
}

namespace {

// The bands and shapes of the table over rect, entry 0 last where the shapes overlap.
void PaintGradient(Canvas& canvas, const Rect& rect, TLuxGradientStyle style, const std::vector<TColor>& colors) {
  const int n = static_cast<int>(colors.size());
  const int w = rect.Width(), h = rect.Height();
  const int l = rect.left, t = rect.top;
  canvas.SetPenStyle(PenStyle::Clear);
  switch (style) {
    case gstHorizontal:
      // Band edges come from MulDiv on shared bounds, so bands abut: width 10 in 3 bands splits at
      // 0, 3, 7, 10.
      for (int i = 0; i < n; ++i) canvas.FillRect({l + MulDiv(i, w, n), t, l + MulDiv(i + 1, w, n), t + h}, colors[i]);
      break;
    case gstVertical:
      for (int i = n - 1; i >= 0; --i) canvas.FillRect({l, t + MulDiv(i, h, n), l + w, t + MulDiv(i + 1, h, n)}, colors[i]);
      break;
    default:
      // Entry 0 ends on top: paint from the outside in.
      for (int i = n - 1; i >= 0; --i) {
        // Entry n - 1 is full size (sw = w); smaller entries shrink toward their centre or corner.
        const int sw = MulDiv(i + 1, w, n), sh = MulDiv(i + 1, h, n);
        const int cx = l + w / 2, cy = t + h / 2;
        canvas.SetBrushColor(colors[i]);
        switch (style) {
          case gstSquare: canvas.FillRect({cx - sw / 2, cy - sh / 2, cx + sw / 2 + 2, cy + sh / 2 + 2}); break;
          case gstElliptic: {
            // Radii of sw / 1.4 make the outermost ellipse roughly reach the rectangle's corners.
            const int rx = static_cast<int>(std::lround(sw / 1.4)), ry = static_cast<int>(std::lround(sh / 1.4));
            canvas.Ellipse({cx - rx, cy - ry, cx + rx + 1, cy + ry + 1});
            break;
          }
          case gstTopLeft: canvas.FillRect({l, t, l + sw, t + sh}); break;
          case gstTopRight: canvas.FillRect({l + w - sw, t, l + w, t + sh}); break;
          case gstBottomLeft: canvas.FillRect({l, t + h - sh, l + sw, t + h}); break;
          case gstBottomRight: canvas.FillRect({l + w - sw, t + h - sh, l + w, t + h}); break;
          case gstTopLeftDiagonal:
            // A right triangle with legs 2 * sw and 2 * sh; the outermost one's hypotenuse passes
            // through the far corner, covering the rectangle.
            canvas.Polygon({{l, t}, {l + 2 * sw, t}, {l, t + 2 * sh}, {l, t}});
            break;
          case gstTopRightDiagonal:
            canvas.Polygon({{l + w, t}, {l + w - 2 * sw, t}, {l + w, t + 2 * sh}, {l + w, t}});
            break;
          default: break;
        }
      }
      break;
  }
  // Leaves the pen solid whatever it was before.
  canvas.SetPenStyle(PenStyle::Solid);
}

}  // namespace

void FillGradient(Canvas& canvas, const Rect& rect, TLuxGradientStyle style, const std::vector<TColor>& colors) {
  FillGradient(canvas, rect, style, 0, 0, colors);
}

void FillGradient(Canvas& canvas, const Rect& rect, TLuxGradientStyle style, unsigned offset, unsigned flags,
                  const std::vector<TColor>& colors) {
  if (colors.empty() || rect.IsEmpty()) return;
  // Each half is a signed 16-bit value: offset 0xFFFE0003 gives dx 3, dy -2.
  const int dx = static_cast<int16_t>(offset & 0xFFFF), dy = static_cast<int16_t>(offset >> 16);
  QPainter& painter = canvas.Painter();
  painter.save();
  // Without the clip flag the fill still stays inside its own rectangle.
  canvas.SetClipRect((flags & gradient_flag::kClip) ? rect.Moved(dx, dy) : rect);
  if (flags & gradient_flag::kBuffered) {
    QImage buffer(rect.Width(), rect.Height(), QImage::Format_RGB32);
    buffer.fill(ToQColor(colors.back()));  // the outermost colour, under any pixel the shapes miss
    {
      QPainter bufferPainter(&buffer);
      Canvas bufferCanvas(bufferPainter);
      PaintGradient(bufferCanvas, {0, 0, rect.Width(), rect.Height()}, style, colors);
    }
    painter.drawImage(rect.left, rect.top, buffer);
  } else {
    PaintGradient(canvas, rect, style, colors);
  }
  painter.restore();
}

}  // namespace controls
