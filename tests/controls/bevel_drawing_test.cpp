/*
 * Pixel tests of the canvas primitives and of bevel painting: each case draws into an image
 * through Render and reads single pixels with At, where kBackdrop marks a pixel nothing painted.
 * Most drawing routines take the rectangle by reference and shrink it by what they painted, so the
 * tests check both the pixels and the adjusted rectangle. PaintBevel instead returns the inner
 * rectangle, and the shadow case checks that it agrees with the bevel's own BevelInnerRect, Extent
 * and FarExtent.
 */
#include <gtest/gtest.h>

#include "controls/bevel.h"
#include "controls/bevel_drawing.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

// Opaque ARGB pixel values in the form At returns, compared directly with rendered pixels.
const QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kGray = 0xFF808080, kSilver = 0xFFC0C0C0;

TEST(Canvas, LineToLeavesOutTheEndPixel) {
  const QImage img = Render(10, 3, [](Canvas& c) {
    c.SetPenColor(clBlack);
    c.MoveTo(1, 1);
    // LineTo from x 1 to x 6 paints x 1 to 5 and leaves the end pixel at x 6 untouched.
    c.LineTo(6, 1);
  });
  EXPECT_EQ(At(img, 0, 1), kBackdrop);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(At(img, x, 1), kBlack) << x;
  EXPECT_EQ(At(img, 6, 1), kBackdrop);
}

TEST(Canvas, FrameRectIsOnePixelInsideTheRect) {
  const QImage img = Render(8, 8, [](Canvas& c) {
    c.SetBrushColor(clRed);
    // The right and bottom of {1, 1, 7, 7} are exclusive, so the frame covers 1 to 6 on each axis:
    // (6, 6) is painted, (7, 7) is not, and (2, 2) shows the frame is one pixel thick and hollow.
    c.FrameRect({1, 1, 7, 7});
  });
  EXPECT_EQ(At(img, 1, 1), Rgb(clRed));
  EXPECT_EQ(At(img, 6, 6), Rgb(clRed));
  EXPECT_EQ(At(img, 2, 2), kBackdrop);
  EXPECT_EQ(At(img, 7, 7), kBackdrop);
}

// Corner and edge pixels of the edge routine over (0, 0, 10, 10).
TEST(Canvas, EdgeColoursOfEachKind) {
  // Colours of the outer line's top-left and bottom-right sides, then of the inner line's.
  struct Case { unsigned edges, flags; QRgb outerTL, outerBR, innerTL, innerBR; };
  const Case cases[] = {
      {edge::kRaised, edge::kAll, kSilver, kBlack, kWhite, kGray},
      {edge::kRaised, edge::kAll | edge::kSoft, kWhite, kBlack, kSilver, kGray},
      {edge::kSunken, edge::kAll, kGray, kWhite, kBlack, kSilver},
      {edge::kEtched, edge::kAll, kGray, kWhite, kWhite, kGray},
      {edge::kBump, edge::kAll, kSilver, kBlack, kBlack, kSilver},
  };
  for (const Case& c : cases) {
    Rect adjusted{0, 0, 10, 10};
    // With kAdjust, DrawEdge shrinks the rectangle by the two lines it drew, so {0, 0, 10, 10}
    // becomes {2, 2, 8, 8}.
    const QImage img = Render(10, 10, [&](Canvas& canvas) { canvas.DrawEdge(adjusted, c.edges, c.flags | edge::kAdjust); });
    EXPECT_EQ(At(img, 0, 0), c.outerTL) << c.edges;
    EXPECT_EQ(At(img, 0, 5), c.outerTL) << c.edges;
    EXPECT_EQ(At(img, 9, 9), c.outerBR) << c.edges;
    EXPECT_EQ(At(img, 9, 0), c.outerBR) << "top-right corner belongs to the bottom-right side";
    EXPECT_EQ(At(img, 0, 9), c.outerBR) << "bottom-left corner belongs to the bottom-right side";
    EXPECT_EQ(At(img, 1, 1), c.innerTL) << c.edges;
    EXPECT_EQ(At(img, 8, 8), c.innerBR) << c.edges;
    EXPECT_EQ(At(img, 2, 2), kBackdrop);
    EXPECT_EQ(adjusted, (Rect{2, 2, 8, 8}));
  }
}

