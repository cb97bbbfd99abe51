/*
 * Tests the gradient colour table and the fill that paints it. TLuxGradient builds its table
 * either from a start and end colour or from a colour list, and FillGradient paints a table into a
 * rect in one of several styles. The flags passed to FillGradient clip the fill to the rect moved
 * by a packed offset, or paint through a buffer. The colour list also streams to and from bytes,
 * and a failed read must leave the list as it was.
 */
#include <gtest/gtest.h>

#include "controls/gradient.h"
#include "controls/gradient_color_list.h"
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
  // A count of 2 gives the two ends exactly; a larger count adds steps between them while keeping
  // both ends.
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
  // A list of one colour has no run to spread, so the table is empty.
  EXPECT_TRUE(g.Colors().empty());
  // Two colours per run of one: a run of one colour must not divide by zero.
  g.SetColorCount(3);
  g.SetColorList({clRed, clLime, clBlue});
  EXPECT_EQ(g.Colors(), (std::vector<TColor>{clRed}));
  std::vector<TColor> list;
  // The same routine called directly: a count of 0 gives nothing, and a count of 1 gives only the
  // start colour.
  BuildGradientColors(clRed, clBlue, 0, true, list);
  EXPECT_TRUE(list.empty());
  BuildGradientColors(clRed, clBlue, 1, true, list);
  EXPECT_EQ(list, (std::vector<TColor>{clRed}));
}

TEST(Gradient, HorizontalBandsStepAtMulDivBoundaries) {
  const std::vector<TColor> colors{clRed, clLime, clBlue, clYellow};
  const QImage img = Render(10, 4, [&](Canvas& c) { FillGradient(c, {0, 0, 10, 4}, gstHorizontal, colors); });
  // The band edges fall at 10*i/4 rounded, that is 0, 3, 5 and 8, so red covers x 0..2, lime 3..4,
  // blue 5..7 and yellow 8..9.
  const TColor expected[10] = {clRed, clRed, clRed, clLime, clLime, clBlue, clBlue, clBlue, clYellow, clYellow};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(img, x, 2), Rgb(expected[x])) << x;
}

TEST(Gradient, ClipFlagKeepsToTheRectMovedByTheOffset) {
  const std::vector<TColor> colors{clRed, clLime, clBlue, clYellow};
  // Packs dx into the low 16 bits and dy into the high 16 as two's-complement shorts, so
  // offset(-3, -1) is 0xFFFFFFFD.
  auto offset = [](int dx, int dy) { return unsigned(uint16_t(int16_t(dx))) | unsigned(uint16_t(int16_t(dy))) << 16; };
  struct Case { const char* name; unsigned offset, flags; int left, top, right, bottom; };  // painted area
  // With kClip the painted area is the rect {2, 2, 12, 8} cut by itself moved by the offset. For
  // example (4, 2) gives {6, 4, 16, 10}, and the overlap is {6, 4, 12, 8}. A shift of 20 leaves no
  // overlap, and without kClip the offset is ignored.
  const Case cases[] = {
      {"no flags: the rect", offset(4, 2), 0, 2, 2, 12, 8},
      {"clip without offset: the rect", 0, gradient_flag::kClip, 2, 2, 12, 8},
      {"moved right and down", offset(4, 2), gradient_flag::kClip, 6, 4, 12, 8},
      {"moved left and up", offset(-3, -1), gradient_flag::kClip, 2, 2, 9, 7},
      {"moved away", offset(20, 0), gradient_flag::kClip, 0, 0, 0, 0},
      {"buffered and moved", offset(4, 2), gradient_flag::kClip | gradient_flag::kBuffered, 6, 4, 12, 8},
  };
  for (const Case& c : cases) {
    const QImage img = Render(16, 12, [&](Canvas& canvas) {
      FillGradient(canvas, {2, 2, 12, 8}, gstHorizontal, c.offset, c.flags, colors);
    });
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        EXPECT_EQ(At(img, x, y) != kBackdrop, inside) << c.name << " at " << x << "," << y;
      }
  }
  // Painted pixels are the table's bands wherever the clip lets them through.
  const QImage moved = Render(16, 12, [&](Canvas& canvas) {
    FillGradient(canvas, {2, 2, 12, 8}, gstHorizontal, offset(4, 2), gradient_flag::kClip, colors);
  });
  // The bands stay laid out on the unclipped rect: x 6 is 4 pixels into the width of 10 (lime),
  // and x 11 is 9 in (yellow).
  EXPECT_EQ(At(moved, 6, 5), Rgb(clLime));
  EXPECT_EQ(At(moved, 11, 7), Rgb(clYellow));
}

