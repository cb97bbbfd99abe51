/*
 * Keeps every image of the list side by side in one RGB32 strip whose width is a whole number of
 * cells. positions_ holds the x offset of each used cell, and a mask strip of the same size
 * follows along while the item is masked. Add grows the strip in AllocBy steps, pastes the image
 * and its mask and appends positions, while Replace overwrites a single cell. Draw cuts out a cell
 * and its mask, can blend it, turns see-through pixels black and passes both to the transparent
 * bitmap drawer. WriteOwn and ReadOwn store the sizes and count plus the used part of each strip
 * as payloads, and ReadOwn checks everything before changing any member.
 */
#include "controls/image_list_item.h"

#include <QPainter>

#include "controls/bitmap_drawing.h"
#include "controls/stream_payload.h"

namespace controls {
namespace {

// Upper limit on the strip's width in pixels, checked both when the strip grows and when it loads.
constexpr int kMaxStripWidth = 32768;

// White where the pixel is see-through, black elsewhere.
QImage MaskFromColor(const QImage& image, QRgb transparent) {
  QImage mask, shape;
  MakeMaskBitmap(image, {0, 0, image.width(), image.height()}, mask, FromQColor(QColor(transparent)), shape);
  return mask;
}

// The cell's bottom-left pixel is the see-through key both for unmasked drawing and for masks made
// from a colour.
QRgb BottomLeft(const QImage& image) { return image.pixel(0, image.height() - 1); }

// The visible pixels (black in the mask) mixed half and half with blend. Which pixels show was
// decided on the image itself, so a pixel that the mix turns into the see-through colour still
// shows.
QImage Blended(const QImage& cell, const QImage& mask, TColor blend) {
  // The cell is converted to RGB32 so the mixed pixels can be written back with plain RGB values.
  QImage out = cell.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      // Only pixels that are black in the mask get mixed. For example, (200,100,0) blended with
      // (0,0,255) becomes (100,50,127).
      if ((mask.pixel(x, y) & 0xFFFFFF) != 0) continue;
      const QRgb p = out.pixel(x, y);
      out.setPixel(x, y, qRgb((qRed(p) + RedOf(blend)) / 2, (qGreen(p) + GreenOf(blend)) / 2,
                              (qBlue(p) + BlueOf(blend)) / 2));
    }
  return out;
}

void Paste(QImage& into, const QImage& piece, int x) {
  QPainter painter(&into);
  // Source mode replaces the destination pixels rather than compositing over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, 0, piece);
}

}  // namespace

// Every format other than mono, 4-bit and 8-bit is saved at the device format.
TPixelFormat DibFormatOf(TLuxSavePixelFormat format) {
  switch (format) {
    case spfMono: return pf1bit;
    case spf4bit: return pf4bit;
    case spf8bit: return pf8bit;
    default: return pfDevice;
  }
}

TLuxImageListItem::TLuxImageListItem(TLuxCustomContainer* container) : TLuxListItem(container) {}

// Keeps the sizes and settings. Callers raise Changed themselves.
void TLuxImageListItem::Reset() {
  strip_ = QImage();
  mask_ = QImage();
  positions_.clear();
}

void TLuxImageListItem::SetWidth(int width) {
  // The strip is reset because the existing cells no longer fit the new size.
  if (width < 1 || width == width_) return;
  width_ = width;
  Reset();
  Changed();
}

void TLuxImageListItem::SetHeight(int height) {
  if (height < 1 || height == height_) return;
  height_ = height;
  Reset();
  Changed();
}

void TLuxImageListItem::SetAllocBy(int cells) {
  // Affects only future growth; the current strip keeps its width.
  if (cells < 1 || cells == allocBy_) return;
  allocBy_ = cells;
  Changed();
}

void TLuxImageListItem::SetPixelFormat(TLuxSavePixelFormat format) {
  if (pixelFormat_ == format) return;
  pixelFormat_ = format;
  Changed();
}

void TLuxImageListItem::SetMasked(bool on) {
  if (masked_ == on) return;
  masked_ = on;
  if (!on) {
    mask_ = QImage();
  } else if (!strip_.isNull()) {
    mask_ = QImage(strip_.size(), QImage::Format_RGB32);
    mask_.fill(Qt::white);
    for (int i = 0; i < Count(); ++i) Paste(mask_, MaskFromColor(Image(i), BottomLeft(Image(i))), positions_[i]);
  }
  Changed();
}

