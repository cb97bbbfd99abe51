/*
 * Implements the containers: the shared item vector with its change reports, the stream body with
 * its index of item positions, and the image and bitmap lists. Those lists forward each request to
 * the item chosen by listIndex. Every lookup goes through Item, which returns null when out of
 * range. The forwarding methods answer a bad index with an empty result: an empty Rect, a null
 * image, clNone, clWhite or no drawing. The default container groups one list of each kind and
 * routes their changes to its own Change.
 */
#include "controls/containers.h"

#include "controls/bitmap_drawing.h"
#include "controls/container_file.h"

namespace controls {

// --- any container

TLuxCustomContainer::~TLuxCustomContainer() = default;

TLuxListItem* TLuxCustomContainer::Item(int index) const {
  // Bounds are checked here, so the per-list methods can treat a null result as a bad index.
  return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

TLuxListItem* TLuxCustomContainer::Add(std::unique_ptr<TLuxListItem> item) {
  // A null argument is replaced by NewItem, so Add(nullptr) appends a fresh item of the
  // container's own type.
  if (!item) item = NewItem();
  // An item of another type is not stored; it is destroyed when item goes out of scope, and no
  // change is reported.
  if (!IsOwnKind(*item)) return nullptr;
  items_.push_back(std::move(item));
  Change();
  return items_.back().get();
}

void TLuxCustomContainer::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  Change();
}

void TLuxCustomContainer::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Change();
}

void TLuxCustomContainer::Assign(const TLuxCustomContainer& source) {
  // Self-assignment and a source of another kind are ignored. Path prefix, storage and file name
  // are never copied.
  if (&source == this || source.Kind() != Kind()) return;
  BeginUpdate();
  items_.clear();
  defaultCompressed_ = source.defaultCompressed_;
  for (const auto& item : source.items_) {
    // Each copy is built by NewItem, which in TLuxContainerOf passes this container to the item's
    // constructor, and is then filled by Assign.
    auto copy = NewItem();
    copy->Assign(*item);
    items_.push_back(std::move(copy));
  }
  EndUpdate(true);
}

void TLuxCustomContainer::ForEach(const std::function<void(TLuxListItem& item)>& procedure) const {
  for (const auto& item : items_) procedure(*item);
}

void TLuxCustomContainer::ReadData(ByteReader& stream, bool withIndex) {
  // Each item takes at least its flags byte, and with an index 4 bytes more.
  const size_t count = stream.Count(withIndex ? 5 : 1);
  // The stored positions are skipped because items are read in sequence; only random access such
  // as LoadItemFromFile needs them.
  if (withIndex) stream.Bytes(4 * count);
  // Items are read into a local vector first, so if any item's ReadData throws, items_ is never
  // touched.
  std::vector<std::unique_ptr<TLuxListItem>> read;
  for (size_t k = 0; k < count; ++k) {
    auto item = NewItem();
    item->ReadData(stream);
    read.push_back(std::move(item));
  }
  BeginUpdate();
  items_ = std::move(read);
  EndUpdate(true);
}

void TLuxCustomContainer::WriteData(ByteWriter& stream, bool withIndex) const {
  stream.Int32(Count());
  const size_t indexAt = stream.Position();
  if (withIndex)
    for (int k = 0; k < Count(); ++k) stream.Int32(0);  // filled in once the items are written
  for (int k = 0; k < Count(); ++k) {
    // Example: with two items saved to a file, the body starts at 9, after the signature. The
    // count fills 9..12 and the index 13..20, so the first item starts at 21, which is patched in
    // at 13.
    if (withIndex) stream.PatchInt32(indexAt + 4 * k, static_cast<int32_t>(stream.Position()));
    items_[k]->WriteData(stream);
  }
}

// --- image containers

int TLuxCustomImageList::ItemSize(int listIndex, int imageIndex, int which) const {
  const Rect r = ItemRect(listIndex, imageIndex);
  // Any value of which other than 0 gives the height.
  return which == 0 ? r.Width() : r.Height();
}

TColor TLuxCustomImageList::PixelAt(int listIndex, int imageIndex, Point point) const {
  // Copies the whole image just to read one pixel.
  const QImage image = CopyItem(listIndex, imageIndex);
  // QImage::valid rejects every point of a null image, so a bad index also gives white.
  if (!image.valid(point.x, point.y)) return clWhite;
  return FromQColor(QColor(image.pixel(point.x, point.y)));
}

std::unique_ptr<ItemPainter> TLuxImageList::ItemCanvas(int listIndex) {
  auto* item = Item(listIndex);
  return item ? item->StripCanvas() : nullptr;
}

Rect TLuxImageList::ItemRect(int listIndex, int imageIndex) const {
  const auto* item = Item(listIndex);
  return item ? item->CellRect(imageIndex) : Rect{};
}

bool TLuxImageList::IsValid(int listIndex, int imageIndex) const {
  const auto* item = Item(listIndex);
  return item && item->IsValidIndex(imageIndex);
}

QImage TLuxImageList::CopyItem(int listIndex, int imageIndex) const {
  const auto* item = Item(listIndex);
  return item ? item->Image(imageIndex) : QImage();
}

bool TLuxImageList::ItemMasked(int listIndex) const {
  const auto* item = Item(listIndex);
  return item && item->Masked();
}

TColor TLuxImageList::ItemTransparentColor(int listIndex, int imageIndex) const {
  const auto* item = Item(listIndex);
  return item ? item->TransparentColor(imageIndex) : clNone;
}

