// fill_objects.h - background fill, alpha and effect settings. They are kept, copied and
// summarised for the forms, but never applied: backgrounds are the plain parent background.
#pragma once

#include <string>

#include "controls/caption_options.h"
#include "controls/gradient.h"

namespace controls {

enum TLuxFillStyle { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };
enum TLuxTileMode { tmNone, tmCenter, tmStretch, tmTile };
enum TLuxFillOption { foFillInner = 1, foQuickDraw = 2, foGrUseBitmap = 4 };

class TLuxShapeFill : public TLuxObject {
 public:
  TLuxShapeFill();
  TLuxGradient& Gradient() { return gradient_; }
  TLuxFillStyle Style() const { return style_; }
  void SetStyle(TLuxFillStyle v) { SetField(style_, v); }
  TLuxTileMode TileMode() const { return tileMode_; }
  void SetTileMode(TLuxTileMode v) { SetField(tileMode_, v); }
  void Assign(const TLuxShapeFill& source);
  std::string SummaryText() const override;

 protected:
  void CopyShape(const TLuxShapeFill& source);
  TLuxFillStyle style_ = sfBrush;

 private:
  TLuxGradient gradient_;
  TLuxTileMode tileMode_ = tmTile;
};

class TLuxFillObject : public TLuxShapeFill {
 public:
  TLuxFillObject();
  TLuxAlignment Alignment() const { return alignment_; }
  // Placement matters only for an untiled bitmap; elsewhere it changes nothing visible.
  void SetAlignment(TLuxAlignment v) { SetPlacement(alignment_, v); }
  int OffsetX() const { return offsetX_; }
  void SetOffsetX(int v) { SetPlacement(offsetX_, v); }
  int OffsetY() const { return offsetY_; }
  void SetOffsetY(int v) { SetPlacement(offsetY_, v); }
  TColor BrushColor() const { return brushColor_; }
  void SetBrushColor(TColor v) { SetField(brushColor_, v); }
  unsigned Options() const { return options_; }
  void SetOptions(unsigned v) { SetField(options_, v); }
  void Assign(const TLuxFillObject& source);

 private:
  template <typename T>
  void SetPlacement(T& field, T value) {
    if (field == value) return;
    field = value;
    if ((Style() == sfBitmap || Style() == sfBitmapList) && TileMode() == tmNone) Change();
  }
  TLuxAlignment alignment_ = agTopLeft;
  int offsetX_ = 0;
  int offsetY_ = 0;
  TColor brushColor_ = clWhite;
  unsigned options_ = foFillInner | foGrUseBitmap;
};

class TLuxAlphaObject : public TLuxObject {
 public:
  TLuxAlphaObject();
  static constexpr double kDefaultStrength = 0.6;
  double Strength() const { return strength_; }
  void SetStrength(double v) { SetField(strength_, v); }
  // Written to a stored layout only when it differs from the default.
  bool StrengthStored() const { return strength_ != kDefaultStrength; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { if (v >= 0) SetField(imageIndex_, v); }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int v) { if (v >= 0) SetField(listIndex_, v); }
  TLuxFillObject& FillObject() { return fill_; }
  const TLuxFillObject& FillObject() const { return fill_; }
  bool IsEnabled() const { return fill_.Style() != sfNone; }
  void Assign(const TLuxAlphaObject& source);
  std::string SummaryText() const override;

 private:
  double strength_ = kDefaultStrength;
  int imageIndex_ = 0;
  int listIndex_ = 0;
  TLuxFillObject fill_;
};

class TLuxBitmapEffectObject : public TLuxObject {
 public:
  TLuxBitmapEffectObject();
  TLuxAlphaObject& AlphaBlend() { return alpha_; }
  bool Invert() const { return invert_; }
  void SetInvert(bool v) { SetSwitch(invert_, v); }
  bool Buffered() const { return buffered_; }
  void SetBuffered(bool v) { SetSwitch(buffered_, v); }
  bool GrayScale() const { return grayScale_; }
  void SetGrayScale(bool v) { SetSwitch(grayScale_, v); }
  bool FlipVertical() const { return flipVertical_; }
  void SetFlipVertical(bool v) { SetSwitch(flipVertical_, v); }
  bool FlipHorizontal() const { return flipHorizontal_; }
  void SetFlipHorizontal(bool v) { SetSwitch(flipHorizontal_, v); }
  int Brightness() const { return brightness_; }
  void SetBrightness(int v) { SetSwitch(brightness_, v); }
  bool BufferStale() const { return bufferStale_; }
  void MarkBufferStale() { bufferStale_ = true; }
  void Assign(const TLuxBitmapEffectObject& source);
  std::string SummaryText() const override;

 private:
  template <typename T>
  void SetSwitch(T& field, T value) {
    if (field == value) return;
    field = value;
    Change();
    bufferStale_ = true;
  }
  TLuxAlphaObject alpha_;
  bool invert_ = false, buffered_ = false, grayScale_ = false, flipVertical_ = false, flipHorizontal_ = false;
  int brightness_ = 0;
  bool bufferStale_ = true;
};

// Background effects are never applied in this program.
inline bool EffectsActive() { return false; }

}  // namespace controls