void TLuxImageListItem::Grow(int cells) {
  // Capacity counts the whole cells in the current strip.
  const int capacity = strip_.isNull() ? 0 : strip_.width() / width_;
  if (Count() + cells <= capacity) return;
  // For example, with 16-pixel cells, AllocBy 4 and 3 of 4 cells used, adding 2 raises wanted from
  // 4 to 8, making the strip 128 pixels wide.
  int wanted = capacity;
  while (wanted < Count() + cells) wanted += allocBy_;
  // The product is computed in 64 bits, and the strips keep their old size when this throws.
  if (static_cast<long long>(wanted) * width_ > kMaxStripWidth)
    throw EInvalidGraphicOperation("Too many images");
  QImage strip(wanted * width_, height_, QImage::Format_RGB32);
  // Spare cells are white, which in the mask means see-through.
  strip.fill(Qt::white);
  if (!strip_.isNull()) Paste(strip, strip_, 0);
  strip_ = strip;
  // The mask strip grows in step so both strips keep the same size.
  if (masked_) {
    QImage mask(strip_.size(), QImage::Format_RGB32);
    mask.fill(Qt::white);
    if (!mask_.isNull()) Paste(mask, mask_, 0);
    mask_ = mask;
  }
}

int TLuxImageListItem::Add(const QImage& image, const QImage* mask) {
  // The image must be exactly Height tall and a whole number of cells wide, and any mask given
  // must match the image's size. A null pointer or a null mask image means colour keying.
  if (image.isNull() || image.height() != height_ || image.width() % width_ != 0 ||
      (mask && !mask->isNull() && mask->size() != image.size()))
    throw EInvalidGraphicOperation("Invalid image size");
  const int cells = image.width() / width_, first = Count();
  // Grow is the only step here that can throw, and nothing has been changed before it.
  Grow(cells);
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  Paste(strip_, pixels, first * width_);
  // While unmasked, any mask passed in is ignored.
  if (masked_) {
    // Colour keying uses one key for the whole image, the bottom-left pixel of its first cell.
    const QImage cellMask = mask && !mask->isNull() ? mask->convertToFormat(QImage::Format_RGB32)
                                                     : MaskFromColor(pixels, BottomLeft(pixels));
    Paste(mask_, cellMask, first * width_);
  }
  // New cells get consecutive offsets starting at first * Width.
  for (int k = 0; k < cells; ++k) positions_.push_back((first + k) * width_);
  Changed();
  return first;
}

void TLuxImageListItem::Replace(int index, const QImage& image, const QImage* mask) {
  // Only a single cell of exactly Width x Height is accepted here.
  if (!IsValidIndex(index) || image.size() != QSize(width_, height_) || (mask && !mask->isNull() && mask->size() != image.size()))
    throw EInvalidGraphicOperation("Invalid image size");
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  Paste(strip_, pixels, positions_[index]);
  if (masked_) {
    const QImage cellMask = mask && !mask->isNull() ? mask->convertToFormat(QImage::Format_RGB32)
                                                     : MaskFromColor(pixels, BottomLeft(pixels));
    Paste(mask_, cellMask, positions_[index]);
  }
  Changed();
}

void TLuxImageListItem::Clear() {
  // An empty list raises no Changed event.
  if (strip_.isNull() && positions_.empty()) return;
  Reset();
  Changed();
}

Rect TLuxImageListItem::CellRect(int index) const {
  if (!IsValidIndex(index)) return {};
  return {positions_[index], 0, positions_[index] + width_, height_};
}

QImage TLuxImageListItem::Image(int index) const {
  return IsValidIndex(index) ? strip_.copy(CellRect(index).ToQRect()) : QImage();
}

QImage TLuxImageListItem::Mask(int index) const {
  return IsValidIndex(index) && masked_ ? mask_.copy(CellRect(index).ToQRect()) : QImage();
}

TColor TLuxImageListItem::TransparentColor(int index) const {
  if (!IsValidIndex(index)) return clNone;
  return FromQColor(QColor(BottomLeft(Image(index))));
}

