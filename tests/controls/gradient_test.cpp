#include <gtest/gtest.h>

#include "controls/gradient.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

TEST(Gradient, TwoColourTableRunsFromStartToEnd) {
  TLuxGradient g;
  g.SetColor(clRed);
  g.SetEndColor(clBlue);
  g.SetColorCount(2);
  EXPECT_EQ(g.Colors(), (std::vector<TColor>{clRed, clBlue}));
  g.SetColorCount(5);
  ASSERT_EQ(g.Colors().size(), 5u);
  EXPECT_EQ(g.Colors().front(), clRed);
  EXPECT_EQ(g.Colors().back(), clBlue);
  EXPECT_EQ(g.Colors()[2], RGB(127, 0, 128));  // MulDiv rounds halves away from zero
}

TEST(Gradient, MultiColourTableAndItsDegenerateCases) {
  TLuxGradient g;
  g.SetTwoColors(false);
  g.SetColorList({clRed, clLime, clBlue});
  EXPECT_EQ(g.Colors().size(), 9u);  // 5 + 4
  EXPECT_EQ(g.Colors()[4], clLime);
  g.SetColorList({clRed});
  EXPECT_TRUE(g.Colors().empty());
  // Two colours per run of one: a run of one colour must not divide by zero.
  g.SetColorCount(3);
  g.SetColorList({clRed, clLime, clBlue});
  EXPECT_EQ(g.Colors(), (std::vector<TColor>{clRed}));
  std::vector<TColor> list;
  BuildGradientColors(clRed, clBlue, 0, true, list);
  EXPECT_TRUE(list.empty());
  BuildGradientColors(clRed, clBlue, 1, true, list);
  EXPECT_EQ(list, (std::vector<TColor>{clRed}));
}

TEST(Gradient, HorizontalBandsStepAtMulDivBoundaries) {
  const std::vector<TColor> colors{clRed, clLime, clBlue, clYellow};
  const QImage img = Render(10, 4, [&](Canvas& c) { FillGradient(c, {0, 0, 10, 4}, gstHorizontal, colors); });
  const TColor expected[10] = {clRed, clRed, clRed, clLime, clLime, clBlue, clBlue, clBlue, clYellow, clYellow};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(img, x, 2), Rgb(expected[x])) << x;
}

TEST(Gradient, VerticalFirstAndLastRows) {
  TLuxGradient g;
  g.SetColor(clWhite);
  g.SetEndColor(clBlack);
  const QImage img = Render(6, 32, [&](Canvas& c) { FillGradient(c, {0, 0, 6, 32}, g.Style(), g.Colors()); });
  EXPECT_EQ(At(img, 3, 0), Rgb(clWhite));
  EXPECT_EQ(At(img, 3, 1), Rgb(clWhite));
  EXPECT_EQ(At(img, 3, 2), Rgb(g.Colors()[1]));
  EXPECT_EQ(At(img, 3, 31), Rgb(clBlack));
}

TEST(Gradient, EveryStyleStaysInsideItsRectAndZeroExtentPaintsNothing) {
  TLuxGradient g;
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    const QImage img = Render(30, 30, [&](Canvas& c) {
      FillGradient(c, {5, 5, 25, 25}, static_cast<TLuxGradientStyle>(style), g.Colors());
    });
    EXPECT_EQ(At(img, 4, 4), kBackdrop) << style;
    EXPECT_EQ(At(img, 25, 25), kBackdrop) << style;
    for (Rect empty : {Rect{5, 5, 5, 25}, Rect{5, 5, 25, 5}}) {
      const QImage none = Render(30, 30, [&](Canvas& c) {
        FillGradient(c, empty, static_cast<TLuxGradientStyle>(style), g.Colors());
      });
      EXPECT_EQ(At(none, 5, 5), kBackdrop) << style;
    }
  }
  const QImage none = Render(10, 10, [&](Canvas& c) { FillGradient(c, {0, 0, 10, 10}, gstHorizontal, {}); });
  EXPECT_EQ(At(none, 0, 0), kBackdrop);
  EXPECT_EQ(MulDiv(5, 3, 0), 0);
}

TEST(Gradient, SummaryAndAssign) {
  TLuxGradient a, b;
  a.SetStyle(gstTopLeftDiagonal);
  a.SetTwoColors(false);
  a.SetColorList({clRed, clBlue});
  EXPECT_EQ(a.SummaryText(), "top left diag, Col: 16, mult. col mode");
  int changes = 0;
  b.OnChange = [&](void*) { ++changes; };
  b.Assign(a);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Colors(), a.Colors());
}

}  // namespace
