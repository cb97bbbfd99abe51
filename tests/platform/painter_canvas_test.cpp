/*
 * Draws through a PainterCanvas wrapped around a QPainter on a 200x120 image and then checks
 * single pixels. FrameRect treats right and bottom as exclusive and draws a one-pixel outline in
 * the brush colour. TextOut puts its text below and right of the given point, with a solid brush
 * painting an opaque background behind it. Each canvas and painter live in an inner scope so
 * painting ends before pixels are read.
 */
#include "platform/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace platform::printing;

namespace {

QImage WhitePage() {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

TEST(PainterCanvas, FrameRectIsAOnePixelOutlineInTheBrushColour) {
  QImage image = WhitePage();
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetBrushColor(kBlue);
    // The outline covers x 10 to 109 and y 20 to 79, so the pixels at x 110 and y 80 stay white.
    canvas.FrameRect(10, 20, 110, 80);  // right and bottom lie outside
  }
  const QRgb blue = qRgb(0, 0, 255);
  const QRgb white = qRgb(255, 255, 255);
  for (QPoint edge : {QPoint(10, 20), QPoint(109, 20), QPoint(10, 79), QPoint(109, 79),
                      QPoint(60, 20), QPoint(60, 79), QPoint(10, 50), QPoint(109, 50)})
    EXPECT_EQ(image.pixel(edge), blue) << edge.x() << "," << edge.y();
  for (QPoint off : {QPoint(11, 21), QPoint(60, 50), QPoint(110, 50), QPoint(60, 80),
                     QPoint(9, 50), QPoint(60, 19)})
    EXPECT_EQ(image.pixel(off), white) << off.x() << "," << off.y();
}

TEST(PainterCanvas, TextStandsBelowAndRightOfItsPointOnTheBrush) {
  QImage image = WhitePage();
  // A gray fill tells the white laid by the solid brush apart from the page itself.
  image.fill(Qt::gray);
  int width = 0;
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetFontSize(12);
    canvas.SetFontStyle(kBold);
    canvas.SetFontColor(kBlack);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(kWhite);
    width = canvas.TextWidth("HHHH");
    canvas.TextOut(40, 30, "HHHH");
    EXPECT_GT(width, canvas.TextWidth("HH"));
    EXPECT_EQ(canvas.TextWidth(""), 0);
  }
  ASSERT_GT(width, 0);
  bool inkAbove = false, inkInside = false, whiteBackground = false;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QRgb pixel = image.pixel(x, y);
      // Gray levels below 60 count as ink, which separates the black text from both the gray fill
      // and the white background.
      const bool ink = qGray(pixel) < 60;
      if (ink && (y < 30 || x < 40)) inkAbove = true;
      if (ink && x >= 40 && x < 40 + width) inkInside = true;
      if (pixel == qRgb(255, 255, 255) && x >= 40 && y >= 30) whiteBackground = true;
    }
  }
  EXPECT_FALSE(inkAbove);
  EXPECT_TRUE(inkInside);
  EXPECT_TRUE(whiteBackground);  // the solid brush lays an opaque background
}