TEST(BevelFrame, NormalWidthTwoIsABlackTwoPixelFrame) {
  Rect r{0, 0, 12, 10};
  bool drawn = false;
  // bvNormal paints black whatever the light and shadow colours given; width 2 shrinks {0, 0, 12,
  // 10} to {2, 2, 10, 8}.
  const QImage img = Render(12, 10, [&](Canvas& c) { drawn = DrawBevelFrame(c, r, bvNormal, clWhite, clGray, 2); });
  EXPECT_TRUE(drawn);
  EXPECT_EQ(r, (Rect{2, 2, 10, 8}));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      // A pixel is in the frame when it lies within 2 pixels of any side of the 12 by 10 image.
      const bool inFrame = x < 2 || y < 2 || x >= 10 || y >= 8;
      EXPECT_EQ(At(img, x, y), inFrame ? kBlack : kBackdrop) << x << "," << y;
    }
}

TEST(BevelFrame, RaisedAndLoweredCornersAndEdges) {
  struct Case { TLuxBevelStyle style; int width; QRgb topLeft, bottomRight; };
  const Case cases[] = {{bvRaised, 1, kWhite, kGray}, {bvLowered, 1, kGray, kWhite},
                        {bvRaised, 3, kWhite, kGray}, {bvLowered, 3, kGray, kWhite}};
  for (const Case& c : cases) {
    Rect r{0, 0, 12, 12};
    const QImage img = Render(12, 12, [&](Canvas& canvas) {
      DrawBevelFrame(canvas, r, c.style, clBtnHighlight, clBtnShadow, c.width);
    });
    // The rectangle shrinks by the width on every side, so (width, width) is the first inner pixel
    // and stays at the backdrop.
    EXPECT_EQ(r, (Rect{0, 0, 12, 12}.Shrunk(c.width)));
    EXPECT_EQ(At(img, 0, 0), c.topLeft);
    EXPECT_EQ(At(img, 5, 0), c.topLeft);
    EXPECT_EQ(At(img, 0, 5), c.topLeft);
    EXPECT_EQ(At(img, 11, 11), c.bottomRight);
    EXPECT_EQ(At(img, 11, 5), c.bottomRight);
    EXPECT_EQ(At(img, 5, 11), c.bottomRight);
    EXPECT_EQ(At(img, 11, 0), c.bottomRight) << "the top-right corner is the shadow's";
    EXPECT_EQ(At(img, c.width, c.width), kBackdrop);
  }
}

