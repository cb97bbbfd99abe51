// bevel.h - the border of bevelled panels, group boxes and labels: custom bands, a standard
// border style, platform edges or the window's client edge. It keeps its pixel extent current.
#pragma once

#include <string>

#include "controls/bevel_drawing.h"
#include "controls/lux_object.h"

namespace controls {

// Selects which settings BevelExtent and PaintBevel use; the rest are kept but ignored.
enum TLuxBevelMode { bmCustom, bmStandard, bmEdge, bmWindows };
enum TLuxEdgeStyle {
  etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised, etSunken
};
// These are bit flags or-ed into BorderSides.
enum TLuxFrameSide { fsBottom = 1, fsLeft = 2, fsRight = 4, fsTop = 8 };
constexpr unsigned kAllFrameSides = fsBottom | fsLeft | fsRight | fsTop;

class TLuxBevel : public TLuxObject {
 public:
  TLuxBevel() = default;

  TLuxBevelStyle StyleInner() const { return styleInner_; }
  // Both style setters go through SetStyle, so a shadow stays on both bands.
  void SetStyleInner(TLuxBevelStyle v) { SetStyle(styleInner_, styleOuter_, v); }
  TLuxBevelStyle StyleOuter() const { return styleOuter_; }
  void SetStyleOuter(TLuxBevelStyle v) { SetStyle(styleOuter_, styleInner_, v); }
  int WidthInner() const { return widthInner_; }
  // Widths are cut to a byte: 300 is stored as 44 and -1 as 255.
  void SetWidthInner(int v) { SetField(widthInner_, static_cast<int>(static_cast<uint8_t>(v))); }
  int WidthOuter() const { return widthOuter_; }
  void SetWidthOuter(int v) { SetField(widthOuter_, static_cast<int>(static_cast<uint8_t>(v))); }
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor v) { SetField(borderColor_, v); }
  int BorderInnerWidth() const { return borderInnerWidth_; }
  void SetBorderInnerWidth(int v) { SetField(borderInnerWidth_, static_cast<int>(static_cast<uint8_t>(v))); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { SetField(borderWidth_, static_cast<int>(static_cast<uint8_t>(v))); }
  unsigned BorderSides() const { return borderSides_; }
  // Bits outside the four sides are dropped: 0x1F keeps 0xF.
  void SetBorderSides(unsigned v) { SetField(borderSides_, v & kAllFrameSides); }
  TLuxEdgeStyle EdgeStyle() const { return edgeStyle_; }
  void SetEdgeStyle(TLuxEdgeStyle v) { SetField(edgeStyle_, v); }
  TColor LightColor() const { return lightColor_; }
  void SetLightColor(TColor v) { SetField(lightColor_, v); }
  TLuxBevelMode Mode() const { return mode_; }
  void SetMode(TLuxBevelMode v) { SetField(mode_, v); }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor v) { SetField(shadowColor_, v); }
  TLuxBorderStyle StandardStyle() const { return standardStyle_; }
  // Reports a change only in the standard mode, where it shows.
  void SetStandardStyle(TLuxBorderStyle v);
  bool WindowEdgeByWindow() const { return windowEdgeByWindow_; }
  void SetWindowEdgeByWindow(bool v) { SetField(windowEdgeByWindow_, v); }

  // Cached at the last Change; reading it does not recompute anything.
  int Extent() const { return extent_; }
  // The right and bottom extent, which exceeds Extent only for a custom outer shadow.
  int FarExtent() const { return farExtent_; }

  void Assign(const TLuxBevel& source);
  void Change() override;
  std::string SummaryText() const override;
  // Computes from the current settings, whereas Extent returns the value cached by Change.
  int BevelExtent() const;
  // Returns the rectangle inside the border, using the cached extent_ or, for a shadow, the near
  // and far sizes.
  Rect BevelInnerRect(const Rect& rect) const;

 private:
  void SetStyle(TLuxBevelStyle& field, TLuxBevelStyle& other, TLuxBevelStyle v);

  TLuxBevelStyle styleInner_ = bvNone;
  TLuxBevelStyle styleOuter_ = bvNone;
  // Widths default to 1 but add nothing in custom mode until a band style other than bvNone is
  // set.
  int widthInner_ = 1;
  int widthOuter_ = 1;
  TColor borderColor_ = clBtnFace;
  int borderInnerWidth_ = 0;
  int borderWidth_ = 0;
  unsigned borderSides_ = kAllFrameSides;
  TLuxEdgeStyle edgeStyle_ = etEtched;
  // Both start at 0, which matches the defaults (custom mode, no bands, no borders) until the
  // first Change.
  int extent_ = 0;
  int farExtent_ = 0;
  TColor lightColor_ = clBtnHighlight;
  TLuxBevelMode mode_ = bmCustom;
  TColor shadowColor_ = clBtnShadow;
  TLuxBorderStyle standardStyle_ = lsSingleLowered;
  bool windowEdgeByWindow_ = false;
};

// Paints the border inside rect and returns the area inside it. Transparent: flat bands and
// the strips beside missing edges are not filled, only skipped.
Rect PaintBevel(const TLuxBevel& bevel, Canvas& canvas, const Rect& rect, bool transparent);

}  // namespace controls
