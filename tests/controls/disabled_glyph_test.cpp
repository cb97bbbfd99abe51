/*
 * Checks MakeDisabledGlyph under the classic theme: the corner colour stays as it is, and the
 * other pixels become black, button shadow or white by their brightness. An image holding nothing
 * but the corner colour comes back unchanged, and a null input gives a null output.
 */
#include <gtest/gtest.h>

#include "controls/disabled_glyph.h"
#include "render_helpers.h"

using namespace controls;

TEST(DisabledGlyph, RecoloursByBrightnessAndKeepsTheCornerColour) {
  controls::testing::ClassicThemeScope classic;
  QImage glyph(4, 1, QImage::Format_RGB32);
  const QRgb corner = 0xFFFF00FF;
  glyph.setPixel(0, 0, corner);
  glyph.setPixel(1, 0, 0xFF000000);  // sum 0
  glyph.setPixel(2, 0, 0xFF808080);  // sum 384
  glyph.setPixel(3, 0, 0xFFFFFFFF);  // sum 765; average 383, base 183
  QImage out;
  MakeDisabledGlyph(out, glyph);
  EXPECT_EQ(out.pixel(0, 0), corner);
  EXPECT_EQ(out.pixel(1, 0), 0xFF000000u);
  EXPECT_EQ(out.pixel(2, 0), controls::testing::Rgb(clBtnShadow));
  EXPECT_EQ(out.pixel(3, 0), controls::testing::Rgb(clWhite));

  QImage plain(3, 3, QImage::Format_RGB32);  // nothing but the corner colour: no average to divide
  plain.fill(corner);
  MakeDisabledGlyph(out, plain);
  EXPECT_EQ(out.pixel(1, 1), corner);
  MakeDisabledGlyph(out, QImage());
  EXPECT_TRUE(out.isNull());
}
