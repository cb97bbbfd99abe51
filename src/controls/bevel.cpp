/*
 * Holds a bevel's settings with its cached pixel extents, and paints the border. SetStyle,
 * SetStandardStyle (in standard mode) and Assign end in Change. Change recomputes extent_ by mode,
 * and farExtent_ for a custom outer shadow, then passes the change on to TLuxObject. PaintBevel
 * reads the settings and paints by mode: custom bands with a flat border, or platform edges. It
 * finishes with the inner flat band and returns the rectangle left inside.
 */
#include "controls/bevel.h"

namespace controls {

void TLuxBevel::SetStyle(TLuxBevelStyle& field, TLuxBevelStyle& other, TLuxBevelStyle v) {
  // An unchanged value raises no Change.
  if (field == v) return;
  // A shadow is always on both bands or on neither.
  if (field == bvShadow) other = bvNone;
  // Example: setting outer to bvShadow forces inner to bvShadow as well. Moving outer off bvShadow
  // later drops inner to bvNone.
  if (v == bvShadow) other = bvShadow;
  field = v;
  Change();
}

void TLuxBevel::SetStandardStyle(TLuxBorderStyle v) {
  if (standardStyle_ == v) return;
  standardStyle_ = v;
  // In other modes the standard style affects neither the extent nor the painting, so no Change is
  // raised.
  if (mode_ == bmStandard) Change();
}

void TLuxBevel::Assign(const TLuxBevel& s) {
  // Self-assignment returns early without a Change.
  if (&s == this) return;
  styleInner_ = s.styleInner_;
  styleOuter_ = s.styleOuter_;
  widthInner_ = s.widthInner_;
  widthOuter_ = s.widthOuter_;
  borderSides_ = s.borderSides_;
  borderInnerWidth_ = s.borderInnerWidth_;
  borderWidth_ = s.borderWidth_;
  borderColor_ = s.borderColor_;
  lightColor_ = s.lightColor_;
  shadowColor_ = s.shadowColor_;
  mode_ = s.mode_;
  standardStyle_ = s.standardStyle_;
  edgeStyle_ = s.edgeStyle_;
  windowEdgeByWindow_ = s.windowEdgeByWindow_;
  // One Change after all fields are copied recomputes the extents once.
  Change();
}

void TLuxBevel::Change() {
  extent_ = BevelExtent();
  // farExtent_ differs only for a custom outer shadow, whose right and bottom sides also hold the
  // shadow depth. With inner 2, outer 3 and inner border 1, the extent is 3 and the far extent is
  // 6.
  farExtent_ = (mode_ == bmCustom && styleOuter_ == bvShadow) ? widthInner_ + widthOuter_ + borderInnerWidth_
                                                               : extent_;
  TLuxObject::Change();
}

std::string TLuxBevel::SummaryText() const {
  // The array is indexed by mode_, so the names follow TLuxBevelMode order.
  static const char* const kNames[] = {"Custom style", "Standard style", "Edged style", "Windows style"};
  return std::string("{") + kNames[mode_] + "}";
}

int TLuxBevel::BevelExtent() const {
  switch (mode_) {
    case bmCustom: {
      // SetStyle keeps a shadow on both bands, so the near extent is the frame width plus the
      // inner border.
      if (styleInner_ == bvShadow) return widthInner_ + borderInnerWidth_;
      // The flat border bands always count, and each present band adds its width, plus one for
      // frame styles. With outer raised width 1, inner frame-lowered width 2 and border 3, the
      // extent is 3 + 1 + (2 + 1) = 7.
      int e = borderWidth_ + borderInnerWidth_;
      if (styleInner_ == bvNone && styleOuter_ == bvNone) return e;
      auto isFrame = [](TLuxBevelStyle s) { return s == bvFrameLowered || s == bvFrameRaised; };
      if (styleOuter_ != bvNone) e += widthOuter_ + (isFrame(styleOuter_) ? 1 : 0);
      if (styleInner_ != bvNone) e += widthInner_ + (isFrame(styleInner_) ? 1 : 0);
      return e;
    }
    // BorderStyleWidth gives 0, 1 or 2, and the inner border is added to it.
    case bmStandard: return BorderStyleWidth(standardStyle_) + borderInnerWidth_;
    // Edge mode counts 2 pixels as soon as any side is set.
    case bmEdge: return (borderSides_ ? 2 : 0) + borderInnerWidth_;
    // When the window draws its own edge, the bevel takes no room, not even for the inner border.
    case bmWindows: return windowEdgeByWindow_ ? 0 : borderInnerWidth_ + 2;
  }
  return 0;
}

Rect TLuxBevel::BevelInnerRect(const Rect& r) const {
  // The shadow case is asymmetric: left and top shrink by near, right and bottom by far.
  if (mode_ == bmCustom && styleOuter_ == bvShadow) {
    const int near = widthInner_ + borderInnerWidth_;
    const int far = widthInner_ + widthOuter_ + borderInnerWidth_;
    return {r.left + near, r.top + near, r.right - far, r.bottom - far};
  }
  return r.Shrunk(extent_);
}

namespace {

// Draws width one-pixel frames in the border colour, shrinking r by one each time. When
// transparent, r only shrinks by the same amount.
void FlatBand(const TLuxBevel& bevel, Canvas& canvas, Rect& r, int width, bool transparent) {
  if (transparent) {
    r = r.Shrunk(width);
    return;
  }
  canvas.SetBrushColor(bevel.BorderColor());
  for (int i = 0; i < width; ++i) {
    canvas.FrameRect(r);
    r = r.Shrunk(1);
  }
}

// Maps the edge style onto the canvas edge kind; an out-of-range value yields 0.
unsigned EdgeKind(TLuxEdgeStyle style) {
  switch (style) {
    case etRaisedInner: return edge::kRaisedInner;
    case etRaisedOuter: return edge::kRaisedOuter;
    case etSunkenInner: return edge::kSunkenInner;
    case etSunkenOuter: return edge::kSunkenOuter;
    case etBump: return edge::kBump;
    case etEtched: return edge::kEtched;
    case etRaised: return edge::kRaised;
    case etSunken: return edge::kSunken;
  }
  return 0;
}

}  // namespace

Rect PaintBevel(const TLuxBevel& bevel, Canvas& canvas, const Rect& rect, bool transparent) {
  Rect r = rect;
  // A zero extent draws nothing and returns rect unchanged.
  if (bevel.Extent() == 0) return r;
  switch (bevel.Mode()) {
    case bmCustom:
      if (bevel.StyleOuter() == bvShadow) {
        // The frame is WidthInner wide and the shadow WidthOuter deep, as BevelInnerRect counts.
        DrawShadowFrame(canvas, r, bevel.LightColor(), transparent, bevel.WidthInner(), bevel.WidthOuter(),
                        bevel.BorderColor(), bevel.ShadowColor());
      } else {
        // The order matters: outer band, then flat border, then inner band, each drawn inside what
        // the one before left.
        DrawBevelFrame(canvas, r, bevel.StyleOuter(), bevel.LightColor(), bevel.ShadowColor(), bevel.WidthOuter());
        FlatBand(bevel, canvas, r, bevel.BorderWidth(), transparent);
        DrawBevelFrame(canvas, r, bevel.StyleInner(), bevel.LightColor(), bevel.ShadowColor(), bevel.WidthInner());
      }
      break;
    case bmStandard: DrawBorderEdges(canvas, r, bevel.StandardStyle(), 0); break;
    case bmEdge: {
      const unsigned sides = bevel.BorderSides();
      if (!sides) break;
      // Each frame side maps to its own edge flag.
      unsigned flags = 0;
      if (sides & fsBottom) flags |= edge::kBottom;
      if (sides & fsTop) flags |= edge::kTop;
      if (sides & fsRight) flags |= edge::kRight;
      if (sides & fsLeft) flags |= edge::kLeft;
      // DrawEdge works on a copy, so r is inset below by exactly 2 per drawn side.
      Rect e = r;
      canvas.DrawEdge(e, EdgeKind(bevel.EdgeStyle()), flags);
      if (!transparent) {
        // The strips along the sides without an edge get the current brush.
        if (!(sides & fsLeft)) canvas.FillRect({r.left, r.top, r.left + 2, r.bottom});
        if (!(sides & fsTop)) canvas.FillRect({r.left, r.top, r.right, r.top + 2});
        if (!(sides & fsRight)) canvas.FillRect({r.right - 2, r.top, r.right, r.bottom});
        if (!(sides & fsBottom)) canvas.FillRect({r.left, r.bottom - 2, r.right, r.bottom});
      }
      if (sides & fsLeft) r.left += 2;
      if (sides & fsTop) r.top += 2;
      if (sides & fsRight) r.right -= 2;
      if (sides & fsBottom) r.bottom -= 2;
      break;
    }
    case bmWindows: DrawBorderEdges(canvas, r, lsLoweredExt, 0); break;
  }
  // The inner border band is drawn in every mode, inside whatever that mode drew.
  FlatBand(bevel, canvas, r, bevel.BorderInnerWidth(), transparent);
  return r;
}

}  // namespace controls
