/*
 * Paints borders on a Canvas: bevel bands, drop-shadow frames, platform edges chosen per border
 * style, and a small arrow. Each band routine paints around the outside of the rectangle it gets,
 * then moves that rectangle inward by what it used. This lets callers chain them to nest bands.
 */
#include "controls/bevel_drawing.h"

namespace controls {

bool DrawBevelFrame(Canvas& canvas, Rect& rect, TLuxBevelStyle style, TColor lightColor,
                    TColor shadowColor, int width) {
  // Returns false without touching rect, so no room is used.
  if (width <= 0 || style == bvNone || style == bvShadow) return false;
  TColor topLeft = lightColor, bottomRight = shadowColor;
  // Lowered styles swap the colours to put the shadow top-left; bvNormal draws both sides in
  // black.
  if (style == bvLowered || style == bvFrameLowered) std::swap(topLeft, bottomRight);
  if (style == bvNormal) topLeft = bottomRight = clBlack;

  Rect& r = rect;
  if (style == bvFrameLowered || style == bvFrameRaised) {
    // Lowered: light frame shifted in, shadow frame over it; raised the other way round.
    const TColor first = style == bvFrameLowered ? lightColor : shadowColor;
    const TColor second = style == bvFrameLowered ? shadowColor : lightColor;
    for (int i = 0; i < width; ++i) {
      canvas.SetBrushColor(first);
      canvas.FrameRect({r.left + i + 1, r.top + i + 1, r.right, r.bottom});
      canvas.SetBrushColor(second);
      canvas.FrameRect({r.left, r.top, r.right - i - 1, r.bottom - i - 1});
    }
    // A frame band of width w uses w + 1 pixels per side, as BevelExtent counts, so width 2
    // shrinks each side by 3.
    r = {r.left + width + 1, r.top + width + 1, r.right - width - 1, r.bottom - width - 1};
    return true;
  }

  if (width == 1) {
    // r.right and r.bottom lie one past the last pixel, as the fills below also assume.
    const int right = r.right - 1, bottom = r.bottom - 1;
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(topLeft);
    canvas.MoveTo(r.left, bottom);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(right, r.top);
    canvas.SetPenColor(bottomRight);
    canvas.LineTo(right, bottom);
    canvas.LineTo(r.left, bottom);
    r = r.Shrunk(1);
    return true;
  }

  // Wider bands: the two mitred six-cornered shapes, laid down pixel band by pixel band so the
  // diagonal meets exactly; the bottom-right colour owns the mitre pixels.
  const Rect inner = r.Shrunk(width);
  // Pass i paints ring i. For width 2 on (0,0,10,10), pass 0 fills column x=9 and row y=9, then
  // the top row from x 0 to 8 and the left column from y 0 to 8.
  for (int i = 0; i < width; ++i) {
    canvas.FillRect({r.right - 1 - i, r.top + i, r.right - i, r.bottom - i}, bottomRight);
    canvas.FillRect({r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - i}, bottomRight);
    canvas.FillRect({r.left, r.top + i, r.right - 1 - i, r.top + i + 1}, topLeft);
    canvas.FillRect({r.left + i, r.top, r.left + i + 1, r.bottom - 1 - i}, topLeft);
  }
  r = inner;
  return true;
}

bool DrawShadowFrame(Canvas& canvas, Rect& rect, TColor borderColor, bool transparentCorners,
                     int borderWidth, int depth, TColor cornerColor, TColor shadowColor) {
  Rect& r = rect;
  // The shadow starts depth pixels in from the top and left ends. Depth 3 on (0,0,20,20) fills x
  // 17..19 from y 3 down and y 17..19 from x 3 across.
  canvas.FillRect({r.right - depth, r.top + depth, r.right, r.bottom}, shadowColor);
  canvas.FillRect({r.left + depth, r.bottom - depth, r.right, r.bottom}, shadowColor);
  // The two notches at the shadow's ends get cornerColor unless the corners are transparent.
  if (!transparentCorners) {
    canvas.FillRect({r.right - depth, r.top, r.right, r.top + depth}, cornerColor);
    canvas.FillRect({r.left, r.bottom - depth, r.left + depth, r.bottom}, cornerColor);
  }
  // The frames are drawn in the area above and left of the shadow, each one shrinking it by one.
  r = {r.left, r.top, r.right - depth, r.bottom - depth};
  canvas.SetBrushColor(borderColor);
  for (int i = 0; i < borderWidth; ++i) {
    canvas.FrameRect(r);
    r = r.Shrunk(1);
  }
  canvas.SetPenWidth(1);
  return true;
}

// Gives the pixel width of a border style: 0 for none, 1 for the single styles and 2 for any
// other.
int BorderStyleWidth(TLuxBorderStyle style) {
  switch (style) {
    case lsNone: return 0;
    case lsSingle: case lsSingleRaised: case lsSingleLowered: return 1;
    default: return 2;
  }
}

bool DrawBorderEdges(Canvas& canvas, Rect& rect, int style, unsigned extraFlags) {
  using namespace edge;
  // Only calls that use plus get extraFlags, and the result is cut to 16 bits.
  auto plus = [&](unsigned flags) { return (flags | extraFlags) & 0xFFFF; };
  Rect& r = rect;
  switch (style) {
    case lsSingle:
      canvas.DrawEdge(r, kSunkenOuter, plus(kSoft | kAdjust | kTopLeft));
      // In styles with two calls, the calls without plus use fixed flags and ignore extraFlags.
      canvas.DrawEdge(r, kRaisedOuter, kBottomRight);
      break;
    case lsLowered: canvas.DrawEdge(r, kSunken, plus(kSoft | kAdjust | kAll)); break;
    case lsRaised: canvas.DrawEdge(r, kRaised, plus(kSoft | kAdjust | kAll)); break;
    case lsRaisedspb:
    case lsRaisedExt:
      canvas.DrawEdge(r, kRaisedOuter, plus(kSoft | kAdjust | kAll));
      canvas.DrawEdge(r, kRaisedInner, kAdjust | kBottomRight);
      // lsRaisedExt also gives up one pixel at left and top; lsRaisedspb draws the same edges
      // without this step.
      if (style == lsRaisedExt) { ++r.left; ++r.top; }
      break;
    case lsLoweredspb:
      canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll));
      canvas.DrawEdge(r, kSunkenInner, plus(kAdjust | kTopLeft));
      break;
    case lsLoweredExt:
      canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll));
      canvas.DrawEdge(r, kSunkenInner, kAdjust | kTopLeft);
      // lsLoweredExt also gives up one pixel at right and bottom after its edges.
      --r.right;
      --r.bottom;
      break;
    case lsFrameInset: canvas.DrawEdge(r, kEtched, plus(kAdjust | kAll)); break;
    case lsFrameOffset:
      canvas.DrawEdge(r, kRaisedInner, plus(kAdjust | kAll));
      canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll));
      break;
    case lsWindowBorder:
      canvas.DrawEdge(r, kRaisedOuter, plus(kAdjust | kBottomRight));
      ++r.left;
      ++r.top;
      canvas.DrawEdge(r, kRaisedInner, plus(kAdjust | kAll));
      break;
    case lsSingleRaised: canvas.DrawEdge(r, kRaisedInner, plus(kAdjust | kAll)); break;
    case lsSingleLowered: canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll)); break;
    case lsDoubleRaised:
      canvas.DrawEdge(r, kRaisedInner, plus(kAdjust | kAll));
      canvas.DrawEdge(r, kRaisedInner, plus(kAdjust | kAll));
      break;
    case lsDoubleLowered:
      canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll));
      canvas.DrawEdge(r, kSunkenOuter, plus(kAdjust | kAll));
      break;
    default: break;  // lsNone and unknown styles draw nothing
  }
  return true;
}

