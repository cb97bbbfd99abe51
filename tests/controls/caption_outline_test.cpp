#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controls/caption_drawing.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

constexpr int kW = 160, kH = 80, kDepth = 4;
const Rect kRect{4, 4, kW, kH};
const unsigned kFormat = dt::kSingleLine;

QFont BigBold() {
  QFont f;
  f.setPixelSize(56);
  f.setBold(true);
  return f;
}

bool Ink(const QImage& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width() && y < img.height() && At(img, x, y) != kBackdrop;
}

// Whether any ink lies within reach pixels (square neighbourhood) of (x, y).
bool InkNear(const QImage& img, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (Ink(img, x + dx, y + dy)) return true;
  return false;
}

bool AllInkNear(const QImage& img, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (!Ink(img, x + dx, y + dy)) return false;
  return true;
}

QRect InkBox(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Ink(img, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(OutlineCaption, IsTheTextOutlineAtHalfTheDepthStrokedDepthWideInTheTextColour) {
  TLux3DCaption caption;
  caption.SetStyle(tdOutline);
  caption.SetShadowDepth(kDepth);
  caption.SetShadowColor(clRed);
  caption.SetLightColor(clLime);
  const TColor textColor = clBlue;

  const QImage outline = Render(kW, kH, [&](Canvas& c) {
    c.SetFont(BigBold());
    c.SetFontColor(textColor);
    DrawCaption3D(c, "HI", &caption, kRect, kFormat, caption_flag::kEnabled);
  });
  const QImage plain = Render(kW, kH, [&](Canvas& c) {
    c.SetFont(BigBold());
    c.SetFontColor(textColor);
    Rect r = kRect.Moved(kDepth / 2, kDepth / 2);
    c.DrawText("HI", r, kFormat);
  });

  const QRect outlineBox = InkBox(outline), plainBox = InkBox(plain);
  ASSERT_FALSE(plainBox.isEmpty());
  ASSERT_FALSE(outlineBox.isEmpty());
  // Only the text colour, never the light or shadow colour.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (Ink(outline, x, y)) {
        ASSERT_EQ(At(outline, x, y), Rgb(textColor)) << x << "," << y;
      }

  // The stroke runs along the text's edge, half inside and half outside, so both share a centre.
  const QPointF shift = QRectF(outlineBox).center() - QRectF(plainBox).center();
  EXPECT_LE(std::abs(shift.x()), 1.0);
  EXPECT_LE(std::abs(shift.y()), 1.0);
  EXPECT_NEAR(outlineBox.width() - plainBox.width(), kDepth, 2);

  // Every stroke pixel lies near the text, every text edge pixel under the stroke, and the
  // text's deep inside stays empty: stroked, not filled.
  const int reach = kDepth / 2 + 1;
  int deepInside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (Ink(outline, x, y)) {
        ASSERT_TRUE(InkNear(plain, x, y, reach)) << x << "," << y;
      }
      if (!Ink(plain, x, y)) continue;
      const bool edge = !AllInkNear(plain, x, y, 1);
      if (edge) {
        ASSERT_TRUE(InkNear(outline, x, y, 1)) << x << "," << y;
      }
      if (AllInkNear(plain, x, y, reach + 1)) {
        ++deepInside;
        EXPECT_FALSE(Ink(outline, x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(deepInside, 0) << "the strokes of a big bold font have an inside";
}

}  // namespace
