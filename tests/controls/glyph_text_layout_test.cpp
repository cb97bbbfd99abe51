/*
 * Renders caption and border helpers into images and reads pixels back. The tests cover where
 * DrawGlyphAndText places a glyph beside its text, spacing and empty glyphs, the arithmetic of
 * AlignRectIn and ColorBetween, extrusion of no depth, and BorderHitTest codes.
 */
#include <gtest/gtest.h>

#include "controls/caption_drawing.h"
#include "controls/lux_control.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;

namespace {

QImage Glyph(int w, int h) {
  QImage g(w, h, QImage::Format_RGB32);
  g.fill(0xFFFF0000);
  return g;
}

// Where the glyph's first red pixel lands.
QPoint GlyphOrigin(const QImage& img) {
  // Scans row by row from the top, so this finds the glyph's top-left corner; {-1, -1} means no
  // red was drawn.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (At(img, x, y) == 0xFFFF0000) return {x, y};
  return {-1, -1};
}

// With the text on the right, the glyph sits at the left edge one row down; with the text on the
// left, the glyph moves past it but stays on row 0.
TEST(GlyphTextLayout, RightTopPutsTheGlyphOnePixelDownLeftTopAtTheTop) {
  const QImage glyph = Glyph(4, 4);
  TLuxGlyphTextLayout layout;
  layout.SetAlignment(agTopLeft);
  layout.SetAlignText2Glyph(taRightTop);
  QImage img = Render(80, 30, [&](Canvas& c) {
    DrawGlyphAndText(c, "Text", layout, 0, caption_flag::kEnabled, &glyph, nullptr, {0, 0, 80, 30}, false);
  });
  EXPECT_EQ(GlyphOrigin(img), QPoint(0, 1));
  layout.SetAlignText2Glyph(taLeftTop);
  img = Render(80, 30, [&](Canvas& c) {
    DrawGlyphAndText(c, "Text", layout, 0, caption_flag::kEnabled, &glyph, nullptr, {0, 0, 80, 30}, false);
  });
  EXPECT_EQ(GlyphOrigin(img).y(), 0);
  EXPECT_GT(GlyphOrigin(img).x(), 2);
}

// Spacing 30 with an empty glyph must equal spacing 0 with no glyph, in both the returned rect and
// the pixels.
TEST(GlyphTextLayout, SpacingIsIgnoredWithoutAGlyphAndAZeroSizedGlyphDrawsNothing) {
  TLuxGlyphTextLayout wide, narrow;
  wide.SetSpacing(30);
  narrow.SetSpacing(0);
  const QImage empty;
  Rect a, b;
  const QImage ia = Render(80, 30, [&](Canvas& c) {
    a = DrawGlyphAndText(c, "Text", wide, 0, caption_flag::kEnabled, &empty, nullptr, {0, 0, 80, 30}, false);
  });
  const QImage ib = Render(80, 30, [&](Canvas& c) {
    b = DrawGlyphAndText(c, "Text", narrow, 0, caption_flag::kEnabled, nullptr, nullptr, {0, 0, 80, 30}, false);
  });
  EXPECT_EQ(a, b);
  EXPECT_TRUE(ia == ib);
  const QImage none = Render(20, 20, [&](Canvas& c) {
    DrawGlyphAndText(c, "", narrow, 0, caption_flag::kEnabled, &empty, nullptr, {0, 0, 20, 20}, false);
  });
  EXPECT_EQ(At(none, 10, 10), kBackdrop);
}

TEST(GlyphTextLayout, AlignRectInAndColorBetween) {
  // The 4x3 rect in an 11x10 area: centring offsets by (11-4)/2 = 3 and (10-3)/2 = 3, giving {13,
  // 13, 17, 16}; bottom-right ends it at 21 and 20.
  EXPECT_EQ(AlignRectIn(agCenter, {0, 0, 4, 3}, {10, 10, 21, 20}), (Rect{13, 13, 17, 16}));
  EXPECT_EQ(AlignRectIn(agBottomRight, {0, 0, 4, 3}, {10, 10, 21, 20}), (Rect{17, 17, 21, 20}));
  // One step of two from black to white is 255/2 = 127.5, expected as 128; a step count of 0
  // yields the first colour.
  EXPECT_EQ(ColorBetween(clBlack, clWhite, 1, 2), RGB(128, 128, 128));
  EXPECT_EQ(ColorBetween(clBlack, clWhite, 1, 0), clBlack);
}

TEST(GlyphTextLayout, ExtrusionWithoutDepthIsThePlainText) {
  TLux3DCaption extrude;
  extrude.SetStyle(tdExtrudeEnh);
  extrude.SetShadowDepth(0);
  auto draw = [&](const TLux3DCaption* caption) {
    return Render(60, 20, [&](Canvas& c) {
      c.SetFontColor(clBlack);
      DrawCaption3D(c, "Extrude", caption, {0, 0, 60, 20}, dt::kSingleLine, caption_flag::kEnabled);
    });
  };
  EXPECT_TRUE(draw(&extrude) == draw(nullptr));
  TLuxFxCaption plain;
  EXPECT_TRUE(draw(&plain) == draw(nullptr));
}

TEST(BorderHitTest, CodesAroundTheInnerRect) {
  const Rect r{0, 0, 100, 50};
  struct Case { Point p; int code; };
  // Border width 4 on a 100x50 rect: the centre gives 0, and each side and corner has its own
  // code; (4, 46) already counts as inside.
  const Case cases[] = {{{50, 25}, 0}, {{1, 25}, 10}, {{99, 25}, 11}, {{50, 1}, 12}, {{1, 1}, 13},
                        {{99, 1}, 14}, {{50, 49}, 15}, {{1, 49}, 16}, {{99, 49}, 17}, {{4, 46}, 0}};
  for (const Case& c : cases) EXPECT_EQ(BorderHitTest(c.p, r, 4), c.code) << c.p.x << "," << c.p.y;
}

}  // namespace
