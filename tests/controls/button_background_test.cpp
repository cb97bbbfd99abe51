// A button whose look leaves parts of it unpainted shows its parent's background there: the
// form's picture, through a transparent panel as well; elsewhere its own colour.
#include <gtest/gtest.h>

#include <memory>

#include "controls/button.h"
#include "controls/form_background.h"
#include "controls/panels.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

constexpr int kW = 20, kH = 10;

// A picture whose every pixel tells where it is.
QImage Picture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 200));
  return image;
}

// A desktop theme whose faces keep off the outer three pixels, as rounded faces leave corners.
class InsetFaceTheme : public ClassicTheme {
 public:
  bool ThemesActive() const override { return true; }
  void DrawPart(QPainter& painter, ThemeClass, int, int, const Rect& r) const override {
    painter.fillRect(r.Shrunk(3).ToQRect(), Qt::magenta);
  }
};

// The looks that leave the parent's background visible: three classic styles and the theme.
struct Look {
  const char* name;
  TLuxUserButtonStyle style;
  bool themed;
};
constexpr Look kLooks[] = {
    {"explorer", ubsExplorer, false},
    {"explorer coloured", ubsExplorerColored, false},
    {"office transparent", ubsOfficeTransp, false},
    {"themed", ubsWin40, true},
};

class ButtonBackground : public ::testing::Test {
 protected:
  void SetUp() override { picture_ = Picture(60, 40); }
  void TearDown() override { SetCurrentTheme(std::make_unique<ClassicTheme>()); }

  static void Prepare(TLuxButton& button, const Look& look) {
    SetCurrentTheme(look.themed ? std::unique_ptr<ThemeProvider>(std::make_unique<InsetFaceTheme>())
                                : std::make_unique<ClassicTheme>());
    button.SetButtonStyle(look.style);
    button.SetCtlXP(look.themed);
    button.SetUseCaption(false);
    button.SetColor(clLime);
  }
  static QImage Paint(TLuxButton& button) { return Render(kW, kH, [&](Canvas& c) { button.Paint(c, kW, kH); }); }

  QImage picture_;
};

TEST_F(ButtonBackground, OnAFormWithAPictureTheButtonShowsThePictureAtItsPlace) {
  for (const Look& look : kLooks) {
    FormComponents form;
    TLuxFormBackground background(&form);
    background.SetBitmap(picture_);
    TLuxButton button;
    Prepare(button, look);
    ASSERT_TRUE(button.NeedsBackground()) << look.name;
    button.SetOwnerForm(&form);
    button.SetBounds(5, 3, kW, kH);
    const QImage shown = Paint(button);
    EXPECT_EQ(At(shown, 0, 0), picture_.pixel(5, 3)) << look.name;
    EXPECT_EQ(At(shown, kW - 1, kH - 1), picture_.pixel(5 + kW - 1, 3 + kH - 1)) << look.name;
    if (!look.themed) {
      EXPECT_EQ(At(shown, 10, 5), picture_.pixel(15, 8)) << look.name;  // nothing drawn over it
    }

    // Taking the picture away, or giving it back, repaints the button; without one the button
    // takes its colour.
    int repaints = 0;
    button.Subscribe([&] { ++repaints; });
    background.SetBitmap(QImage());
    EXPECT_EQ(repaints, 1) << look.name;
    EXPECT_EQ(At(Paint(button), 0, 0), Rgb(clLime)) << look.name;
    background.SetBitmap(picture_);
    EXPECT_EQ(repaints, 2) << look.name;
    EXPECT_EQ(At(Paint(button), 0, 0), picture_.pixel(5, 3)) << look.name;
  }
}