void TLuxImageList::Draw(Canvas& canvas, const Rect& rect, int listIndex, int imageIndex, unsigned flags) const {
  if (const auto* item = Item(listIndex)) item->Draw(canvas, rect, imageIndex, flags);
}

void TLuxImageList::DrawAt(Canvas& canvas, int listIndex, int imageIndex, int x, int y) const {
  const auto* item = Item(listIndex);
  // The target rectangle is the item's cell size placed at (x, y).
  if (item) item->Draw(canvas, {x, y, x + item->Width(), y + item->Height()}, imageIndex, 0, true);
}

void TLuxImageList::DrawInRect(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect,
                               unsigned flags) const {
  // Identical to Draw; it gives the image list the shared DrawInRect signature.
  Draw(canvas, rect, listIndex, imageIndex, flags);
}

void TLuxImageList::DrawWithPalette(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect,
                                    unsigned offset, unsigned flags) const {
  const auto* item = Item(listIndex);
  // An invalid image index draws nothing and never reaches Image or Mask.
  if (!item || !item->IsValidIndex(imageIndex)) return;
  const QImage mask = item->Mask(imageIndex);
  DrawBitmapClipped(canvas, rect, item->Image(imageIndex), mask.isNull() ? nullptr : &mask,
                    item->TransparentColor(imageIndex), offset, flags);
}

const QImage* TLuxBitmapList::BitmapOf(int listIndex) const {
  auto* item = Item(listIndex);
  // Points into the item, so it stays valid only while that item remains in the list.
  return item ? &item->Bitmap() : nullptr;
}

// A bitmap item holds one picture, so imageIndex is ignored and the rect covers the whole bitmap
// at 0, 0.
Rect TLuxBitmapList::ItemRect(int listIndex, int) const {
  const QImage* bitmap = BitmapOf(listIndex);
  return bitmap ? Rect{0, 0, bitmap->width(), bitmap->height()} : Rect{};
}

bool TLuxBitmapList::IsValid(int listIndex, int) const {
  const QImage* bitmap = BitmapOf(listIndex);
  return bitmap && !bitmap->isNull();
}

std::unique_ptr<ItemPainter> TLuxBitmapList::ItemCanvas(int listIndex) {
  auto* item = Item(listIndex);
  return item ? item->BitmapCanvas() : nullptr;
}

QImage TLuxBitmapList::CopyItem(int listIndex, int) const {
  const QImage* bitmap = BitmapOf(listIndex);
  return bitmap ? *bitmap : QImage();
}

TColor TLuxBitmapList::ItemTransparentColor(int listIndex, int) const {
  const QImage* bitmap = BitmapOf(listIndex);
  if (!bitmap || bitmap->isNull()) return clWhite;
  // The bottom-left pixel serves as the transparent colour; for a 16x16 bitmap that is pixel (0,
  // 15).
  return FromQColor(QColor(bitmap->pixel(0, bitmap->height() - 1)));
}

void TLuxBitmapList::DrawAt(Canvas& canvas, int listIndex, int, int x, int y) const {
  const QImage* bitmap = BitmapOf(listIndex);
  if (!bitmap || bitmap->isNull()) return;
  Rect drawn;
  // drawn receives the painted area and is not used further.
  DrawBitmapInRect(canvas, {x, y, x + bitmap->width(), y + bitmap->height()}, *bitmap, drawn, 0, 0);
}

void TLuxBitmapList::DrawInRect(Canvas& canvas, int listIndex, int imageIndex, const Rect& rect,
                                unsigned flags) const {
  const QImage* bitmap = BitmapOf(listIndex);
  if (!bitmap || bitmap->isNull()) return;
  // Transparency is always switched on, keyed by the bottom-left pixel from ItemTransparentColor.
  DrawBitmapMode(canvas, rect, *bitmap, {0, 0, bitmap->width(), bitmap->height()}, nullptr,
                 ItemTransparentColor(listIndex, imageIndex), flags | bitmap_flag::kTransparent);
}

void TLuxBitmapList::DrawWithPalette(Canvas& canvas, int listIndex, int, const Rect& rect, unsigned offset,
                                     unsigned flags) const {
  const QImage* bitmap = BitmapOf(listIndex);
  if (bitmap) DrawBitmapPalette(canvas, rect, *bitmap, offset, flags);
}

// --- the container of containers

TLuxContainer::TLuxContainer() {
  // Each sublist's OnChange calls this container's Change, so a change in any list is reported by
  // the owner. The lambda captures this, tying the handlers to this object's address.
  auto route = [this](void*) { Change(); };
  bitmaps_.OnChange = route;
  images_.OnChange = route;
  waves_.OnChange = route;
  strings_.OnChange = route;
}

TLuxContainer& DefaultContainer() {
  // Created on the first call and kept until the program exits.
  static TLuxContainer container;
  return container;
}

std::string InternalListReference(const TLuxCustomImageList* list) {
  if (!list) return {};
  // Identity is by address: only the default container's two lists get a reference, and an equal
  // list elsewhere gives empty.
  if (list == &DefaultContainer().Bitmaps()) return ContainerSignature(kKindBitmapList);
  if (list == &DefaultContainer().Images()) return ContainerSignature(kKindImageList);
  return {};
}

TLuxCustomImageList* ListFromInternalReference(std::string_view text) {
  // Uses the same signatures as the container files, so "LuxBML30" names the default bitmap list.
  if (text == ContainerSignature(kKindBitmapList)) return &DefaultContainer().Bitmaps();
  if (text == ContainerSignature(kKindImageList)) return &DefaultContainer().Images();
  return nullptr;
}

}  // namespace controls
