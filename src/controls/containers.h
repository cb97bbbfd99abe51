// containers.h - non-visual containers of list items: image strips, bitmaps, wave sounds and
// string lists, and the container that groups one of each.
//
// Container body in a stream: the item count; with an index, one 4-byte absolute stream
// position per item; then the items one after another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/folders.h"
#include "controls/list_items.h"
#include "controls/lux_object.h"

namespace controls {

// Container kinds; their file signatures and extensions are in container_file.h.
constexpr int kKindImageList = 0, kKindBitmapList = 1, kKindWaveList = 2, kKindStringList = 3,
              kKindGlyphList = 4, kKindRichTextList = 5, kKindUnknown = 6;
// Where a bitmap item's data comes from when its own is empty.
constexpr int kStorageOwn = 0, kStorageContainerFile = 1, kStorageResource = 2, kStorageModuleFile = 3,
              kStorageBitmapFile = 4;

class TLuxCustomContainer : public TLuxBaseController {
 public:
  ~TLuxCustomContainer() override;
  virtual int Kind() const = 0;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Null for an index out of range.
  TLuxListItem* Item(int index) const;
  // Takes item (null: a new item of the container's kind is made); null for an item of another kind.
  TLuxListItem* Add(std::unique_ptr<TLuxListItem> item);
  void Delete(int index);
  void Clear();
  // From a container of the same kind: DefaultCompressed and a copy of each item.
  void Assign(const TLuxCustomContainer& source);
  void ForEach(const std::function<void(TLuxListItem& item)>& procedure) const;

  // Both raise on bad data (EReadError and the payload errors); a failed read keeps the items
  // the container had.
  void ReadData(ByteReader& stream, bool withIndex);
  void WriteData(ByteWriter& stream, bool withIndex) const;
  // The container file: signature then the body with its index.
  void SaveToFile(const std::string& fileName) const;
  void LoadFromFile(const std::string& fileName);

  bool DefaultCompressed() const { return defaultCompressed_; }
  void SetDefaultCompressed(bool on) { defaultCompressed_ = on; }
  TLuxPathPrefix PathPrefix() const { return pathPrefix_; }
  void SetPathPrefix(TLuxPathPrefix prefix) { pathPrefix_ = prefix; }
  int Storage() const { return storage_; }
  void SetStorage(int storage) { if (storage >= kStorageOwn && storage <= kStorageBitmapFile) storage_ = storage; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }

 protected:
  virtual std::unique_ptr<TLuxListItem> NewItem() = 0;
  virtual bool IsOwnKind(const TLuxListItem& item) const = 0;

 private:
  std::vector<std::unique_ptr<TLuxListItem>> items_;
  bool defaultCompressed_ = false;
  TLuxPathPrefix pathPrefix_ = ppProgram;
  int storage_ = kStorageOwn;
  std::string fileName_;
};

template <typename ItemType, int kKind, typename Base = TLuxCustomContainer>
class TLuxContainerOf : public Base {
 public:
  using Base::Add;
  int Kind() const override { return kKind; }
  ItemType* Item(int index) const { return static_cast<ItemType*>(Base::Item(index)); }
  ItemType* Add() { return static_cast<ItemType*>(Base::Add(nullptr)); }

 protected:
  std::unique_ptr<TLuxListItem> NewItem() override { return std::make_unique<ItemType>(this); }
  bool IsOwnKind(const TLuxListItem& item) const override { return dynamic_cast<const ItemType*>(&item); }
};

// The operations the bitmap and image lists share: listIndex picks the item, imageIndex the
// image in an image strip (bitmap lists ignore it).
class TLuxCustomImageList : public TLuxCustomContainer {
 public:
  TLuxSavePixelFormat DefaultPixelFormat() const { return defaultPixelFormat_; }
  void SetDefaultPixelFormat(TLuxSavePixelFormat format) { defaultPixelFormat_ = format; }

