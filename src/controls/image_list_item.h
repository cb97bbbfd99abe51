// image_list_item.h - an image strip: equal cells of Width x Height laid left to right in one
// bitmap and, when Masked, in a mask strip of the same size (white see-through, black opaque).
#pragma once

#include <memory>
#include <vector>

#include <QImage>

#include "controls/canvas.h"
#include "controls/dib_writer.h"
#include "controls/item_painter.h"
#include "controls/list_item.h"

namespace controls {

class TLuxImageListItem : public TLuxListItem {
 public:
  explicit TLuxImageListItem(TLuxCustomContainer* container);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Values below 1 are ignored; a new size empties the strip.
  void SetWidth(int width);
  void SetHeight(int height);
  int AllocBy() const { return allocBy_; }
  void SetAllocBy(int cells);
  bool Masked() const { return masked_; }
  // Keeps the images; the mask strip is made from each cell's bottom-left colour or dropped.
  void SetMasked(bool on);
  TLuxSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TLuxSavePixelFormat format);
  TColor BkColor = clNone, BlendColor = clNone;

  int Count() const { return static_cast<int>(positions_.size()); }
  const std::vector<int>& Positions() const { return positions_; }
  const QImage& Strip() const { return strip_; }
  const QImage& MaskStrip() const { return mask_; }
  // Adds image (and its mask) as one cell per Width of its width; returns the first new index.
  // EInvalidGraphicOperation: "Invalid image size" when the sizes do not fit the cells, "Too
  // many images" when the strip would pass 32768 pixels. A masked item without a mask image
  // takes the image's bottom-left colour as see-through.
  int Add(const QImage& image, const QImage* mask = nullptr);
  // Puts image (of one cell's size) and its mask into cell index.
  void Replace(int index, const QImage& image, const QImage* mask = nullptr);
  void Clear();

  bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
  Rect CellRect(int index) const;
  QImage Image(int index) const;
  QImage Mask(int index) const;
  // The cell's bottom-left pixel; clNone for a bad index.
  TColor TransparentColor(int index) const;
  // Image index into rect: masked items through their mask, others keyed by the cell's
  // bottom-left colour; the background colour, when set, first. With blend and a BlendColor
  // the image's visible pixels are mixed half and half with that colour; which pixels are
  // visible is decided on the image before the mix.
  void Draw(Canvas& canvas, const Rect& rect, int index, unsigned flags, bool blend = false) const;
  // Draws into the strip (every image); null while the strip is empty.
  std::unique_ptr<ItemPainter> StripCanvas();

 protected:
  TLuxSavePixelFormat SavePixelFormat() const override { return pixelFormat_; }
  void SetSavePixelFormat(TLuxSavePixelFormat format) override { pixelFormat_ = format; }
  bool HasPayload() const override { return Count() > 0; }
  void WriteOwn(ByteWriter& stream) const override;
  void ReadOwn(ByteReader& stream, bool payload) override;
  void AssignOwn(const TLuxListItem& source) override;

 private:
  void Grow(int cells);
  void Reset();

  int width_ = 16, height_ = 16, allocBy_ = 4;
  bool masked_ = false;
  TLuxSavePixelFormat pixelFormat_ = spfDefault;
  QImage strip_, mask_;
  std::vector<int> positions_;
};

// The bitmap format a saved pixel format stands for.
TPixelFormat DibFormatOf(TLuxSavePixelFormat format);

}  // namespace controls
