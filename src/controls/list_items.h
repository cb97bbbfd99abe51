// list_items.h - the items of the bitmap, wave and string lists.
#pragma once

#include <string>
#include <vector>

#include <QImage>

#include "controls/image_list_item.h"
#include "controls/lux_wave.h"

namespace controls {

// A bitmap, stored as a bitmap file image in its pixel format.
class TLuxBitmapListItem : public TLuxListItem {
 public:
  using TLuxListItem::TLuxListItem;

  // An empty bitmap is fetched by the container's Storage first (own, container file at the
  // item's Ident, or a file named after the container's FileName and the Ident); raises when
  // that file cannot be read.
  const QImage& Bitmap();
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
