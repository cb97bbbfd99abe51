/*
 * Draws captions with raised, sunken, shadow, outline and extruded effects, most of them by
 * painting the same text several times at small offsets in different colours, and lays out a
 * glyph, caption and optional drop-down arrow as one block placed by alignment. Measuring goes
 * through CaptionExtentRect, which adds the effect's depth, and a turned caption's box, to the
 * text extent. Both measuring and drawing take character spacing from the caption's tracing and
 * put the canvas's spacing back afterwards. An FX caption adds a position offset and a turn angle.
 * Alignment values hold the column as alignment % 3 and the row as alignment / 3.
 */
#include "controls/caption_drawing.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "controls/bevel_drawing.h"
#include "controls/rect_procs.h"

namespace controls {
namespace {

// Null for a plain 3D caption; only FX captions carry an offset and an angle.
const TLuxFxCaption* AsFx(const TLux3DCaption* caption) { return dynamic_cast<const TLuxFxCaption*>(caption); }

// The pixels an effect adds to the text's width and height: light depth, shadow depth or both, by
// style; other styles add none.
int EffectDepth(const TLux3DCaption& c) {
  switch (c.Style()) {
    case tdSunken: case tdRaised: return c.LightDepth();
    case tdSunkenShadow: case tdRaisedShadow: case tdPColorSunken: case tdPColorRaised:
      return c.LightDepth() + c.ShadowDepth();
    case tdShadow: case tdOutline: case tdExtrude: case tdExtrudeEnh: return c.ShadowDepth();
    default: return 0;
  }
}

int RoundDiv(int num, int den) {
  // Rounded to nearest, halves away from zero.
  const int q = num / den, r = num % den;
  // RoundDiv(7, 2) is 4 and RoundDiv(-7, 2) is -4, where plain integer division gives 3 and -3.
  if (2 * std::abs(r) >= std::abs(den)) return q + ((num < 0) != (den < 0) ? -1 : 1);
  return q;
}

}  // namespace

TColor ColorBetween(TColor c1, TColor c2, int i, int n) {
  // n 0 returns c1 with everything above its low 24 bits cleared.
  if (n == 0) return c1 & 0xFFFFFF;
  // Red from 0 to 255 with i 1 and n 2 gives 0 + round(127.5) = 128; the clamp keeps an i outside
  // 0..n within a channel's range.
  auto channel = [&](int a, int b) { return std::clamp(a + RoundDiv((b - a) * i, n), 0, 255); };
  return RGB(channel(RedOf(c1), RedOf(c2)), channel(GreenOf(c1), GreenOf(c2)), channel(BlueOf(c1), BlueOf(c2)));
}

Rect AlignRectIn(TLuxAlignment alignment, const Rect& inner, const Rect& outer) {
  const int w = inner.Width(), h = inner.Height();
  const int W = outer.Width(), H = outer.Height();
  int dx = 0, dy = 0;
  // Column 0 keeps the left edge, 1 centres, 2 flushes right, and the row does the same
  // vertically; for alignment 4 a 20-wide inner in a 100-wide outer starts 40 pixels in, also
  // centred vertically.
  switch (alignment % 3) {
    case 1: dx = (W - w) / 2; break;
    case 2: dx = W - w; break;
    default: break;
  }
  switch (alignment / 3) {
    case 1: dy = (H - h) / 2; break;
    case 2: dy = H - h; break;
    default: break;
  }
  // Inner's size never changes; an inner larger than outer gets a negative offset and overhangs
  // outer.
  return {outer.left + dx, outer.top + dy, outer.left + dx + w, outer.top + dy + h};
}

unsigned AlignmentFormat(TLuxAlignment alignment) {
  // Each entry ORs the column's flag (0, kCenter, kRight) with the row's (0, kVCenter, kBottom) in
  // AlignRectIn's order; entry 5 is kCenter with kVCenter.
  static const unsigned kFormats[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
  return kFormats[alignment];
}

Rect CaptionExtentRect(Canvas& canvas, const std::string& text, const TLux3DCaption* caption,
                       const Rect& rect, unsigned format) {
  const int oldSpacing = canvas.CharSpacing();
  // Tracing widens the measured text the same way it widens the drawn text; the old spacing comes
  // back right after.
  if (caption) canvas.SetCharSpacing(caption->Tracing());
  Rect r = rect;
  canvas.DrawText(text, r, format | dt::kCalcRect);
  canvas.SetCharSpacing(oldSpacing);
  if (!caption) return r;
  const int depth = EffectDepth(*caption);
  r.right += depth;
  r.bottom += depth;
  const TLuxFxCaption* fx = AsFx(caption);
  // A turned caption keeps r's top-left and takes the size of the turned box.
  if (fx && fx->Angle() != 0) {
    Rect turned = r;
    RotatedBounds(turned, fx->Angle());
    r.right = r.left + turned.Width();
    r.bottom = r.top + turned.Height();
  }
  return r;
}

Rect MeasureCaption(const std::string& text, const TLux3DCaption* caption, const Rect& rect,
                    unsigned format, const QFont& font) {
  // One image serves every measurement of the thread: a new image makes a new paint engine,
  // which cost more than the measurement (a window's captions are measured hundreds of times).
  thread_local QImage scratch(1, 1, QImage::Format_RGB32);
  // The painter and canvas live only for this call; kCalcRect draws nothing, so the 1x1 image does
  // not limit the extent measured.
  QPainter painter(&scratch);
  Canvas canvas(painter);
  canvas.SetFont(font);
  return CaptionExtentRect(canvas, text, caption, rect, format);
}

Rect AlignedCaptionRect(TLuxAlignment alignment, const std::string& text, const TLux3DCaption* caption,
                        const Rect& rect, unsigned format, const QFont& font) {
  Rect in = rect;
  in.right -= 1;
  const Rect measured = MeasureCaption(text, caption, in, format, font);
  return AlignRectIn(alignment, measured, rect);
}

// The same sums as EffectDepth, except that outline and extrude styles add nothing to the line
// height.
int CaptionLineHeight(const TLux3DCaption* caption, const QFont& font) {
  QFont f = font;
  f.setStyleStrategy(QFont::NoAntialias);
  int h = QFontMetrics(f).height();
  if (!caption) return h;
  switch (caption->Style()) {
    case tdSunken: case tdRaised: h += caption->LightDepth(); break;
    case tdSunkenShadow: case tdRaisedShadow: case tdPColorSunken: case tdPColorRaised:
      h += caption->LightDepth() + caption->ShadowDepth();
      break;
    case tdShadow: h += caption->ShadowDepth(); break;
    default: break;
  }
  return h;
}

void DrawCaption3D(Canvas& canvas, const std::string& text, const TLux3DCaption* caption, const Rect& rect,
                   unsigned format, unsigned flags, const Rect* clipRect) {
  if (!caption) {
    Rect r = rect;
    canvas.DrawText(text, r, format);
    return;
  }
  const TLuxFxCaption* fx = AsFx(caption);
  // Mode 0 is a plain 3D caption, 1 an unturned FX caption drawn through DrawText at its offset, 2
  // a turned one drawn through TextOut, where format is not used.
  const int mode = !fx ? 0 : fx->Angle() == 0 ? 1 : 2;
  QPainter& painter = canvas.Painter();
  // save and restore bound the clip set next to this call.
  painter.save();
  if (flags & caption_flag::kClip) canvas.SetClipRect(clipRect ? *clipRect : rect);

  TColor color;
  TLuxThreeDStyle style = caption->Style();
  // Enabled text, or any caption whose disabled style is dsNone, keeps its own colour: the brush
  // colour for the PColor styles, the font colour otherwise. Disabled text otherwise turns gray,
  // and ds3d, or dsAuto with kDisabledSunken, draws it as tdSunken.
  if ((flags & caption_flag::kEnabled) || caption->DisabledStyle() == dsNone) {
    color = (style == tdPColorSunken || style == tdPColorRaised) ? canvas.BrushColor() : canvas.FontColor();
  } else {
    color = clGrayText;
    if (caption->DisabledStyle() == ds3d ||
        (caption->DisabledStyle() == dsAuto && (flags & caption_flag::kDisabledSunken)))
      style = tdSunken;
  }

  // The FX offset moves only the left and top edges; right and bottom stay.
  Rect work = mode == 0 ? rect : Rect{rect.left + fx->PosX(), rect.top + fx->PosY(), rect.right, rect.bottom};
  const int oldSpacing = canvas.CharSpacing();
  if (caption->Tracing() != 0) canvas.SetCharSpacing(caption->Tracing());
  const BrushStyle oldBrush = canvas.GetBrushStyle();
  canvas.SetBrushStyle(BrushStyle::Clear);

  const int angle = mode == 2 ? fx->Angle() : 0;
  // Each pass moves work by (dx, dy) from where the previous pass left it, so the offsets below
  // are relative: tdSunken with L 2 draws the light copy at +2,+2 and the text back at 0,0.
  auto pass = [&](int dx, int dy, TColor c) {
    canvas.SetFontColor(c);
    work = work.Moved(dx, dy);
    if (mode == 2) {
      canvas.TextOut(work.left, work.top, text, angle);
    } else {
      Rect r = work;
      canvas.DrawText(text, r, format);
    }
  };
  const int L = caption->LightDepth(), S = caption->ShadowDepth();
  switch (style) {
    case tdSunken:
      // The right edge comes in by the effect's depth, so text drawn at the largest offset still
      // ends within rect.
      work.right -= L;
      pass(L, L, caption->LightColor());
      pass(-L, -L, color);
      break;
    case tdRaised:
      work.right -= L;
      pass(0, 0, caption->LightColor());
      pass(L, L, color);
      break;
    case tdSunkenShadow:
    case tdPColorSunken:
      work.right -= L + S;
      pass(0, 0, caption->ShadowColor());
      // With L 1 and S 2 the shadow copy lies at 0, the light copy at +3 and the text at +2.
      pass(L + S, L + S, caption->LightColor());
      pass(-L, -L, color);
      break;
    case tdRaisedShadow:
    case tdPColorRaised:
      work.right -= L + S;
      pass(L + S, L + S, caption->ShadowColor());
      pass(-(L + S), -(L + S), caption->LightColor());
      pass(L, L, color);
      break;
    case tdShadow:
      work.right -= S;
      pass(S, S, caption->ShadowColor());
      pass(-S, -S, color);
      break;
    case tdOutline:
      canvas.SetPenStyle(PenStyle::Solid);
      canvas.SetPenColor(color);
      // The outline is S pixels wide, drawn with the text moved by S/2 each way; the pen width is
      // then set to 1.
      canvas.SetPenWidth(S);
      canvas.StrokeText(text, work.Moved(S / 2, S / 2), format);
      canvas.SetPenWidth(1);
      break;
    case tdExtrude:
    case tdExtrudeEnh: {
      const int D = S;
      struct Steps { int sx, sy, dx, dy; };
      // Per orientation, (sx, sy) picks the starting corner and (dx, dy) the step: orientation 0
      // with D 3 starts at (0, 4), steps three times by (+1, -1) to (3, 1), and the face is drawn
      // there.
      static const Steps kSteps[] = {{0, 1, 1, -1}, {1, 1, -1, -1}, {0, 0, 1, 1}, {1, 0, -1, 1}};
      const Steps& st = kSteps[caption->Orientation()];
      if (D > 0) {
        work = work.Moved(st.sx * (D + 1), st.sy * (D + 1));
        for (int k = D; k >= 1; --k) {
          // With tdExtrudeEnh the farthest step (k = D) is nearest the light colour and the step
          // next to the face (k = 1) is exactly the shadow colour, both colours first resolved
          // through ColorToRGB.
          const TColor c = style == tdExtrude ? caption->ShadowColor()
                                              : ColorBetween(ColorToRGB(caption->ShadowColor()),
                                                             ColorToRGB(caption->LightColor()), k - 1, D);
          pass(st.dx, st.dy, c);
        }
      }
      pass(0, 0, color);
      break;
    }
    default:
      pass(0, 0, color);
      break;
  }
  // Spacing and brush style are put back; the font colour stays as the last pass set it.
  canvas.SetCharSpacing(oldSpacing);
  canvas.SetBrushStyle(oldBrush);
  painter.restore();
}

Rect DrawGlyphAndText(Canvas& canvas, const std::string& text, const TLuxGlyphTextLayout& layout,
                      unsigned format, unsigned flags, const QImage* glyph, const TLux3DCaption* caption,
                      const Rect& outer, bool wordWrap) {
  // Tabs are always expanded; wrapped text takes the layout's alignment into its flags, otherwise
  // the text is one line.
  unsigned textFormat = format | dt::kExpandTabs;
  if (wordWrap) textFormat |= AlignmentFormat(layout.Alignment()) | dt::kWordBreak;
  else textFormat |= dt::kSingleLine;
  int tw = 0, th = 0;
  // Empty text has zero size and gets no spacing, so a glyph alone is laid out.
  if (!text.empty()) {
    const Rect m = CaptionExtentRect(canvas, text, caption, outer, textFormat);
    tw = m.Width();
    th = m.Height();
  }
  const bool hasGlyph = glyph && !glyph->isNull();
  int gw = hasGlyph ? glyph->width() : 0, gh = hasGlyph ? glyph->height() : 0;
  const int sp = (!text.empty() && hasGlyph) ? layout.Spacing() : 0;

  const auto* buttonLayout = dynamic_cast<const TLuxButtonLayout*>(&layout);
  const bool arrow = buttonLayout && buttonLayout->Arrow();
  int aw = 0;
  if (arrow) {
    // The arrow is 2 * size - 1 wide, 7 pixels for size 4; its room, indent included, goes to the
    // glyph's width when placed by the glyph and to the caption's otherwise.
    aw = 2 * buttonLayout->ArrowSize() - 1;
    const int pos = buttonLayout->ArrowPosition();
    if (pos == apRightGlyph || pos == apLeftGlyph) gw += aw + buttonLayout->ArrowIndent();
    else tw += aw + buttonLayout->ArrowIndent();
  }

  // Block size and the offsets of caption and glyph inside it.
  const TLuxTextArrange arrange = layout.AlignText2Glyph();
  int bw, bh;
  Point cap, gly;
  // Arrangements up to taRightTop put caption and glyph side by side; the others stack them.
  if (arrange <= taRightTop) {
    bw = tw + sp + gw;
    bh = std::max(th, gh);
    // The shorter part is centred in the block: with th 13 and gh 16 the block is 16 high and the
    // caption sits 1 pixel down.
    const int ct = (bh - th) / 2, cg = (bh - gh) / 2;
    switch (arrange) {
      case taLeft: cap = {0, ct}; gly = {tw + sp, cg}; break;
      case taLeftTop: cap = {0, ct}; gly = {tw + sp, 0}; break;
      case taRight: cap = {gw + sp, ct}; gly = {0, cg}; break;
      default: cap = {gw + sp, ct}; gly = {0, 1}; break;
    }
  } else {
    bw = std::max(tw, gw);
    bh = th + sp + gh;
    const int ct = (bw - tw) / 2, cg = (bw - gw) / 2;
    switch (arrange) {
      case taTop: cap = {ct, 0}; gly = {cg, th + sp}; break;
      case taTopLeft: cap = {ct, 0}; gly = {0, th + sp}; break;
      case taBottom: cap = {ct, gh + sp}; gly = {cg, 0}; break;
      default: cap = {ct, gh + sp}; gly = {0, 0}; break;
    }
  }
  Rect capRect, glyRect;
  // kTopLeftBlock puts the block at outer's top-left; otherwise the block is aligned in outer and
  // the caption sits one pixel right and down from its slot.
  if (flags & caption_flag::kTopLeftBlock) {
    capRect = {outer.left + cap.x, outer.top + cap.y, outer.left + cap.x + tw, outer.top + cap.y + th};
    glyRect = {outer.left + gly.x, outer.top + gly.y, outer.left + gly.x + gw, outer.top + gly.y + gh};
  } else {
    const Rect block = AlignRectIn(layout.Alignment(), {0, 0, bw, bh}, outer);
    capRect = {block.left + cap.x + 1, block.top + cap.y + 1, block.left + cap.x + 1 + tw,
               block.top + cap.y + 1 + th};
    glyRect = {block.left + gly.x, block.top + gly.y, block.left + gly.x + gw, block.top + gly.y + gh};
  }
  if (arrow && buttonLayout->ArrowPosition() == apLeftText) capRect = capRect.Moved(buttonLayout->ArrowIndent() + aw, 0);
  capRect = capRect.Moved(layout.OffsetX(), layout.OffsetY());
  glyRect = glyRect.Moved(layout.OffsetX(), layout.OffsetY());
  // kCutToOuter limits only the caption rectangle's right and bottom edges to outer.
  if (flags & caption_flag::kCutToOuter) {
    capRect.right = std::min(capRect.right, outer.right);
    capRect.bottom = std::min(capRect.bottom, outer.bottom);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  // The arrow's room is part of the measured caption width; the text itself keeps its own.
  Rect textRect = capRect;
  if (arrow && buttonLayout->ArrowPosition() == apRightText) textRect.right -= aw + buttonLayout->ArrowIndent();
  if (!(flags & caption_flag::kNoCaption) && !text.empty())
    DrawCaption3D(canvas, text, caption, textRect, textFormat,
                  flags & (caption_flag::kEnabled | caption_flag::kDisabledSunken));

  if (arrow) {
    const int size = buttonLayout->ArrowSize();
    // The arrow is centred vertically on the text rectangle.
    const int y = textRect.top + textRect.Height() / 2 - size / 2;
    int x = 0;
    switch (buttonLayout->ArrowPosition()) {
      case apRightText: x = textRect.right + buttonLayout->ArrowIndent(); break;
      case apLeftText: x = textRect.left - buttonLayout->ArrowIndent() - aw; break;
      // A glyph-side arrow sits inside the glyph's widened room: at its right end, or at its left
      // end with the image itself shifted right past the arrow.
      case apRightGlyph: x = glyRect.right - aw; break;
      case apLeftGlyph: x = glyRect.left; break;
    }
    DrawArrow(canvas, x, y, flags & caption_flag::kEnabled, true, buttonLayout->ArrowColor(), size);
  }
  if (hasGlyph) {
    int gx = glyRect.left;
    if (arrow && buttonLayout->ArrowPosition() == apLeftGlyph) gx += aw + buttonLayout->ArrowIndent();
    canvas.Painter().drawImage(gx, glyRect.top, *glyph);
  }
  // The returned rectangle excludes the arrow's room on the text's right.
  return textRect;
}

}  // namespace controls