  // Draws into the item's bitmap (bitmap lists) or its whole strip (image lists); the drawing
  // reaches the item, which reports a change, when the canvas closes. A canvas may outlive its
  // item: closing it then changes nothing. Null for a bad index or an empty picture.
  virtual std::unique_ptr<ItemPainter> ItemCanvas(int listIndex) = 0;
  virtual Rect ItemRect(int listIndex, int imageIndex) const = 0;
  // which 0: width, 1: height.
  int ItemSize(int listIndex, int imageIndex, int which) const;
  virtual bool IsValid(int listIndex, int imageIndex) const = 0;
  // The image itself (null when not valid).
  virtual QImage CopyItem(int listIndex, int imageIndex) const = 0;
  virtual bool ItemMasked(int listIndex) const = 0;
  QList<QRgb> ItemPalette(int listIndex, int imageIndex) const { return CopyItem(listIndex, imageIndex).colorTable(); }
  virtual TColor ItemTransparentColor(int listIndex, int imageIndex) const = 0;
  // The image's pixel at point; white outside it.
  TColor PixelAt(int listIndex, int imageIndex, Point point) const;
  virtual void DrawAt(Canvas& canvas, int listIndex, int imageIndex, int x, int y) const = 0;
  virtual void DrawInRect(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned flags) const = 0;
  virtual void DrawWithPalette(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned offset,
                               unsigned flags) const = 0;

 private:
  TLuxSavePixelFormat defaultPixelFormat_ = spfDefault;
};

class TLuxImageList : public TLuxContainerOf<TLuxImageListItem, kKindImageList, TLuxCustomImageList> {
 public:
  std::unique_ptr<ItemPainter> ItemCanvas(int listIndex) override;
  Rect ItemRect(int listIndex, int imageIndex) const override;
  bool IsValid(int listIndex, int imageIndex) const override;
  QImage CopyItem(int listIndex, int imageIndex) const override;
  bool ItemMasked(int listIndex) const override;
  TColor ItemTransparentColor(int listIndex, int imageIndex) const override;
  // With the item's background and blend colours.
  void DrawAt(Canvas& canvas, int listIndex, int imageIndex, int x, int y) const override;
  void DrawInRect(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned flags) const override;
  void DrawWithPalette(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned offset,
                       unsigned flags) const override;
  // Image index of item listIndex into rect (TLuxImageListItem::Draw).
  void Draw(Canvas& canvas, const Rect& rect, int listIndex, int imageIndex, unsigned flags) const;
};

class TLuxBitmapList : public TLuxContainerOf<TLuxBitmapListItem, kKindBitmapList, TLuxCustomImageList> {
 public:
  std::unique_ptr<ItemPainter> ItemCanvas(int listIndex) override;
  Rect ItemRect(int listIndex, int imageIndex) const override;
  bool IsValid(int listIndex, int imageIndex) const override;
  QImage CopyItem(int listIndex, int imageIndex) const override;
  bool ItemMasked(int) const override { return false; }
  // White out of range.
  TColor ItemTransparentColor(int listIndex, int imageIndex) const override;
  void DrawAt(Canvas& canvas, int listIndex, int imageIndex, int x, int y) const override;
  void DrawInRect(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned flags) const override;
  void DrawWithPalette(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect, unsigned offset,
                       unsigned flags) const override;

 private:
  const QImage* BitmapOf(int listIndex) const;
};

class TLuxWaveList : public TLuxContainerOf<TLuxWaveListItem, kKindWaveList> {};
class TLuxStringList : public TLuxContainerOf<TLuxStringListItem, kKindStringList> {};

// One list of each kind, created bitmaps, images, waves, strings; a change of any is the
// container's change.
class TLuxContainer : public TLuxBaseController {
 public:
  TLuxContainer();
  TLuxBitmapList& Bitmaps() { return bitmaps_; }
  TLuxImageList& Images() { return images_; }
  TLuxWaveList& Waves() { return waves_; }
  TLuxStringList& Strings() { return strings_; }

 private:
  TLuxBitmapList bitmaps_;
  TLuxImageList images_;
  TLuxWaveList waves_;
  TLuxStringList strings_;
};

// The library's own container, there for the whole run.
TLuxContainer& DefaultContainer();

// A list reference as a form stores it in its "Internal" property: "LuxBML30" or "LuxIML30"
// for the default container's bitmap or image list, empty (not written) for any other.
std::string InternalListReference(const TLuxCustomImageList* list);
// The list such a text stands for; null for any other text.
TLuxCustomImageList* ListFromInternalReference(std::string_view text);

}  // namespace controls
