// glyph.h - a button's glyph: one bitmap of up to five equal-width images side by side (up,
// disabled, down, latched, ...), from which the image of each button state is cut out or
// derived on first use and kept in the shared glyph cache.
#pragma once

#include <array>
#include <string>

#include <QImage>

#include "controls/caption_drawing.h"
#include "controls/glyph_cache.h"
#include "controls/lux_object.h"

namespace controls {

class TLuxGlyph {
 public:
  TLuxGlyph();
  ~TLuxGlyph();
  TLuxGlyph(const TLuxGlyph&) = delete;
  TLuxGlyph& operator=(const TLuxGlyph&) = delete;

  const QImage& Bitmap() const { return bitmap_; }
  // Takes a copy. With a height of at least 1 the transparent colour is read again (a bitmap
  // whose alpha makes pixels see-through gets a colour of its own for them), and a
  // width that is a whole multiple of the height sets NumGlyphs to the quotient when that is
  // 1 to 5, else to 1; a width of 0 leaves NumGlyphs alone. Fires OnChange.
  void SetBitmap(const QImage& bitmap);
  bool Empty() const { return bitmap_.isNull() || bitmap_.width() == 0 || bitmap_.height() == 0; }
  int NumGlyphs() const { return numGlyphs_; }
  // 0, or the current value, is ignored.
  void SetNumGlyphs(int count);
  // Flat buttons show their up state in the disabled look and take their other states from
  // the first image when the bitmap has none of their own.
  bool DeriveFromFirst() const { return deriveFromFirst_; }
  void SetDeriveFromFirst(bool on);
  // The bitmap's bottom-left pixel.
  TColor TransparentColor() const { return transparentColor_; }
  TNotifyEvent OnChange;

  // The image of a button state in List(), made on first use; -1 for none, also when the glyph
  // list has no room for it (a glyph far wider than any button): tried again once a glyph list
  // has freed a slot.
  int StateImage(int state);
  void ReleaseImages();
  TLuxGlyphList* List() const { return list_; }

  // Draws the state's image with the caption (DrawGlyphAndText); without an image the caption
  // alone. Returns the caption's rectangle.
  Rect Draw(Canvas& canvas, const std::string& text, const TLuxGlyphTextLayout& layout, unsigned format,
            unsigned flags, int state, const TLux3DCaption* caption, const Rect& rect, bool wordWrap);

 private:
  void Changed();

  static constexpr int kNoRoom = -2;  // an index whose image the glyph list could not take

  QImage bitmap_;
  std::array<int, 9> indexes_;
  TLuxGlyphList* list_ = nullptr;
  uint64_t noRoomSince_ = 0;  // TLuxGlyphList::SlotsFreed() when the list last had no room
  int numGlyphs_ = 1;
  bool deriveFromFirst_ = false;
  TColor transparentColor_ = clNone;
};

// Where a state's image comes from.
struct GlyphSource {
  enum Kind { kNone, kOwnCell, kDisabledLook, kEmbossed, kFirstCell } kind;
  int slot;  // the state the image is kept for
  int cell;  // the bitmap cell, for kOwnCell
  friend bool operator==(const GlyphSource&, const GlyphSource&) = default;
};
GlyphSource GlyphStateSource(int numGlyphs, bool deriveFromFirst, int state);

// The see-through colour of an embossed image: neither the button highlight nor the shadow.
TColor EmbossKeyColor();

}  // namespace controls
