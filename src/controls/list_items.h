// list_items.h - the items of the bitmap, wave and string lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "controls/image_list_item.h"
#include "controls/item_painter.h"
#include "controls/lux_wave.h"

namespace controls {

// The program's bitmap resource of that number (the Qt resource ":/bitmaps/<ident>"); null
// when it has none.
QImage LoadModuleBitmap(uint16_t ident);

// A bitmap, stored as a bitmap file image in its pixel format.
class TLuxBitmapListItem : public TLuxListItem {
 public:
  using TLuxListItem::TLuxListItem;

  // An empty bitmap is fetched by the container's Storage first: its own; the container file
  // at the item's Ident; the program's bitmap resource ":/bitmaps/<Ident>"; or a file named
  // folder + first three characters of the container's FileName + Ident + ".bmp", where a
  // module file (3) that does not load leaves the bitmap empty and a bitmap file (4) that
  // cannot be read raises. A missing resource leaves it empty. Files are read as
  // ReadLibraryFile reads them: a device, a named pipe or an oversized file counts as one that
  // does not load.
  const QImage& Bitmap();
  // Draws into the (fetched) bitmap; null while it is empty.
  std::unique_ptr<ItemPainter> BitmapCanvas();
  const QImage& OwnBitmap() const { return bitmap_; }
  void SetBitmap(const QImage& bitmap);
  TLuxSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TLuxSavePixelFormat format);

 protected:
  TLuxSavePixelFormat SavePixelFormat() const override { return pixelFormat_; }
  void SetSavePixelFormat(TLuxSavePixelFormat format) override { pixelFormat_ = format; }
  bool HasPayload() const override { return !bitmap_.isNull(); }
  void WriteOwn(ByteWriter& stream) const override;
  void ReadOwn(ByteReader& stream, bool payload) override;
  void AssignOwn(const TLuxListItem& source) override;

 private:
  QImage bitmap_;
  TLuxSavePixelFormat pixelFormat_ = spfDefault;
};

class TLuxWaveListItem : public TLuxListItem {
 public:
  explicit TLuxWaveListItem(TLuxCustomContainer* container);
  TLuxWave& Wave() { return wave_; }
  const TLuxWave& Wave() const { return wave_; }

 protected:
  bool HasPayload() const override { return !wave_.Empty(); }
  void WriteOwn(ByteWriter& stream) const override;
  void ReadOwn(ByteReader& stream, bool payload) override;
  void AssignOwn(const TLuxListItem& source) override;

 private:
  TLuxWave wave_;
};

// Lines of text; their payload is the lines each ended by CR LF.
class TLuxStringListItem : public TLuxListItem {
 public:
  using TLuxListItem::TLuxListItem;
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);

 protected:
  bool HasPayload() const override { return !items_.empty(); }
  void WriteOwn(ByteWriter& stream) const override;
  void ReadOwn(ByteReader& stream, bool payload) override;
  void AssignOwn(const TLuxListItem& source) override;

 private:
  std::vector<std::string> items_;
};

}  // namespace controls
