// caption_options.h - how a control draws its caption (3D effects, rotation) and where the
// caption stands beside a glyph and a drop-down arrow.
#pragma once

#include <string>

#include "controls/colors.h"
#include "controls/lux_object.h"

namespace controls {

// SummaryText indexes its name table by these values, so adding or reordering a style must be
// matched there.
enum TLuxThreeDStyle {
  tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken, tdPColorRaised,
  tdShadow, tdOutline, tdExtrude, tdExtrudeEnh
};
enum TLuxThreeDOrientation { toBottomLeft, toBottomRight, toTopLeft, toTopRight };
enum TLuxDisabledStyle { dsAuto, dsStandard, ds3d, dsNone };
enum TLuxTextArrange { taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft };
enum TLuxAlignment {
  agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
  agBottomCenter, agBottomRight
};
enum TLuxArrowPosition { apRightText, apLeftText, apRightGlyph, apLeftGlyph };

// Option object for a caption drawn with a 3D effect: depths, light and shadow colours, style,
// orientation and tracing. Every setter stores through SetField.
class TLux3DCaption : public TLuxObject {
 public:
  TLuxDisabledStyle DisabledStyle() const { return disabledStyle_; }
  void SetDisabledStyle(TLuxDisabledStyle v) { SetField(disabledStyle_, v); }
  int LightDepth() const { return lightDepth_; }
  // Only the low byte is kept, so 300 becomes 44 and -1 becomes 255; the same holds for
  // SetShadowDepth.
  void SetLightDepth(int v) { SetField(lightDepth_, static_cast<int>(static_cast<uint8_t>(v))); }
  int ShadowDepth() const { return shadowDepth_; }
  void SetShadowDepth(int v) { SetField(shadowDepth_, static_cast<int>(static_cast<uint8_t>(v))); }
  TColor LightColor() const { return lightColor_; }
  void SetLightColor(TColor v) { SetField(lightColor_, v); }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor v) { SetField(shadowColor_, v); }
  TLuxThreeDStyle Style() const { return style_; }
  void SetStyle(TLuxThreeDStyle v) { SetField(style_, v); }
  TLuxThreeDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TLuxThreeDOrientation v) { SetField(orientation_, v); }
  int Tracing() const { return tracing_; }
  void SetTracing(int v) { SetField(tracing_, v); }

  // Copies every property with one change event.
  void Assign(const TLux3DCaption& source);
  std::string SummaryText() const override;

 protected:
  // Copies the eight caption properties through their setters without opening an update bracket,
  // so callers wrap it in BeginUpdate/EndUpdate as Assign does.
  void CopyFrom(const TLux3DCaption& source);

 private:
  TLuxDisabledStyle disabledStyle_ = dsAuto;
  int lightDepth_ = 1;
  int shadowDepth_ = 1;
  TColor lightColor_ = clBtnHighlight;
  TColor shadowColor_ = clBtnShadow;
  TLuxThreeDStyle style_ = tdNone;
  TLuxThreeDOrientation orientation_ = toTopLeft;
  int tracing_ = 0;
};

// Adds a rotation angle and a 16-bit origin to the 3D caption; its SummaryText appends the angle
// whenever that is not 0.
class TLuxFxCaption : public TLux3DCaption {
 public:
  int Angle() const { return angle_; }
  // 0..360; 360 is kept as 0.
  void SetAngle(int v);
  int PosX() const { return posX_; }
  // Only the low 16 bits are kept, so 70000 becomes 4464 and -1 becomes 65535; SetPosY does the
  // same.
  void SetPosX(int v) { SetField(posX_, static_cast<int>(static_cast<uint16_t>(v))); }
  int PosY() const { return posY_; }
  void SetPosY(int v) { SetField(posY_, static_cast<int>(static_cast<uint16_t>(v))); }
  // Moves the origin without a change event.
  void SetPos(int x, int y);

  // From a plain 3D caption the angle and position stay; from an FX caption they are copied.
  void Assign(const TLux3DCaption& source);
  std::string SummaryText() const override;

 private:
  int angle_ = 0;
  int posX_ = 0;
  int posY_ = 0;
};

// Placement of a caption relative to its glyph: arrangement, X and Y offsets, spacing and
// alignment.
class TLuxGlyphTextLayout : public TLuxObject {
 public:
  TLuxTextArrange AlignText2Glyph() const { return alignText2Glyph_; }
  void SetAlignText2Glyph(TLuxTextArrange v) { SetField(alignText2Glyph_, v); }
  int OffsetX() const { return offsetX_; }
  void SetOffsetX(int v) { SetField(offsetX_, v); }
  int OffsetY() const { return offsetY_; }
  void SetOffsetY(int v) { SetField(offsetY_, v); }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { SetField(spacing_, v); }
  TLuxAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLuxAlignment v) { SetField(alignment_, v); }
  // Returns false here; TLuxButtonLayout overrides it to report its arrow flag, so callers holding
  // the base type can still ask.
  virtual bool HasArrow() const { return false; }

  void Assign(const TLuxGlyphTextLayout& source);

 protected:
  // Copies the five layout properties through their setters without an update bracket, for use by
  // both Assign methods.
  void CopyLayout(const TLuxGlyphTextLayout& source);
  // Protected so that the button layout's constructor can start from a different default.
  TLuxAlignment alignment_ = agTopLeft;

 private:
  TLuxTextArrange alignText2Glyph_ = taRight;
  int offsetX_ = 0;
  int offsetY_ = 0;
  int spacing_ = 2;
};

// Button layout that adds an optional drop-down arrow; its default alignment is agCenter rather
// than agTopLeft.
class TLuxButtonLayout : public TLuxGlyphTextLayout {
 public:
  // Writes the field directly instead of going through SetAlignment.
  TLuxButtonLayout() { alignment_ = agCenter; }
  bool Arrow() const { return arrow_; }
  void SetArrow(bool v) { SetField(arrow_, v); }
  TColor ArrowColor() const { return arrowColor_; }
  void SetArrowColor(TColor v) { SetField(arrowColor_, v); }
  int ArrowIndent() const { return arrowIndent_; }
  void SetArrowIndent(int v) { SetField(arrowIndent_, v); }
  TLuxArrowPosition ArrowPosition() const { return arrowPosition_; }
  void SetArrowPosition(TLuxArrowPosition v) { SetField(arrowPosition_, v); }
  int ArrowSize() const { return arrowSize_; }
  // 2..10; values outside are kept at the nearest end.
  void SetArrowSize(int v) { SetField(arrowSize_, v < 2 ? 2 : v > 10 ? 10 : v); }
  bool HasArrow() const override { return arrow_; }

  void Assign(const TLuxGlyphTextLayout& source);

 private:
  bool arrow_ = false;
  TColor arrowColor_ = clBlack;
  int arrowIndent_ = 3;
  TLuxArrowPosition arrowPosition_ = apRightText;
  int arrowSize_ = 3;
};

}  // namespace controls
