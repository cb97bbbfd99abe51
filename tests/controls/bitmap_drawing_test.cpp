/*
 * Checks the bitmap drawing helpers by rendering into small images and probing single pixels
 * against expected colours. DrawBitmapMode is exercised for its four placements, for
 * transparent-colour and mask drawing, and for the rectangle it reports as covered. MakeMaskBitmap
 * builds an image and mask pair that a later DrawBitmapMode call then consumes. Further tests
 * cover clipping by a packed offset in DrawBitmapInRect, empty or null inputs across every entry
 * point, FillBitmapSolid resizing, and the embossed DrawDisabledGlyph.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/bitmap_drawing.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00,
               kFuchsia = 0xFFFF00FF;

// Red green / blue yellow.
QImage Quad() {
  // RGB32 keeps alpha at 0xFF, so pixel() reads back exactly the opaque constants above, which is
  // what the probes compare against.
  QImage q(2, 2, QImage::Format_RGB32);
  q.setPixel(0, 0, kRed);
  q.setPixel(1, 0, kGreen);
  q.setPixel(0, 1, kBlue);
  q.setPixel(1, 1, kYellow);
  return q;
}

QImage Solid(int w, int h, QRgb c) {
  QImage q(w, h, QImage::Format_RGB32);
  q.fill(c);
  return q;
}

// One expected colour at one canvas pixel.
struct Probe { int x, y; QRgb color; };

TEST(BitmapDrawing, PlacementModes) {
  // Right and bottom are exclusive, so the destination covers x 1..6 and y 1..5.
  const Rect dest{1, 1, 7, 6};  // 6 x 5
  struct Case { const char* name; unsigned flags; Rect covered; std::vector<Probe> probes; };
  // Centred places the 2x2 source at (1+(6-2)/2, 1+(5-2)/2) = (3,2). Tiled repeats every 2 pixels
  // from (1,1): (5,3) is offset (4,2) and gives red, (6,5) is offset (5,4) and gives green, and
  // (4,4) is offset (3,3) and gives yellow. Stretched maps corner to corner, so the last inside
  // pixel (6,5) is yellow. The points (7,1), (1,6) and (7,6) lie just past the exclusive edges.
  const Case cases[] = {
      {"plain", 0, {1, 1, 3, 3}, {{1, 1, kRed}, {2, 2, kYellow}, {3, 1, kBackdrop}, {1, 3, kBackdrop}}},
      {"centred", bitmap_flag::kCentered, {3, 2, 5, 4}, {{3, 2, kRed}, {4, 3, kYellow}, {2, 2, kBackdrop}}},
      {"stretched", bitmap_flag::kStretched, dest,
       {{1, 1, kRed}, {6, 5, kYellow}, {6, 1, kGreen}, {1, 5, kBlue}, {7, 6, kBackdrop}, {0, 0, kBackdrop}}},
      {"tiled", bitmap_flag::kTiled, dest,
       {{1, 1, kRed}, {3, 1, kRed}, {5, 3, kRed}, {6, 5, kGreen}, {4, 4, kYellow}, {7, 1, kBackdrop},
        {1, 6, kBackdrop}}},
  };
  const QImage quad = Quad();
  for (const Case& c : cases) {
    Rect covered;
    const QImage img = Render(10, 10, [&](Canvas& canvas) {
      // With no mask and clNone as the transparent colour, only the placement flag varies; the
      // returned rect is the area actually painted.
      covered = DrawBitmapMode(canvas, dest, quad, {0, 0, 2, 2}, nullptr, clNone, c.flags);
    });
    EXPECT_EQ(covered, c.covered) << c.name;
    for (const Probe& p : c.probes) EXPECT_EQ(At(img, p.x, p.y), p.color) << c.name << " at " << p.x << "," << p.y;
  }
}

TEST(BitmapDrawing, TransparentColourIsLeftOutOnlyWithTheTransparentFlag) {
  QImage src = Solid(2, 1, kRed);
  src.setPixel(1, 0, kFuchsia);
  // Source column 1 holds the transparent colour. With no placement flag the image keeps its
  // natural 2-pixel width, so canvas x=1 is that pixel; stretched from 2 to 4 pixels, or tiled, it
  // lands at canvas x=3 instead.
  for (unsigned placement : {0u, bitmap_flag::kStretched, bitmap_flag::kTiled}) {
    const QImage see = Render(4, 1, [&](Canvas& c) {
      DrawBitmapMode(c, {0, 0, 4, 1}, src, {0, 0, 2, 1}, nullptr, clFuchsia, placement | bitmap_flag::kTransparent);
    });
    EXPECT_EQ(At(see, 0, 0), kRed) << placement;
    EXPECT_EQ(At(see, placement == 0 ? 1 : 3, 0), kBackdrop) << placement;
  }
  // The same source with flags 0: clFuchsia is passed but has no effect without kTransparent, so
  // the fuchsia pixel is drawn.
  const QImage opaque = Render(2, 1, [&](Canvas& c) {
    DrawBitmapMode(c, {0, 0, 2, 1}, src, {0, 0, 2, 1}, nullptr, clFuchsia, 0);
  });
  EXPECT_EQ(At(opaque, 1, 0), kFuchsia);
}

TEST(BitmapDrawing, MaskMadeFromASurfaceDrawsOnlyTheOpaqueShape) {
  QImage surface = Solid(5, 5, kFuchsia);
  surface.setPixel(2, 2, kRed);
  surface.setPixel(3, 2, kBlue);
  QImage image, mask;
  // The rect {1,1,4,4} cuts out a 3x3 piece, so surface pixels (2,2) and (3,2) land at (1,1) and
  // (2,1). image turns white where the source matches the transparent colour and black elsewhere;
  // mask keeps the source colours but turns the transparent pixels black.
  MakeMaskBitmap(surface, {1, 1, 4, 4}, image, clFuchsia, mask);
  ASSERT_EQ(image.size(), QSize(3, 3));
  ASSERT_EQ(mask.size(), QSize(3, 3));
  EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);  // see-through
  EXPECT_EQ(image.pixel(1, 1), 0xFF000000u);  // opaque
  EXPECT_EQ(mask.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(mask.pixel(1, 1), kRed);
  EXPECT_EQ(mask.pixel(2, 1), kBlue);

  const QImage img = Render(6, 6, [&](Canvas& c) {
    // The pair is drawn with mask as the source and image as the mask argument; at destination
    // (2,2), mask pixel (1,1) lands on (3,3) and (2,1) on (4,3).
    const Rect covered = DrawBitmapMode(c, {2, 2, 5, 5}, mask, {0, 0, 3, 3}, &image, clNone, bitmap_flag::kTransparent);
    EXPECT_EQ(covered, (Rect{2, 2, 5, 5}));
    c.FillRect({0, 0, 1, 1}, clLime);  // the copy mode is back to normal afterwards
  });
  EXPECT_EQ(At(img, 2, 2), kBackdrop);
  EXPECT_EQ(At(img, 3, 3), kRed);
  EXPECT_EQ(At(img, 4, 3), kBlue);
  EXPECT_EQ(At(img, 4, 4), kBackdrop);
  // clLime renders as the same value as kGreen.
  EXPECT_EQ(At(img, 0, 0), kGreen);
}

TEST(BitmapDrawing, ClippedToTheRectMovedBySignedOffsetThenTheOldClipComesBack) {
  const QImage src = Solid(4, 4, kRed);
  // Moving the destination {2,2,6,6} by (+1,-1) gives {3,1,7,5}; intersected with the destination
  // that is {3,2,6,5}, the rect expected as drawn.
  const unsigned offset = (static_cast<unsigned>(static_cast<uint16_t>(-1)) << 16) | 1u;  // (+1, -1)
  Rect drawn;
  const QImage img = Render(10, 10, [&](Canvas& c) {
    c.SetClipRect({0, 0, 9, 9});
    DrawBitmapInRect(c, {2, 2, 6, 6}, src, drawn, offset, bitmap_flag::kClip);
    // Painted after the call, to show that the earlier clip {0,0,9,9} is back: only (8,8) of this
    // fill lies inside it, so (9,9) keeps the backdrop.
    c.FillRect({8, 8, 10, 10}, clBlue);
  });
  EXPECT_EQ(drawn, (Rect{3, 2, 6, 5}));
  EXPECT_EQ(At(img, 2, 2), kBackdrop);
  EXPECT_EQ(At(img, 3, 2), kRed);
  EXPECT_EQ(At(img, 5, 4), kRed);
  EXPECT_EQ(At(img, 5, 5), kBackdrop);
  EXPECT_EQ(At(img, 8, 8), kBlue);
  EXPECT_EQ(At(img, 9, 9), kBackdrop);

  // DrawBitmapPalette gets the same offset but no kClip flag, and paints the whole destination.
  const QImage unclipped = Render(10, 10, [&](Canvas& c) { DrawBitmapPalette(c, {2, 2, 6, 6}, src, offset, 0); });
  EXPECT_EQ(At(unclipped, 2, 2), kRed);
  EXPECT_EQ(At(unclipped, 5, 5), kRed);
}

TEST(BitmapDrawing, ZeroSizedBitmapsAndRectsPaintNothing) {
  const QImage quad = Quad(), none;
  struct Case { const char* name; Rect dest; const QImage* src; Rect srcRect; };
  const Case cases[] = {
      {"empty destination", {3, 3, 3, 8}, &quad, {0, 0, 2, 2}},
      {"inverted destination", {5, 5, 2, 2}, &quad, {0, 0, 2, 2}},
      {"null bitmap", {0, 0, 8, 8}, &none, {0, 0, 2, 2}},
      {"empty source rect", {0, 0, 8, 8}, &quad, {1, 1, 1, 1}},
      {"source rect outside", {0, 0, 8, 8}, &quad, {5, 5, 9, 9}},
  };
  const unsigned placements[] = {0, bitmap_flag::kCentered, bitmap_flag::kStretched, bitmap_flag::kTiled};
  const QImage blank = Render(8, 8, [](Canvas&) {});
  for (const Case& c : cases) {
    for (unsigned placement : placements) {
      for (unsigned transparent : {0u, bitmap_flag::kTransparent}) {
        // Starts non-empty, so the check below proves the call resets it rather than leaving it as
        // it was.
        Rect covered{1, 1, 2, 2};
        const QImage img = Render(8, 8, [&](Canvas& canvas) {
          // The mask and transparent colour passed here are usable, so painting nothing can only
          // come from the case itself.
          covered = DrawBitmapMode(canvas, c.dest, *c.src, c.srcRect, &quad, clRed, placement | transparent);
        });
        EXPECT_TRUE(img == blank) << c.name << " placement " << placement;
        EXPECT_TRUE(covered.IsEmpty()) << c.name << " placement " << placement;
      }
    }
  }
  Rect drawn{1, 1, 2, 2};
  const QImage img = Render(8, 8, [&](Canvas& c) {
    DrawBitmapInRect(c, {0, 0, 8, 8}, none, drawn, 0, bitmap_flag::kTiled | bitmap_flag::kClip);
    DrawBitmapPalette(c, {0, 0, 8, 8}, none, 0, bitmap_flag::kStretched | bitmap_flag::kPalette);
    // A zero-sized destination with a usable bitmap.
    DrawBitmapInRect(c, {4, 4, 4, 4}, quad, drawn, 0, bitmap_flag::kTiled);
    DrawDisabledGlyph(c, none, 0, 0, clRed);
  });
  EXPECT_TRUE(drawn.IsEmpty());
  EXPECT_TRUE(img == blank);

  QImage image = quad, mask = quad;
  // A zero-width rect makes both outputs null, even though both started as copies of quad.
  MakeMaskBitmap(quad, {1, 1, 1, 3}, image, clRed, mask);
  EXPECT_TRUE(image.isNull());
  EXPECT_TRUE(mask.isNull());
}

TEST(BitmapDrawing, SolidFillTakesTheRectsSizeAndLeavesTheBitmapAloneForAnEmptyRect) {
  QImage bitmap = Quad();
  // The bitmap takes the rect's 3x1 size and is filled with the colour, which reads back as
  // kGreen.
  FillBitmapSolid(&bitmap, {5, 5, 8, 6}, clLime);
  ASSERT_EQ(bitmap.size(), QSize(3, 1));
  EXPECT_EQ(bitmap.pixel(2, 0), kGreen);
  FillBitmapSolid(&bitmap, {5, 5, 5, 9}, clRed);
  EXPECT_EQ(bitmap.size(), QSize(3, 1));
  EXPECT_EQ(bitmap.pixel(0, 0), kGreen);
  // A null bitmap pointer is accepted and does nothing.
  FillBitmapSolid(nullptr, {0, 0, 2, 2}, clRed);
}

TEST(BitmapDrawing, DisabledGlyphIsTheShapeEmbossedInHighlightAndShadow) {
  // Fixes the highlight and shadow colours that Rgb resolves for the expectations.
  controls::testing::ClassicThemeScope classic;
  QImage glyph = Solid(3, 2, kFuchsia);
  glyph.setPixel(1, 0, kRed);
  glyph.setPixel(1, 1, 0xFFFFFFFF);  // any colour but the transparent one belongs to the shape
  // The shape is column 1; drawn at (2,2) it occupies (3,2) and (3,3), which take the shadow
  // colour, while a highlight copy one pixel down and right lands on (4,3) and (4,4). Every other
  // pixel keeps the backdrop.
  const QImage img = Render(8, 8, [&](Canvas& c) { DrawDisabledGlyph(c, glyph, 2, 2, clFuchsia); });
  EXPECT_EQ(At(img, 3, 2), Rgb(clBtnShadow));
  EXPECT_EQ(At(img, 3, 3), Rgb(clBtnShadow));
  EXPECT_EQ(At(img, 4, 3), Rgb(clBtnHighlight));
  EXPECT_EQ(At(img, 4, 4), Rgb(clBtnHighlight));
  EXPECT_EQ(At(img, 2, 2), kBackdrop);
  EXPECT_EQ(At(img, 4, 2), kBackdrop);
  EXPECT_EQ(At(img, 3, 4), kBackdrop);
}

}  // namespace
