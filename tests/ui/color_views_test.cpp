// A label's font colour and a progress bar's bar colour: kept by the headless controls and
// painted by their Qt views; the desktop's colour comes back when the control asks for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <cstdlib>

#include "support/color_print.h"
#include "ui/indicators.h"
#include "ui/text_controls.h"
#include "ui/views/bind.h"

namespace {

// True when each RGB channel of pixel is within tolerance of color; alpha is ignored.
bool Near(QRgb pixel, QColor color, int tolerance) {
  return std::abs(qRed(pixel) - color.red()) <= tolerance &&
         std::abs(qGreen(pixel) - color.green()) <= tolerance &&
         std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Counts the pixels of image near color, which is how the tests tell what was painted.
int CountNear(const QImage& image, QColor color, int tolerance) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Near(image.pixel(x, y), color, tolerance);
  return n;
}

// Builds a QColor from the control colour's red, green and blue fields.
QColor Q(ui::Color c) { return QColor(c.red, c.green, c.blue); }

TEST(ColorControls, AChangeOfColourIsAChangeAndTheSameColourIsNone) {
  ui::Label label("Label1");
  ui::ProgressBar bar("ProgressBar1");
  // Defaults: the label starts with the desktop text colour, and the bar with clDefault.
  EXPECT_EQ(label.FontColor(), ui::clWindowText);
  EXPECT_EQ(bar.BarColor(), ui::clDefault);
  int labelChanges = 0, barChanges = 0;
  // Each counter counts change notifications, so setting the same colour twice must notify once.
  label.Subscribe([&] { ++labelChanges; });
  bar.Subscribe([&] { ++barChanges; });
  label.SetFontColor(ui::clBlue);
  label.SetFontColor(ui::clBlue);
  bar.SetBarColor(ui::Color::Rgb(176, 255, 0));
  bar.SetBarColor(ui::Color::Rgb(176, 255, 0));
  EXPECT_EQ(labelChanges, 1);
  EXPECT_EQ(barChanges, 1);
  EXPECT_EQ(label.FontColor(), ui::clBlue);
  EXPECT_EQ(bar.BarColor(), ui::Color::Rgb(176, 255, 0));
}

TEST(ColorViews, TheLabelPaintsItsCaptionInItsFontColour) {
  ui::Label label("Label1");
  QLabel widget;
  ui::Bind(label, &widget);
  QFont font = widget.font();
  font.setPixelSize(40);
  font.setBold(true);
  widget.setFont(font);
  widget.resize(200, 60);
  label.SetCaption("MMMM");
  const QColor desktopText = widget.palette().color(QPalette::Active, QPalette::WindowText);
  // clWindowText between two fuchsias checks that the desktop colour comes back after a fixed one,
  // and the repeated fuchsia that a fixed colour can be set again.
  for (ui::Color color : {ui::clBlue, ui::clFuchsia, ui::clWindowText, ui::clFuchsia}) {
    SCOPED_TRACE(::testing::PrintToString(color));
    label.SetFontColor(color);
    // A non-RGB colour such as clWindowText means the palette's own window-text colour.
    const QColor expected = color.IsRgb() ? Q(color) : desktopText;
    EXPECT_EQ(widget.palette().color(QPalette::Active, QPalette::WindowText), expected);
    const QImage shown = widget.grab().toImage();
    // More than 100 pixels within 8 of the colour: the bold 40-pixel MMMM caption is painted in
    // it, and the small tolerance allows for smoothing.
    EXPECT_GT(CountNear(shown, expected, 8), 100);
    for (ui::Color other : {ui::clBlue, ui::clFuchsia})
      if (other != color) {
        // The wider tolerance of 60 makes sure not even a roughly similar pixel of the other
        // colour remains.
        EXPECT_EQ(CountNear(shown, Q(other), 60), 0);
      }
  }
  // Disabled, the caption keeps the desktop's greyed look whatever its colour.
  label.SetFontColor(ui::clBlue);
  widget.setEnabled(false);
  // Even at tolerance 60, no blue pixel shows while the widget is disabled.
  EXPECT_EQ(CountNear(widget.grab().toImage(), Q(ui::clBlue), 60), 0);
}

TEST(ColorViews, TheProgressBarFillsWithItsBarColour) {
  ui::ProgressBar bar("ProgressBar1");
  QProgressBar widget;
  ui::Bind(bar, &widget);
  widget.resize(200, 24);
  bar.SetRange(0, 10);
  // Position at the top of the range fills the whole bar, so the fill dominates the image.
  bar.SetPosition(10);
  const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
  const ui::Color tries[] = {ui::Color::Rgb(0, 255, 0), ui::Color::Rgb(176, 255, 0),
                             ui::Color::Rgb(208, 255, 0)};
  // clDefault falls back to the palette highlight, and repeating tries[1] after it checks that a
  // fixed colour is applied again.
  for (ui::Color color : {tries[0], tries[1], tries[2], ui::clDefault, tries[1]}) {
    SCOPED_TRACE(::testing::PrintToString(color));
    bar.SetBarColor(color);
    const QColor expected = color.IsRgb() ? Q(color) : highlight;
    EXPECT_EQ(widget.palette().color(QPalette::Active, QPalette::Highlight), expected);
    const QImage shown = widget.grab().toImage();
    // Much of the filled bar is its colour (the frame and the shading take the rest); none of
    // it another try's colour.
    EXPECT_GT(CountNear(shown, expected, 12), shown.width() * shown.height() / 10);
    for (ui::Color other : tries)
      if (other != color) {
        // The tries differ only in red (0, 176, 208), each pair more than 12 apart, so a tolerance
        // of 12 tells them apart.
        EXPECT_EQ(CountNear(shown, Q(other), 12), 0);
      }
  }
}

}  // namespace
