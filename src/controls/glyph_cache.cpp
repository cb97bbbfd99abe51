/*
 * Stores glyph images in masked strips keyed by size, reusing freed slots, and a cache that hands
 * out one strip per size and frees it once no slot is in use.
 */
#include "controls/glyph_cache.h"

#include <algorithm>

#include "controls/bitmap_drawing.h"

namespace controls {

TLuxGlyphList::TLuxGlyphList(int width, int height) : TLuxImageListItem(nullptr) {
  SetWidth(width);
  SetHeight(height);
  SetAllocBy(1);  // a full strip grows by one image
  SetMasked(true);
}

int TLuxGlyphList::AddGlyph(const QImage& image, TColor transparentColor) {
  QImage mask, shape;
  MakeMaskBitmap(image, {0, 0, image.width(), image.height()}, mask, transparentColor, shape);
  // used_ and useCount_ change only after Add or Replace returns, so a throw leaves the slot
  // bookkeeping untouched.
  const auto free = std::find(used_.begin(), used_.end(), false);
  int index;
  if (free != used_.end()) {
    index = static_cast<int>(free - used_.begin());
    Replace(index, image, &mask);
    used_[index] = true;
  } else {
    index = Add(image, &mask);
    used_.push_back(true);
  }
  ++useCount_;
  return index;
}

void TLuxGlyphList::DeleteGlyph(int index) {
  // Unknown or already freed indexes are ignored, so a double delete never lowers useCount_ twice;
  // the image stays in the strip until its slot is reused.
  if (!SlotUsed(index)) return;
  used_[index] = false;
  --useCount_;
  ++slotsFreed_;
}

QImage TLuxGlyphList::GlyphImage(int index) const {
  if (!SlotUsed(index)) return {};
  QImage image = Image(index).convertToFormat(QImage::Format_ARGB32);
  const QImage mask = Mask(index);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) image.setPixel(x, y, 0);
  return image;
}

TLuxGlyphList* TLuxGlyphCache::GetList(int width, int height) {
  for (const auto& list : lists_)
    if (list->Width() == width && list->Height() == height) return list.get();
  lists_.push_back(std::make_unique<TLuxGlyphList>(width, height));
  return lists_.back().get();
}

void TLuxGlyphCache::ReturnList(TLuxGlyphList* list) {
  if (!list || list->UseCount() > 0) return;
  // Destroys the list, so callers must drop their pointer to it.
  std::erase_if(lists_, [&](const auto& owned) { return owned.get() == list; });
}

}  // namespace controls