TEST_F(ButtonBackground, OnATransparentPanelTheButtonShowsTheFormsPictureThroughIt) {
  for (const Look& look : kLooks) {
    FormComponents form;
    TLuxFormBackground background(&form);
    background.SetBitmap(picture_);
    TLuxSimplePanel panel;
    panel.Bevel().SetMode(bmCustom);
    panel.SetOwnerForm(&form);
    panel.SetBounds(5, 3, 40, 30);
    panel.SetColor(clYellow);
    panel.SetTransparent(true);
    TLuxButton button;
    Prepare(button, look);
    button.SetParent(&panel);
    button.SetBounds(2, 1, kW, kH);
    EXPECT_EQ(At(Paint(button), 0, 0), picture_.pixel(7, 4)) << look.name;
    EXPECT_EQ(At(Paint(button), kW - 1, 0), picture_.pixel(7 + kW - 1, 4)) << look.name;

    // With no picture on the form the button takes its own colour, not the panel's.
    background.SetBitmap(QImage());
    EXPECT_EQ(At(Paint(button), 0, 0), Rgb(clLime)) << look.name;
  }
}

TEST_F(ButtonBackground, OnAPlainFormTheButtonTakesItsColour) {
  for (const Look& look : kLooks) {
    FormComponents form;
    TLuxButton button;
    Prepare(button, look);
    button.SetOwnerForm(&form);
    button.SetBounds(5, 3, kW, kH);
    EXPECT_EQ(At(Paint(button), 0, 0), Rgb(clLime)) << look.name;
  }
}

TEST_F(ButtonBackground, ALookThatPaintsItsWholeFaceNeverAsksForTheBackground) {
  FormComponents form;
  TLuxFormBackground background(&form);
  background.SetBitmap(picture_);
  TLuxButton button;
  Prepare(button, {"classic", ubsWin40, false});
  button.SetOwnerForm(&form);
  button.SetBounds(5, 3, kW, kH);
  EXPECT_FALSE(button.NeedsBackground());
  EXPECT_FALSE(button.TransparentSet());
  EXPECT_EQ(At(Paint(button), 5, 5), Rgb(clLime));  // the face, in the button's colour
}

// A desktop theme that draws a one-pixel magenta frame for every part, the window edge too.
class FrameTheme : public ClassicTheme {
 public:
  bool ThemesActive() const override { return true; }
  void DrawPart(QPainter& painter, ThemeClass, int, int, const Rect& r) const override {
    painter.setPen(Qt::magenta);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
  }
};

TEST_F(ButtonBackground, ATransparentPanelWithAWindowEdgeAndItsButtonShowThePictureInPlace) {
  // The edge is two pixels on the classic look and one themed; neither moves the picture.
  for (bool themed : {false, true}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    SetCurrentTheme(themed ? std::unique_ptr<ThemeProvider>(std::make_unique<FrameTheme>())
                           : std::make_unique<ClassicTheme>());
    FormComponents form;
    TLuxFormBackground background(&form);
    background.SetBitmap(picture_);
    TLuxSimplePanel panel;
    panel.Bevel().SetMode(bmWindows);
    panel.SetCtlXP(themed);
    panel.SetOwnerForm(&form);
    panel.SetBounds(5, 3, 40, 30);
    panel.SetColor(clYellow);
    panel.SetTransparent(true);
    const int edge = themed ? 1 : 2;
    const QImage shownPanel = Render(40, 30, [&](Canvas& c) { panel.Paint(c, 40, 30); });
    for (auto [x, y] : {std::pair{edge, edge}, {10, 10}, {39 - edge, 29 - edge}})
      EXPECT_EQ(At(shownPanel, x, y), picture_.pixel(5 + x, 3 + y)) << x << "," << y;
    EXPECT_NE(At(shownPanel, 0, 0), picture_.pixel(5, 3));  // the edge itself

    TLuxButton button;  // the classic explorer look: its corners show the background
    button.SetCtlXP(false);
    button.SetButtonStyle(ubsExplorer);
    button.SetUseCaption(false);
    button.SetColor(clLime);
    button.SetParent(&panel);
    button.SetBounds(4, 6, kW, kH);
    const QImage shownButton = Paint(button);
    EXPECT_EQ(At(shownButton, 0, 0), picture_.pixel(9, 9));
    EXPECT_EQ(At(shownButton, kW - 1, kH - 1), picture_.pixel(9 + kW - 1, 9 + kH - 1));
  }
}

}  // namespace