void DrawArrow(Canvas& canvas, int x, int y, bool enabled, bool pointDown, TColor color, int size) {
  // Sizes outside 2..15 draw nothing.
  if (size < 2 || size > 15) return;
  // A disabled arrow first gets an enabled copy in highlight text one pixel down and right, then
  // the grey arrow drawn over it.
  if (!enabled) DrawArrow(canvas, x + 1, y + 1, true, pointDown, clHighlightText, size);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenWidth(1);
  canvas.SetPenColor(enabled ? color : clGrayText);
  if (pointDown) {
    // Each row is two pixels narrower than the last. For size 4, row 0 runs from x to x+7, row 1
    // from x+1 to x+6 and row 2 from x+2 to x+5, then a tip at column x+3.
    for (int i = 0; i <= size - 2; ++i) {
      canvas.MoveTo(x + i, y + i);
      canvas.LineTo(x + i + 2 * (size - i) - 1, y + i);
    }
    canvas.MoveTo(x + size - 1, y + size - 1);
    canvas.LineTo(x + size - 1, y + size - 2);
  } else {
    // Rows widen downward from the centre; size 5 gives half 2, so row 0 runs from x+2 to x+3.
    const int half = size / 2;
    for (int i = 0; i < size; ++i) {
      canvas.MoveTo(x + half - i, y + i);
      canvas.LineTo(x + half + i + 1, y + i);
    }
  }
}

}  // namespace controls