std::unique_ptr<ItemPainter> TLuxImageListItem::StripCanvas() {
  if (strip_.isNull()) return nullptr;
  // The painter receives the item's lifetime and a callback that raises Changed.
  return std::make_unique<ItemPainter>(strip_, Lifetime(), [this] { Changed(); });
}

void TLuxImageListItem::Draw(Canvas& canvas, const Rect& rect, int index, unsigned flags, bool blend) const {
  if (!IsValidIndex(index)) return;
  // Only one cell's area at rect's top-left is filled, not the whole of rect.
  if (BkColor != clNone) canvas.FillRect({rect.left, rect.top, rect.left + width_, rect.top + height_}, BkColor);
  QImage cell = Image(index);
  // Unmasked items are see-through where the cell has its bottom-left colour.
  const QImage mask = masked_ ? Mask(index) : MaskFromColor(cell, BottomLeft(cell));
  // ColorToRGB turns BlendColor into plain RGB before the mix.
  if (blend && BlendColor != clNone) cell = Blended(cell, mask, ColorToRGB(BlendColor));
  // The mask is laid down with AND, the image with OR: see-through pixels must be black.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) cell.setPixel(x, y, 0xFF000000);
  // kTransparent is always added to the caller's flags.
  DrawBitmapMode(canvas, rect, cell, {0, 0, width_, height_}, &mask, clNone, flags | bitmap_flag::kTransparent);
}

void TLuxImageListItem::WriteOwn(ByteWriter& stream) const {
  stream.Int32(height_);
  stream.Int32(width_);
  stream.Int32(allocBy_);
  stream.Byte(masked_ ? 1 : 0);
  stream.Int32(Count());
  // Count is written even when it is zero, and in that case no payload follows.
  if (Count() == 0) return;
  // Only the used Count * Width columns are saved, never the spare cells.
  const QRect used(0, 0, Count() * width_, height_);
  WritePayload(stream, BitmapToDIB(strip_.copy(used), nullptr, DibFormatOf(pixelFormat_)), Compressed());
  // The mask is always saved as 1-bit, whatever PixelFormat is.
  if (masked_) WritePayload(stream, BitmapToDIB(mask_.copy(used), nullptr, pf1bit), Compressed());
}

void TLuxImageListItem::ReadOwn(ByteReader& stream, bool) {
  const int32_t height = stream.Int32(), width = stream.Int32(), allocBy = stream.Int32();
  const bool masked = stream.Byte() != 0;
  const int32_t count = stream.Int32();
  // Every header value is checked before any payload is read, so count * width stays within 32768
  // pixels.
  if (height < 1 || width < 1 || height > kMaxStripWidth || width > kMaxStripWidth || allocBy < 1 || count < 0 ||
      static_cast<long long>(count) * width > kMaxStripWidth)
    throw EReadError("Invalid image list data");
  QImage strip, mask;
  if (count > 0) {
    auto readStrip = [&] {
      const QImage image = DIBToBitmap(ReadPayload(stream, Compressed()));
      // A payload may be wider than count cells but must have exactly the stored height.
      if (image.height() != height || image.width() < count * width)
        throw EInvalidGraphicOperation("Invalid image size");
      return image.convertToFormat(QImage::Format_RGB32);
    };
    strip = readStrip();
    if (masked) mask = readStrip();
  }
  // Members change only after every read has succeeded, so a throw leaves the item as it was.
  height_ = height;
  width_ = width;
  allocBy_ = allocBy;
  masked_ = masked;
  strip_ = strip;
  mask_ = mask;
  positions_.clear();
  // Loaded cells get consecutive positions. The strip is as wide as its payload, so capacity may
  // be greater than count.
  for (int i = 0; i < count; ++i) positions_.push_back(i * width);
}

void TLuxImageListItem::AssignOwn(const TLuxListItem& source) {
  // The source must be a TLuxImageListItem; static_cast checks nothing.
  const auto& s = static_cast<const TLuxImageListItem&>(source);
  width_ = s.width_;
  height_ = s.height_;
  allocBy_ = s.allocBy_;
  masked_ = s.masked_;
  pixelFormat_ = s.pixelFormat_;
  BkColor = s.BkColor;
  BlendColor = s.BlendColor;
  // QImage copies share their pixel data until one of them is written.
  strip_ = s.strip_;
  mask_ = s.mask_;
  positions_ = s.positions_;
}

}  // namespace controls