TEST(Gradient, BufferedFillPaintsAsTheDirectOne) {
  TLuxGradient g;
  g.SetColor(clRed);
  g.SetEndColor(clAqua);
  // Walks every style by integer value, which relies on the styles running contiguously from
  // gstHorizontal to gstTopRightDiagonal.
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    auto draw = [&](unsigned flags) {
      return Render(30, 30, [&](Canvas& c) {
        c.FillRect({5, 5, 25, 25}, g.Colors().back());  // what the buffer starts with
        FillGradient(c, {5, 5, 25, 25}, static_cast<TLuxGradientStyle>(style), 0, flags, g.Colors());
      });
    };
    EXPECT_EQ(draw(gradient_flag::kBuffered), draw(0)) << style;
  }
  // A buffered fill with an empty table must paint nothing.
  const QImage none = Render(10, 10, [&](Canvas& c) {
    FillGradient(c, {0, 0, 10, 10}, gstHorizontal, 0, gradient_flag::kBuffered, {});
  });
  EXPECT_EQ(At(none, 5, 5), kBackdrop);
}

TEST(Gradient, VerticalFirstAndLastRows) {
  TLuxGradient g;
  g.SetColor(clWhite);
  g.SetEndColor(clBlack);
  // Draws the default style with a white-to-black table: rows 0 and 1 are both white, row 2 is the
  // table's second entry, and the last row is black.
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
    // A rect of zero width or zero height must paint nothing in every style.
    for (Rect empty : {Rect{5, 5, 5, 25}, Rect{5, 5, 25, 5}}) {
      const QImage none = Render(30, 30, [&](Canvas& c) {
        FillGradient(c, empty, static_cast<TLuxGradientStyle>(style), g.Colors());
      });
      EXPECT_EQ(At(none, 5, 5), kBackdrop) << style;
    }
  }
  const QImage none = Render(10, 10, [&](Canvas& c) { FillGradient(c, {0, 0, 10, 10}, gstHorizontal, {}); });
  EXPECT_EQ(At(none, 0, 0), kBackdrop);
  // MulDiv by zero returns 0.
  EXPECT_EQ(MulDiv(5, 3, 0), 0);
}

TEST(Gradient, SummaryAndAssign) {
  TLuxGradient a, b;
  a.SetStyle(gstTopLeftDiagonal);
  a.SetTwoColors(false);
  a.SetColorList({clRed, clBlue});
  EXPECT_EQ(a.SummaryText(), "top left diag, Col: 16, mult. col mode");
  int changes = 0;
  // Assign must copy the colours and report exactly one change.
  b.OnChange = [&](void*) { ++changes; };
  b.Assign(a);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Colors(), a.Colors());
}

}  // namespace

namespace {

TEST(Gradient, ColorListPropertyRoundTripsAndRefusesBadLists) {
  TLuxGradient g;
  // A default gradient stores no colour list.
  EXPECT_FALSE(ColorListStored(g));
  g.SetColorList({clRed, 0x00012345, clBtnFace, 0x7F, 0x80});
  ASSERT_TRUE(ColorListStored(g));
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  WriteColorListProperty(g, out);
  // The list, then each value in the smallest integer form that holds it, then the end.
  const std::vector<uint8_t> expected{1, 3, 0xFF, 0, 4, 0x45, 0x23, 0x01, 0, 4, 0x0F, 0, 0, 0xFF,
                                      2, 0x7F, 3, 0x80, 0, 0};
  EXPECT_EQ(bytes, expected);

  TLuxGradient back;
  // Reading appends to the list already present, so clBlue stays first, and the whole read reports
  // a single change.
  back.SetColorList({clBlue});
  int changes = 0;
  back.OnChange = [&](void*) { ++changes; };
  ByteReader in(bytes);
  ReadColorListProperty(back, in);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(back.ColorList(), (std::vector<TColor>{clBlue, clRed, 0x00012345, clBtnFace, 0x7F, 0x80}));
  EXPECT_TRUE(in.AtEnd());

  // Truncated or malformed streams: each must throw EReadError and leave the existing one-colour
  // list unchanged.
  const std::vector<std::vector<uint8_t>> bad = {
      {}, {4, 1, 0, 0, 0}, {1, 2, 5}, {1, 2, 5, 6, 0}, {1, 4, 1, 2}, {1, 3, 1, 0, 2},
  };
  for (const auto& b : bad) {
    TLuxGradient kept;
    kept.SetColorList({clLime});
    ByteReader r(b);
    EXPECT_THROW(ReadColorListProperty(kept, r), EReadError) << b.size();
    EXPECT_EQ(kept.ColorList(), (std::vector<TColor>{clLime})) << b.size();
  }
}

}  // namespace
