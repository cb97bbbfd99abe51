/*
 * Tests TLuxGlyph: how its cell count follows the bitmap's shape, and how each button state maps
 * to an image source. It checks how glyphs of one size share a cached TLuxGlyphList strip whose
 * released slots are reused, and how TLuxButton draws each state. Further tests cover glyphs from
 * image lists and the built-in strip, legacy button-style names, the disabled emboss, the choice
 * of see-through colour, and a glyph that found its strip full getting an image once room is
 * freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "controls/builtin_glyph.h"
#include "controls/button.h"
#include "controls/button_style_reader.h"
#include "controls/glyph.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

// Magenta fills every cell of GlyphBitmap, including the bottom-left pixel, so it is the colour
// expected to become see-through.
constexpr QRgb kSeeThrough = 0xFFFF00FF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// cells x 8 cells of 8 x 8 on the see-through colour, each with a 4 x 4 square of its colour.
QImage GlyphBitmap(std::initializer_list<QRgb> squares) {
  // Each colour gets an 8 x 8 cell side by side, so {kRed, kBlue} gives a 16 x 8 image with 16
  // pixels of each colour at x and y 2 to 5 of its cell.
  QImage image(8 * int(squares.size()), 8, QImage::Format_RGB32);
  image.fill(kSeeThrough);
  int cell = 0;
  for (QRgb c : squares) {
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) image.setPixel(cell * 8 + x, y, c);
    ++cell;
  }
  return image;
}

// Alpha is forced opaque before comparing, so a pixel counts by its RGB alone; a fully transparent
// pixel of value 0 counts as black.
int CountOf(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | 0xFF000000) == color;
  return n;
}

}  // namespace

TEST(Glyph, NumGlyphsFollowsTheBitmapShape) {
  struct Case {
    int width, height, before, after;
  };
  // The cell count becomes width divided by height when that divides exactly and is at most 5: 64
  // / 16 gives 4, and 80 / 16 gives 5. 96 / 16 would give 6, so the previous count is kept.
  const Case cases[] = {
      {64, 16, 1, 4}, {80, 16, 1, 5}, {16, 16, 3, 1},
      {96, 16, 3, 1},  // 6 would be above 5
      {50, 16, 3, 3},  // not a whole multiple: kept
      {0, 16, 3, 3},   // width 0 is empty: kept, never a cell 0 images wide
      {32, 0, 3, 3},   // no height: kept
  };
  for (const auto& c : cases) {
    TLuxGlyph glyph;
    glyph.SetNumGlyphs(c.before);
    QImage bitmap(c.width, c.height, QImage::Format_RGB32);
    if (!bitmap.isNull()) bitmap.fill(kSeeThrough);
    glyph.SetBitmap(bitmap);
    EXPECT_EQ(glyph.NumGlyphs(), c.after) << c.width << "x" << c.height;
    // A glyph yields a state image index of 0 or more for a non-empty bitmap, and -1 otherwise.
    EXPECT_EQ(glyph.StateImage(0) >= 0, c.width > 0 && c.height > 0) << c.width << "x" << c.height;
  }
  TLuxGlyph glyph;
  glyph.SetNumGlyphs(0);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
}

TEST(Glyph, StateMapping) {
  using S = GlyphSource;
  struct Case {
    int numGlyphs;
    bool derive;
    int state;
    GlyphSource source;
  };
  // Without derive, states at or beyond the cell count fall back to cell 0, except state 1 (and 7,
  // read as 1), which is embossed. With derive, state 0 uses the disabled look and states 2 to 6
  // fall back to the first cell, unless enough cells exist for a state to have its own.
  const Case cases[] = {
      {1, false, 0, {S::kOwnCell, 0, 0}},     {1, false, 1, {S::kEmbossed, 1, 0}},
      {1, false, 7, {S::kEmbossed, 1, 0}},    // 7 counts as 1
      {1, false, 2, {S::kOwnCell, 0, 0}},     // beyond the images: 0
      {1, false, 6, {S::kOwnCell, 0, 0}},     {1, true, 0, {S::kDisabledLook, 0, 0}},
      {1, true, 1, {S::kEmbossed, 1, 0}},     {1, true, 2, {S::kFirstCell, 2, 0}},
      {1, true, 5, {S::kFirstCell, 2, 0}},    {1, true, 6, {S::kFirstCell, 4, 0}},
      {2, false, 1, {S::kOwnCell, 1, 1}},     {4, false, 2, {S::kOwnCell, 2, 2}},
      {4, false, 4, {S::kOwnCell, 0, 0}},     {4, true, 0, {S::kDisabledLook, 0, 0}},
      {4, true, 3, {S::kOwnCell, 3, 3}},      {5, true, 6, {S::kOwnCell, 4, 4}},
      {3, false, 9, {S::kOwnCell, 0, 0}},     {3, false, -1, {S::kOwnCell, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GlyphStateSource(c.numGlyphs, c.derive, c.state), c.source)
        << c.numGlyphs << " " << c.derive << " " << c.state;
}

TEST(Glyph, SameSizedGlyphsShareOneListThatGoesWithThem) {
  // The cache may be null or hold lists from earlier tests, so counts are compared with this
  // starting value.
  const int listsBefore = GlyphCache() ? GlyphCache()->Count() : 0;
  TLuxGlyphList* shared = nullptr;
  {
    TLuxGlyph a, b;
    a.SetBitmap(GlyphBitmap({kRed}));
    b.SetBitmap(GlyphBitmap({kBlue}));
    EXPECT_EQ(a.StateImage(0), 0);
    EXPECT_EQ(a.StateImage(0), 0);  // kept
    EXPECT_EQ(b.StateImage(0), 1);
    shared = a.List();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(b.List(), shared);
    EXPECT_EQ(shared->UseCount(), 2);
    EXPECT_EQ(CountOf(shared->GlyphImage(1), kBlue), 16);
    // GlyphImage turns the see-through colour into a pixel of value 0.
    EXPECT_EQ(shared->GlyphImage(1).pixel(0, 0), 0u);  // see-through

    // A released slot is taken again before the strip grows.
    a.ReleaseImages();
    EXPECT_EQ(shared->UseCount(), 1);
    EXPECT_FALSE(shared->SlotUsed(0));
    TLuxGlyph c;
    c.SetBitmap(GlyphBitmap({kRed}));
    // State 1 of a one-cell glyph is embossed, yet it still takes slot 0, the one a released.
    EXPECT_EQ(c.StateImage(1), 0);
    EXPECT_EQ(shared->Count(), 2);
    EXPECT_EQ(GlyphCache()->Count(), listsBefore + 1);
  }
  // When the last glyph using it goes, the shared list leaves the cache.
  EXPECT_TRUE(!GlyphCache() || GlyphCache()->Count() == listsBefore);
}

TEST(Glyph, ButtonDrawsItsGlyphInEachState) {
  controls::testing::ClassicThemeScope classic;
  struct Case {
    const char* name;
    std::initializer_list<QRgb> cells;
    TLuxUserButtonStyle style;
    bool enabled, hot, pressed;
    int red, blue;
    bool embossed;
  };
  // 16 pixels is one 4 x 4 square. On ubsWin40, hot and down draw the up cell. A disabled button
  // with a second cell draws that cell, and with a single cell it draws the emboss. On ubsFlat,
  // the glyph is greyed until hot.
  const Case cases[] = {
      {"up", {kRed, kBlue}, ubsWin40, true, false, false, 16, 0, false},
      {"hot uses the up image", {kRed, kBlue}, ubsWin40, true, true, false, 16, 0, false},
      {"down uses the up image", {kRed, kBlue}, ubsWin40, true, true, true, 16, 0, false},
      {"disabled has its own image", {kRed, kBlue}, ubsWin40, false, false, false, 0, 16, false},
      {"disabled without one is embossed", {kRed}, ubsWin40, false, false, false, 0, 0, true},
      {"flat and idle is greyed", {kRed}, ubsFlat, true, false, false, 0, 0, false},
      {"flat and hot is in colour", {kRed}, ubsFlat, true, true, false, 16, 0, false},
  };
  for (const auto& c : cases) {
    TLuxButton button;
    button.SetCtlXP(false);
    button.SetColor(clBtnFace);
    button.SetUseCaption(false);
    button.SetButtonStyle(c.style);
    button.SetGlyph(GlyphBitmap(c.cells));
    button.SetEnabled(c.enabled);
    if (c.hot) button.UserMouseEnter();
    if (c.pressed) button.UserMouseDown();
    const QImage image = Render(40, 30, [&](Canvas& canvas) { button.Paint(canvas, 40, 30); });
    EXPECT_EQ(CountOf(image, kRed), c.red) << c.name;
    EXPECT_EQ(CountOf(image, kBlue), c.blue) << c.name;
    // The see-through colour must never reach the screen in any state.
    EXPECT_EQ(CountOf(image, kSeeThrough), 0) << c.name;
    if (c.embossed) {
      // A plain disabled button without a glyph gives the frame's own shadow pixels. The
      // difference of 16 is the emboss's shadow copy of the square.
      EXPECT_EQ(CountOf(image, Rgb(clBtnShadow)) - CountOf(Render(40, 30, [&](Canvas& canvas) {
                  TLuxButton plain;
                  plain.SetCtlXP(false);
                  plain.SetColor(clBtnFace);
                  plain.SetUseCaption(false);
                  plain.SetEnabled(false);
                  plain.Paint(canvas, 40, 30);
                }), Rgb(clBtnShadow)),
                16)
          << c.name;
    }
  }
}

TEST(Glyph, ButtonTakesItsGlyphFromAListOrTheBuiltInStrip) {
  TLuxBitmapList list;
  list.Add()->SetBitmap(GlyphBitmap({kRed, kBlue}));
  TLuxButton button;
  // The button takes list item 0, and its two cells give NumGlyphs 2. Changing that item reloads
  // it.
  button.SetImageList(&list);
  EXPECT_EQ(button.Glyph().NumGlyphs(), 2);
  list.Item(0)->SetBitmap(GlyphBitmap({kBlue}));  // a list change fetches it again
  EXPECT_EQ(button.Glyph().NumGlyphs(), 1);
  // Index 5 has no item, so the glyph becomes empty; the list has no name, so nothing is stored.
  button.SetListIndex(5);
  EXPECT_TRUE(button.Glyph().Empty());
  EXPECT_EQ(button.InternalImageList(), "");
  button.ReadInternalImageList("LuxBML30");
  EXPECT_EQ(button.ImageList(), &DefaultContainer().Bitmaps());
  EXPECT_EQ(button.InternalImageList(), "LuxBML30");
  {
    TLuxBitmapList gone;
    button.SetImageList(&gone);
  }
  EXPECT_EQ(button.ImageList(), nullptr);

  QImage cell;
  // Kinds count from 1: kind 2 is the second 13 x 14 cell, at x 13 in the strip. Kinds 0 and past
  // kBuiltInGlyphCount give a null image.
  LoadBuiltInGlyph(cell, 2);
  EXPECT_EQ(cell.size(), QSize(13, 14));
  EXPECT_EQ(cell, BuiltInGlyphStrip().copy(13, 0, 13, 14));
  for (int bad : {0, kBuiltInGlyphCount + 1}) {
    LoadBuiltInGlyph(cell, bad);
    EXPECT_TRUE(cell.isNull()) << bad;
  }
  TLuxButton builtIn;
  // After a paint, the glyph holds the single 13 x 14 built-in cell for kind 5.
  builtIn.SetGlyphKind(5);
  Render(40, 30, [&](Canvas& canvas) { builtIn.Paint(canvas, 40, 30); });
  EXPECT_EQ(builtIn.Glyph().Bitmap().size(), QSize(13, 14));
  EXPECT_EQ(builtIn.Glyph().NumGlyphs(), 1);
}

TEST(Glyph, ReadButtonStyleKnowsTheLegacyThemedNames) {
  struct Case {
    const char* name;
    bool known;
    TLuxUserButtonStyle style;
    bool xp;
  };
  // Each legacy XP name maps to a style and sets the XP flag as shown. Names are matched with
  // case, so "ubsWinXp" returns false and leaves both outputs as they were.
  const Case cases[] = {
      {"ubsWinXP", true, ubsWin40, true},      {"ubsWinXPCombo", true, ubsCombo, true},
      {"ubsWinXPTool", true, ubsExplorer, true}, {"ubsOfficeTransp", true, ubsOfficeTransp, false},
      {"ubsWin31", true, ubsWin31, false},      {"ubsWinXp", false, ubsWin40Ext, true},
  };
  for (const auto& c : cases) {
    TLuxUserButtonStyle style = ubsWin40Ext;
    bool xp = true;
    EXPECT_EQ(ReadButtonStyle(c.name, style, xp), c.known) << c.name;
    EXPECT_EQ(style, c.style) << c.name;
    EXPECT_EQ(xp, c.xp) << c.name;
  }
  // Every style from ubsWin31 to ubsWin40Ext must read back from its own name.
  for (int s = ubsWin31; s <= ubsWin40Ext; ++s) {
    TLuxUserButtonStyle back = ubsWin31;
    bool xp = true;
    ASSERT_TRUE(ReadButtonStyle(ButtonStyleName(TLuxUserButtonStyle(s)), back, xp));
    EXPECT_EQ(back, s);
  }
}

TEST(Glyph, DisabledEmbossKeepsBothCopiesOnAnyBackground) {
  controls::testing::ClassicThemeScope classic;
  const QRgb highlight = Rgb(clBtnHighlight), shadow = Rgb(clBtnShadow);
  ASSERT_EQ(highlight, 0xFFFFFFFFu);  // the usual white background is the highlight itself
  // A white background equals the highlight colour, yet the bottom-left pixel still marks it as
  // see-through. The highlight copy covers x and y 3 to 6, so (6, 3) is the highlight of (5, 2),
  // while (2, 6) is in neither copy.
  for (QRgb background : {0xFFFFFFFFu, kSeeThrough}) {
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(background);
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) bitmap.setPixel(x, y, kRed);
    TLuxGlyph glyph;
    glyph.SetBitmap(bitmap);
    const int index = glyph.StateImage(1);
    ASSERT_GE(index, 0);
    const QImage image = glyph.List()->GlyphImage(index);
    // Shadow copy at the shape, highlight copy one pixel down and right, the rest see-through.
    EXPECT_EQ(image.pixel(2, 2), shadow) << std::hex << background;
    EXPECT_EQ(image.pixel(5, 5), shadow) << std::hex << background;
    EXPECT_EQ(image.pixel(6, 6), highlight) << std::hex << background;
    EXPECT_EQ(image.pixel(6, 3), highlight) << std::hex << background;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << std::hex << background;
    EXPECT_EQ(qAlpha(image.pixel(7, 7)), 0) << std::hex << background;
    EXPECT_EQ(qAlpha(image.pixel(2, 6)), 0) << std::hex << background;
  }
}

TEST(Glyph, AlphaTransparencyStaysSeeThroughAndBlackStaysBlack) {
  QImage bitmap(8, 8, QImage::Format_ARGB32);
  bitmap.fill(Qt::transparent);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) bitmap.setPixel(x, y, 0xFF000000);
  bitmap.setPixel(3, 3, 0xFFFF00FF);  // the glyph itself uses magenta: the key must be another colour
  TLuxGlyph glyph;
  glyph.SetBitmap(bitmap);
  // The 4 x 4 square is black and one pixel is magenta, so the key chosen must differ from both
  // for those pixels to survive.
  EXPECT_NE(glyph.TransparentColor(), clBlack);
  EXPECT_NE(glyph.TransparentColor(), clFuchsia);
  const int index = glyph.StateImage(0);
  ASSERT_GE(index, 0);
  const QImage up = glyph.List()->GlyphImage(index);
  EXPECT_EQ(qAlpha(up.pixel(0, 7)), 0);
  EXPECT_EQ(up.pixel(2, 2), 0xFF000000u);
  EXPECT_EQ(up.pixel(5, 5), 0xFF000000u);
  EXPECT_EQ(up.pixel(3, 3), 0xFFFF00FFu);
  // Opaque bitmaps keep their bottom-left pixel as the see-through colour.
  QImage plain(8, 8, QImage::Format_ARGB32);
  plain.fill(0xFF00FF00);
  glyph.SetBitmap(plain);
  EXPECT_EQ(glyph.TransparentColor(), clLime);
}

namespace {

// Glyphs this wide fill a shared strip with four images.
QImage WideGlyph(QRgb color) {
  // At 8192 x 4, the width is not a multiple of the height within 5 cells, so each glyph stays one
  // cell; its red square has 4 x 2 = 8 pixels.
  QImage image(8192, 4, QImage::Format_RGB32);
  image.fill(kSeeThrough);
  for (int y = 1; y < 3; ++y)
    for (int x = 2; x < 6; ++x) image.setPixel(x, y, color);
  return image;
}

// Draws the glyph's up state with a caption; the red pixels drawn.
int RedDrawn(TLuxGlyph& glyph) {
  // The glyph is drawn enabled in its up state with the caption "A", and the red pixels in the
  // result are counted.
  TLuxGlyphTextLayout layout;
  const QImage image = Render(8200, 20, [&](Canvas& canvas) {
    glyph.Draw(canvas, "A", layout, 0, caption_flag::kEnabled, 0, nullptr, {0, 0, 8200, 20}, false);
  });
  return CountOf(image, kRed);
}

TEST(Glyph, AGlyphThatFoundItsListFullGetsItsImageOnceRoomIsFreed) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::unique_ptr<TLuxGlyph>>&)> freeRoom;
  };
  // Each case frees room in a different way: by releasing a slot, by destroying a glyph, or by
  // destroying all four so that the list itself goes.
  const Case cases[] = {
      {"one glyph releases its image", [](auto& full) { full[1]->ReleaseImages(); }},
      {"one glyph goes", [](auto& full) { full[2].reset(); }},
      // The list itself goes with the last image in it; the late glyph gets a new one.
      {"every glyph goes", [](auto& full) { full.clear(); }},
  };
  const int listsBefore = GlyphCache() ? GlyphCache()->Count() : 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<TLuxGlyph>> full;
    for (int i = 0; i < 4; ++i) {
      full.push_back(std::make_unique<TLuxGlyph>());
      full.back()->SetBitmap(WideGlyph(kBlue));
      ASSERT_GE(full.back()->StateImage(0), 0);
    }
    TLuxGlyph late;
    late.SetBitmap(WideGlyph(kRed));
    // The strip already holds four images, so the fifth glyph gets -1 and draws its caption alone.
    EXPECT_EQ(late.StateImage(0), -1);
    EXPECT_EQ(RedDrawn(late), 0);  // the caption alone while the strip is full
    c.freeRoom(full);
    // The glyph asks for its image again when the state image is requested, so it succeeds once
    // room exists.
    const int index = late.StateImage(0);
    ASSERT_GE(index, 0);
    ASSERT_NE(late.List(), nullptr);
    EXPECT_EQ(CountOf(late.List()->GlyphImage(index), kRed), 8);
    EXPECT_EQ(RedDrawn(late), 8);
  }
  // After every case, the cache holds the same number of lists as at the start.
  EXPECT_TRUE(!GlyphCache() || GlyphCache()->Count() == listsBefore);
}

}  // namespace
