// fill_objects.h - background fill, alpha and effect settings. They are kept, copied and
// summarised for the forms, but never applied: backgrounds are the plain parent background.
#pragma once

#include <string>

#include <string_view>

#include <QImage>

#include "controls/caption_options.h"
#include "controls/containers.h"
#include "controls/gradient.h"

namespace controls {

enum TLuxFillStyle { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };
enum TLuxTileMode { tmNone, tmCenter, tmStretch, tmTile };
enum TLuxFillOption { foFillInner = 1, foQuickDraw = 2, foGrUseBitmap = 4 };
enum TLuxBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// A fill's brush: colour, hatch style and, when set, a pattern bitmap.
class TLuxBrush : public TLuxObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor v) { SetField(color_, v); }
  TLuxBrushStyle Style() const { return style_; }
  void SetStyle(TLuxBrushStyle v) { SetField(style_, v); }
  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& v) { SetField(bitmap_, v); }
  void Assign(const TLuxBrush& source);

 private:
  TColor color_ = clWhite;
  TLuxBrushStyle style_ = bsSolid;
  QImage bitmap_;
};

class TLuxShapeFill : public TLuxObject {
 public:
  TLuxShapeFill();
  TLuxGradient& Gradient() { return gradient_; }
  const TLuxGradient& Gradient() const { return gradient_; }
  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& v) { SetField(bitmap_, v); }
  // The picture taken from an image list (not stored with the fill's published settings).
  const QImage& ListBitmap() const { return listBitmap_; }
  void SetListBitmap(const QImage& v) { SetField(listBitmap_, v); }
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
  QImage bitmap_;
  TLuxGradient gradient_;
  TLuxTileMode tileMode_ = tmTile;
  QImage listBitmap_;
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
  TLuxBrush& Brush() { return brush_; }
  const TLuxBrush& Brush() const { return brush_; }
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
  TLuxBrush brush_;
  unsigned options_ = foFillInner | foGrUseBitmap;
};

class TLuxAlphaObject : public TLuxObject {
 public:
  TLuxAlphaObject();
  ~TLuxAlphaObject() override;
  static constexpr double kDefaultStrength = 0.6;
  double Strength() const { return strength_; }
  void SetStrength(double v) { SetField(strength_, v); }
  // Written to a stored layout only when it differs from the default.
  bool StrengthStored() const { return strength_ != kDefaultStrength; }
  // The list the fill's list picture comes from; null once that list is gone.
  TLuxCustomImageList* ImageList() const { return static_cast<TLuxCustomImageList*>(imageListLink_.Sender); }
  void SetImageList(TLuxCustomImageList* list);
  // Negative indexes are ignored; a new index takes the picture again.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int v);
  // The list as a form stores it ("Internal", container_file.h); empty for a list of no name.
  std::string InternalImageList() const { return InternalListReference(ImageList()); }
  void ReadInternalImageList(std::string_view text) { SetImageList(ListFromInternalReference(text)); }
  // The fill's ListBitmap becomes picture (ListIndex, ImageIndex) of the image list, or empty
  // when the list has none; then one change, as from the fill.
  void UpdatePicture();
  // Stored and copied with the other settings; nothing here reads it.
  bool Flag() const { return flag_; }
  void SetFlag(bool v) { SetField(flag_, v); }
  TLuxFillObject& FillObject() { return fill_; }
  const TLuxFillObject& FillObject() const { return fill_; }
  bool IsEnabled() const { return fill_.Style() != sfNone; }
  void Assign(const TLuxAlphaObject& source);
  std::string SummaryText() const override;

 private:
  // The fill's change reaches the alpha object's owner through here.
  void FillChanged() { Change(); }

  double strength_ = kDefaultStrength;
  int imageIndex_ = 0;
  int listIndex_ = 0;
  bool flag_ = false;
  TLuxFillObject fill_;
  TLuxChangeLink imageListLink_;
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
