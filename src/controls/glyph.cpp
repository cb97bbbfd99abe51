#include "controls/glyph.h"

#include <algorithm>
#include <set>

#include <QPainter>

#include "controls/bitmap_drawing.h"
#include "controls/disabled_glyph.h"

namespace controls {
namespace {

std::unique_ptr<TLuxGlyphCache>& CacheSlot() {
  static std::unique_ptr<TLuxGlyphCache> cache;
  return cache;
}
int& GlyphCount() {
  static int count = 0;
  return count;
}

// The bitmap without alpha: pixels that are more than half transparent take a colour no opaque
// pixel has, which becomes the see-through colour (clNone when nothing is transparent).
QImage OpaqueGlyphBitmap(const QImage& bitmap, TColor& seeThrough) {
  seeThrough = clNone;
  if (!bitmap.hasAlphaChannel()) return bitmap.convertToFormat(QImage::Format_RGB32);
  QImage argb = bitmap.convertToFormat(QImage::Format_ARGB32);
  std::set<QRgb> opaque;
  bool anyClear = false;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      if (qAlpha(p) < 128) anyClear = true;
      else opaque.insert(p | 0xFF000000);
    }
  if (!anyClear) return argb.convertToFormat(QImage::Format_RGB32);
  QRgb key = 0xFFFF00FF;  // magenta, unless the glyph uses it
  for (QRgb next = 0xFF010203; opaque.count(key); ++next) key = next;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      argb.setPixel(x, y, qAlpha(p) < 128 ? key : p | 0xFF000000);
    }
  seeThrough = FromQColor(QColor(key));
  return argb.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TColor EmbossKeyColor() {
  const TColor highlight = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  for (TColor candidate : {clFuchsia, clLime, clAqua, clRed})
    if (candidate != highlight && candidate != shadow) return candidate;
  return clBlue;  // not reached: four different colours cannot all equal two
}

TLuxGlyphCache* GlyphCache() { return CacheSlot().get(); }

GlyphSource GlyphStateSource(int numGlyphs, bool deriveFromFirst, int state) {
  int s = state == 7 ? 1 : state;
  if (s < 0 || s > 8 || (s != 1 && s >= numGlyphs)) s = !deriveFromFirst ? 0 : s == 6 ? 4 : 2;
  if (s < numGlyphs && !(s == 0 && deriveFromFirst)) return {GlyphSource::kOwnCell, s, s};
  switch (s) {
    case 0: return {GlyphSource::kDisabledLook, s, 0};
    case 1: return {GlyphSource::kEmbossed, s, 0};
    case 2: case 3: case 4: return {GlyphSource::kFirstCell, s, 0};
    default: return {GlyphSource::kNone, s, 0};
  }
}

TLuxGlyph::TLuxGlyph() {
  indexes_.fill(-1);
  if (!CacheSlot()) CacheSlot() = std::make_unique<TLuxGlyphCache>();
  ++GlyphCount();
}

TLuxGlyph::~TLuxGlyph() {
  ReleaseImages();
  if (--GlyphCount() == 0 && CacheSlot() && CacheSlot()->Empty()) CacheSlot().reset();
}

void TLuxGlyph::Changed() {
  if (OnChange) OnChange(this);
}

void TLuxGlyph::SetBitmap(const QImage& bitmap) {
  ReleaseImages();
  TColor seeThrough = clNone;
  bitmap_ = OpaqueGlyphBitmap(bitmap, seeThrough);
  if (bitmap_.height() >= 1) {
    if (seeThrough != clNone)
      transparentColor_ = seeThrough;
    else if (bitmap_.width() >= 1)
      transparentColor_ = FromQColor(QColor(bitmap_.pixel(0, bitmap_.height() - 1)));
    // A width of 0 is an empty bitmap: NumGlyphs stays, so no cell is ever 0 images wide.
    if (bitmap_.width() >= 1 && bitmap_.width() % bitmap_.height() == 0) {
      const int count = bitmap_.width() / bitmap_.height();
      numGlyphs_ = count < 6 ? count : 1;
    }
  }
  Changed();
}

void TLuxGlyph::SetNumGlyphs(int count) {
  if (count <= 0 || count > 5 || count == numGlyphs_) return;
  ReleaseImages();
  numGlyphs_ = count;
}

void TLuxGlyph::SetDeriveFromFirst(bool on) {
  if (on == deriveFromFirst_) return;
  ReleaseImages();
  deriveFromFirst_ = on;
}

void TLuxGlyph::ReleaseImages() {
  for (int& index : indexes_) {
    if (index >= 0 && list_) list_->DeleteGlyph(index);
    index = -1;
  }
  if (list_ && GlyphCache()) GlyphCache()->ReturnList(list_);
  list_ = nullptr;
}

int TLuxGlyph::StateImage(int state) {
  if (Empty()) return -1;
  const GlyphSource source = GlyphStateSource(numGlyphs_, deriveFromFirst_, state);
  if (indexes_[source.slot] >= 0) return indexes_[source.slot];
  if (indexes_[source.slot] == kNoRoom) {
    if (TLuxGlyphList::SlotsFreed() == noRoomSince_) return -1;
    indexes_[source.slot] = -1;  // room may have been freed since
  }
  const int w = bitmap_.width() / numGlyphs_, h = bitmap_.height();
  if (w < 1 || source.kind == GlyphSource::kNone) return -1;
  auto cell = [&](int i) { return bitmap_.copy(i * w, 0, w, h); };

  QImage image;
  TColor key = transparentColor_;
  switch (source.kind) {
    case GlyphSource::kOwnCell: image = cell(source.cell); break;
    case GlyphSource::kDisabledLook: MakeDisabledGlyph(image, cell(0)); break;
    case GlyphSource::kFirstCell: image = cell(0); break;
    default: {
      // Embossed on a colour that is neither of the two emboss colours, so keying it out
      // leaves both copies; the glyph's own see-through colour may be the highlight (white).
      key = EmbossKeyColor();
      image = QImage(w, h, QImage::Format_RGB32);
      image.fill(ToQColor(key));
      QPainter painter(&image);
      Canvas canvas(painter);
      DrawDisabledGlyph(canvas, cell(0), 0, 0, transparentColor_);
      break;
    }
  }
  if (!list_) list_ = GlyphCache()->GetList(w, h);
  try {
    return indexes_[source.slot] = list_->AddGlyph(image, key);
  } catch (const EInvalidGraphicOperation&) {
    // The shared strip has no room for an image this wide; tried again once a slot is freed.
    indexes_[source.slot] = kNoRoom;
    noRoomSince_ = TLuxGlyphList::SlotsFreed();
    // Holding none of its images, the glyph does not keep the list: the list goes with the
    // last glyph that has an image in it.
    if (std::none_of(indexes_.begin(), indexes_.end(), [](int index) { return index >= 0; })) {
      GlyphCache()->ReturnList(list_);
      list_ = nullptr;
    }
    return -1;
  }
}

Rect TLuxGlyph::Draw(Canvas& canvas, const std::string& text, const TLuxGlyphTextLayout& layout, unsigned format,
                     unsigned flags, int state, const TLux3DCaption* caption, const Rect& rect, bool wordWrap) {
  const int index = StateImage(state);
  if (index < 0) return DrawGlyphAndText(canvas, text, layout, format, flags, nullptr, caption, rect, wordWrap);
  const QImage image = list_->GlyphImage(index);
  return DrawGlyphAndText(canvas, text, layout, format, flags, &image, caption, rect, wordWrap);
}

}  // namespace controls