TEST(BevelFrame, FrameStylesShrinkOneMoreAndNothingForNoneShadowOrZeroWidth) {
  Rect r{0, 0, 10, 10};
  const QImage img = Render(10, 10, [&](Canvas& c) { DrawBevelFrame(c, r, bvFrameRaised, clWhite, clGray, 1); });
  // A frame style at width 1 shrinks by 2 pixels on each side: a light frame at the outer edge and
  // a shadow frame moved in by one.
  EXPECT_EQ(r, (Rect{2, 2, 8, 8}));
  EXPECT_EQ(At(img, 0, 0), kWhite);   // the light frame goes last, at the outer corner
  EXPECT_EQ(At(img, 9, 9), kGray);    // the shadow frame, shifted in by one
  EXPECT_EQ(At(img, 1, 1), kGray);

  // No bevel, a shadow bevel and a zero width each return false, leave the rectangle unchanged and
  // paint nothing.
  for (auto [style, width] : {std::pair{bvNone, 2}, {bvShadow, 2}, {bvRaised, 0}}) {
    Rect untouched{0, 0, 10, 10};
    bool drawn = true;
    const QImage none = Render(10, 10, [&, style = style, width = width](Canvas& c) {
      drawn = DrawBevelFrame(c, untouched, style, clWhite, clGray, width);
    });
    EXPECT_FALSE(drawn);
    EXPECT_EQ(untouched, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(At(none, 0, 0), kBackdrop);
  }
}

TEST(BorderEdges, WidthsAndTheExtendedStyles) {
  // Every style from lsNone to lsDoubleLowered is drawn; the evenly shrinking ones must move the
  // left side in by BorderStyleWidth and the right side in by the same amount.
  for (int style = lsNone; style <= lsDoubleLowered; ++style) {
    Rect r{0, 0, 20, 20};
    Render(20, 20, [&](Canvas& c) { DrawBorderEdges(c, r, style, 0); });
    // The one-sided styles shrink unevenly; they are checked below.
    if (style == lsRaisedExt || style == lsLoweredExt || style == lsWindowBorder || style == lsSingle ||
        style == lsRaisedspb || style == lsLoweredspb)
      continue;
    EXPECT_EQ(r.left, BorderStyleWidth(static_cast<TLuxBorderStyle>(style))) << style;
    EXPECT_EQ(r.right, 20 - BorderStyleWidth(static_cast<TLuxBorderStyle>(style))) << style;
  }
  Rect spb{0, 0, 20, 20}, ext{0, 0, 20, 20};
  Render(20, 20, [&](Canvas& c) { DrawBorderEdges(c, spb, lsRaisedspb, 0); });
  Render(20, 20, [&](Canvas& c) { DrawBorderEdges(c, ext, lsRaisedExt, 0); });
  // The raised extended style shrinks one pixel more than lsRaisedspb on the left and top, and the
  // same on the right.
  EXPECT_EQ(ext.left, spb.left + 1);
  EXPECT_EQ(ext.top, spb.top + 1);
  EXPECT_EQ(ext.right, spb.right);
  Rect unknown{0, 0, 20, 20};
  // A style value the routine does not know leaves the rectangle as it was and paints nothing.
  const QImage img = Render(20, 20, [&](Canvas& c) { DrawBorderEdges(c, unknown, 15, 0); });
  EXPECT_EQ(unknown, (Rect{0, 0, 20, 20}));
  EXPECT_EQ(At(img, 0, 0), kBackdrop);
}

TEST(Arrow, DrawsOnlyForSizesTwoToFifteen) {
  // Sizes just outside 2 to 15 draw nothing.
  for (int size : {1, 16}) {
    const QImage img = Render(40, 40, [&](Canvas& c) { DrawArrow(c, 2, 2, true, true, clBlack, size); });
    EXPECT_EQ(At(img, 2, 2), kBackdrop) << size;
  }
  const QImage img = Render(20, 20, [&](Canvas& c) { DrawArrow(c, 2, 2, true, true, clBlack, 3); });
  // At size 3 the first row spans 2 * 3 - 1 = 5 pixels, x 2 to 6, narrowing to the single tip
  // pixel at (4, 4), two rows below.
  for (int x = 2; x < 7; ++x) EXPECT_EQ(At(img, x, 2), kBlack) << x;  // 2 x 3 - 1 wide
  EXPECT_EQ(At(img, 7, 2), kBackdrop);
  EXPECT_EQ(At(img, 4, 4), kBlack);  // the tip
  EXPECT_EQ(At(img, 4, 5), kBackdrop);
}

TEST(PaintBevel, EdgeModeWithInnerBand) {
  TLuxBevel bevel;
  bevel.SetMode(bmEdge);
  bevel.SetEdgeStyle(etRaisedInner);
  bevel.SetBorderInnerWidth(1);
  bevel.SetBorderColor(clHighlight);
  Rect inner;
  const QImage img = Render(20, 12, [&](Canvas& c) { inner = PaintBevel(bevel, c, {0, 0, 20, 12}, false); });
  // The raised inner edge takes 2 pixels and the 1-pixel band in BorderColor one more, so {0, 0,
  // 20, 12} becomes {3, 3, 17, 9}.
  EXPECT_EQ(inner, (Rect{3, 3, 17, 9}));
  EXPECT_EQ(At(img, 0, 0), kWhite);
  EXPECT_EQ(At(img, 19, 11), kGray);
  EXPECT_EQ(At(img, 1, 1), kBackdrop);  // a one-line edge still takes two pixels; then the band
  EXPECT_EQ(At(img, 2, 2), Rgb(clHighlight));
  EXPECT_EQ(At(img, 3, 3), kBackdrop);

  // When transparent, the band is left unpainted but the inner rectangle is the same.
  const QImage transparent = Render(20, 12, [&](Canvas& c) { inner = PaintBevel(bevel, c, {0, 0, 20, 12}, true); });
  EXPECT_EQ(At(transparent, 2, 2), kBackdrop);
  EXPECT_EQ(inner, (Rect{3, 3, 17, 9}));
}

TEST(PaintBevel, EdgeModeBottomOnlyFillsTheOtherStripsWithTheBrush) {
  TLuxBevel bevel;
  bevel.SetMode(bmEdge);
  bevel.SetBorderSides(fsBottom);
  Rect inner;
  const QImage img = Render(20, 12, [&](Canvas& c) {
    c.SetBrushColor(clYellow);
    inner = PaintBevel(bevel, c, {0, 0, 20, 12}, false);
  });
  // Only the bottom edge is drawn, 2 pixels deep, so the inner rectangle loses 2 at the bottom;
  // the top, left and right strips are filled with the canvas brush.
  EXPECT_EQ(inner, (Rect{0, 0, 20, 10}));
  EXPECT_EQ(At(img, 5, 0), Rgb(clYellow));
  EXPECT_EQ(At(img, 0, 5), Rgb(clYellow));
  EXPECT_EQ(At(img, 19, 5), Rgb(clYellow));
  EXPECT_EQ(At(img, 10, 10), kGray);   // etched: shadow line, then the light line
  EXPECT_EQ(At(img, 10, 11), kWhite);
}

TEST(PaintBevel, DefaultBevelPaintsNothing) {
  TLuxBevel bevel;
  Rect inner;
  const QImage img = Render(10, 10, [&](Canvas& c) { inner = PaintBevel(bevel, c, {0, 0, 10, 10}, false); });
  // A default bevel returns the whole rectangle and leaves every pixel alone.
  EXPECT_EQ(inner, (Rect{0, 0, 10, 10}));
  EXPECT_EQ(At(img, 0, 0), kBackdrop);
}

TEST(PaintBevel, ShadowBevelPaintsTheInnerRectItReports) {
  // The frame is WidthInner wide in LightColor, the shadow WidthOuter deep on the right and bottom.
  const struct { int inner, outer, band; } cases[] = {{1, 1, 0}, {2, 3, 0}, {3, 1, 1}, {1, 4, 2}};
  for (const auto& c : cases) {
    TLuxBevel bevel;
    bevel.SetStyleOuter(bvShadow);
    bevel.SetWidthInner(c.inner);
    bevel.SetWidthOuter(c.outer);
    bevel.SetBorderInnerWidth(c.band);
    bevel.SetLightColor(clRed);
    bevel.SetShadowColor(clBlue);
    bevel.SetBorderColor(clYellow);
    const Rect outer{0, 0, 30, 20};
    Rect inner;
    const QImage img = Render(30, 20, [&](Canvas& c) { inner = PaintBevel(bevel, c, outer, false); });
    // The painted inner rectangle must match the computed one: the left margin is Extent and the
    // right margin is FarExtent.
    EXPECT_EQ(inner, bevel.BevelInnerRect(outer)) << c.inner << "/" << c.outer;
    EXPECT_EQ(inner.left, bevel.Extent());
    EXPECT_EQ(30 - inner.right, bevel.FarExtent());
    // In the 2/3 case the frame is red at x 1 and x 26, and the shadow is blue from x 27.
    EXPECT_EQ(At(img, c.inner - 1, 10), Rgb(clRed)) << c.inner << "/" << c.outer;  // the frame ends here
    EXPECT_EQ(At(img, 29 - c.outer, 10), Rgb(clRed));                               // and here, left of the shadow
    EXPECT_EQ(At(img, 30 - c.outer, 10), Rgb(clBlue));                              // the shadow
    // The shadow starts outer pixels below the top, so in the 2/3 case (29, 2) is above it and
    // shows the yellow BorderColor.
    EXPECT_EQ(At(img, 29, c.outer - 1), Rgb(clYellow));                             // its uncovered corner
    EXPECT_EQ(At(img, inner.left, inner.top), kBackdrop);                           // inside: untouched
    EXPECT_EQ(At(img, inner.right - 1, inner.bottom - 1), kBackdrop);
    if (c.band > 0) {
      EXPECT_EQ(At(img, inner.left - 1, 10), Rgb(clYellow));  // the inner band in BorderColor
    }
  }
}

}  // namespace
