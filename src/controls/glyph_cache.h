// glyph_cache.h - the images of button glyphs, kept in masked strips shared by every glyph of
// the same size, and the one cache that holds those strips.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "controls/image_list_item.h"

namespace controls {

class TLuxGlyphList : public TLuxImageListItem {
 public:
  TLuxGlyphList(int width, int height);
  // Takes the first free slot (the strip grows by one image when none is free); see-through
  // where the image has transparentColor. EInvalidGraphicOperation "Too many images" when the
  // strip has no room for it.
  int AddGlyph(const QImage& image, TColor transparentColor);
  // Frees the slot.
  void DeleteGlyph(int index);
  // How many slots the glyph lists have freed since the program started: a glyph that found
  // no room tries again once it has grown.
  static uint64_t SlotsFreed() { return slotsFreed_; }
  int UseCount() const { return useCount_; }
  bool SlotUsed(int index) const { return index >= 0 && index < int(used_.size()) && used_[index]; }
  // The image with its see-through pixels transparent, ready to draw.
  QImage GlyphImage(int index) const;

 private:
  std::vector<bool> used_;
  int useCount_ = 0;
  static inline uint64_t slotsFreed_ = 0;
};

class TLuxGlyphCache {
 public:
  // The list of that size, made when there is none.
  TLuxGlyphList* GetList(int width, int height);
  // Removes and frees the list once nothing uses it.
  void ReturnList(TLuxGlyphList* list);
  bool Empty() const { return lists_.empty(); }
  int Count() const { return static_cast<int>(lists_.size()); }

 private:
  std::vector<std::unique_ptr<TLuxGlyphList>> lists_;
};

// The cache; it exists from the first glyph made until the last is gone and it is empty.
TLuxGlyphCache* GlyphCache();

}  // namespace controls
