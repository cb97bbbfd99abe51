/*
 * Renders TLuxButton and the face drawing helpers into images and checks corner, edge and centre
 * pixels for each classic state, the focus rectangle, the latched checker, and that every classic
 * style stays inside its rect. DrawClassicButtonFace is also checked for the content rect it
 * writes back. The rest drives the button through simulated mouse input to count clicks, repeats
 * and the face state, and checks how captions, including the sunken disabled look, are drawn
 * through DrawGlyphAndText.
 */
#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/button_face.h"
#include "controls/caption_drawing.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

// Opaque values that the classic face and caption pixels are expected to take.
const QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kGray = 0xFF808080, kSilver = 0xFFC0C0C0;

// Paints the whole button at the given size, 40x20 by default.
QImage PaintButton(TLuxButton& button, int w = 40, int h = 20) {
  return Render(w, h, [&](Canvas& c) { button.Paint(c, w, h); });
}

// Themes off, the face in clBtnFace and no caption, so only face pixels show.
TLuxButton& Classic(TLuxButton& b) {
  b.SetCtlXP(false);
  b.SetColor(clBtnFace);
  b.SetUseCaption(false);  // the face alone; captions are checked elsewhere
  return b;
}

TEST(ButtonFace, ClassicWin40StatesCornerAndEdgePixels) {
  // tl and br are the outermost corners and innerTl and innerBr the pixels one step in; every
  // state keeps the centre (20,10) silver.
  struct Case { const char* name; bool enabled, hot, pressed, active; QRgb tl, innerTl, br, innerBr; };
  // Hot and disabled leave the classic edges as in normal; pressed darkens the top-left; focused
  // adds a black outer frame, so (0,0) is black and the edges move one pixel in.
  const Case cases[] = {
      {"normal", true, false, false, false, kWhite, kSilver, kBlack, kGray},
      {"hot", true, true, false, false, kWhite, kSilver, kBlack, kGray},
      {"disabled", false, true, false, false, kWhite, kSilver, kBlack, kGray},
      {"pressed", true, true, true, false, kBlack, kGray, kBlack, kGray},
      {"focused", true, false, false, true, kBlack, kWhite, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    TLuxButton button;
    Classic(button);
    button.SetEnabled(c.enabled);
    if (c.hot) button.UserMouseEnter();
    if (c.pressed) button.UserMouseDown();
    button.SetActive(c.active);
    const QImage img = PaintButton(button);
    EXPECT_EQ(At(img, 0, 0), c.tl) << c.name;
    EXPECT_EQ(At(img, 1, 1), c.innerTl) << c.name;
    EXPECT_EQ(At(img, 39, 19), c.br) << c.name;
    EXPECT_EQ(At(img, 38, 18), c.innerBr) << c.name;
    EXPECT_EQ(At(img, 20, 10), kSilver) << c.name;
  }
}

TEST(ButtonFace, FocusedFaceHasTheDottedFocusRectangle) {
  TLuxButton button;
  Classic(button);
  button.SetActive(true);
  // Black, silver, black along row 4 shows the dotted line; an unfocused button is silver at
  // (4,4).
  const QImage img = PaintButton(button);
  // Frame (1), raised edges (2), then the focus rectangle 3 pixels inside the framed rect.
  EXPECT_EQ(At(img, 4, 4), kBlack);
  EXPECT_EQ(At(img, 5, 4), kSilver);
  EXPECT_EQ(At(img, 6, 4), kBlack);
  TLuxButton plain;
  Classic(plain);
  EXPECT_EQ(At(PaintButton(plain), 4, 4), kSilver);
}

TEST(ButtonFace, ContentRectMovesDownRightWhenPressed) {
  Rect up{0, 0, 40, 20}, down{0, 0, 40, 20};
  Render(40, 20, [&](Canvas& c) {
    DrawClassicButtonFace(c, false, up, clBtnFace, 1, 0, ubsWin40);
    DrawClassicButtonFace(c, false, down, clBtnFace, 1, 4, ubsWin40);
  });
  // In state 0 the rect is inset by 3 on each side; state 4, the value FaceState reports while
  // pressed, shifts it by (1,1).
  EXPECT_EQ(up, (Rect{3, 3, 37, 17}));
  EXPECT_EQ(down, up.Moved(1, 1));
}

TEST(ButtonFace, LatchedDownUsesTheCheckerOfFaceAndWhite) {
  Rect r{0, 0, 20, 12};
  const QImage img = Render(20, 12, [&](Canvas& c) { DrawClassicButtonFace(c, false, r, clBtnFace, 1, 3, ubsWin40); });
  // Neighbouring pixels differ, in either order of white and silver.
  EXPECT_NE(At(img, 8, 6), At(img, 9, 6));
  EXPECT_TRUE((At(img, 8, 6) == kWhite && At(img, 9, 6) == kSilver) ||
              (At(img, 8, 6) == kSilver && At(img, 9, 6) == kWhite));
}

TEST(ButtonFace, EveryClassicLookStaysInsideItsRect) {
  for (int style = ubsWin31; style <= ubsWin40Ext; ++style)
    for (int state : {0, 1, 2, 3, 4}) {
      // The rect is inset by 2, so (1,1) and (38,18) lie just outside it, because right and bottom
      // are exclusive.
      Rect r{2, 2, 38, 18};
      const QImage img = Render(40, 20, [&](Canvas& c) {
        DrawButtonFace(c, state == 2, clBtnFace, 3, state, static_cast<TLuxUserButtonStyle>(style), r);
      });
      EXPECT_EQ(At(img, 1, 1), kBackdrop) << style << "/" << state;
      EXPECT_EQ(At(img, 38, 18), kBackdrop) << style << "/" << state;
    }
}

// A press and release inside clicks once, and a double click followed by a release clicks again,
// for 2. A release outside adds nothing, and Click on a disabled button adds nothing either.
TEST(Button, ClicksOnlyWhileEnabledAndDoubleClickClicksTwice) {
  TLuxButton button("LuxButton1");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.SetCaption("Write all");
  EXPECT_EQ(button.Caption(), "Write all");
  button.UserMouseEnter();
  button.UserMouseDown();
  button.UserMouseUp(true);
  button.UserDblClick();
  button.UserMouseUp(true);
  EXPECT_EQ(clicks, 2);
  button.UserMouseDown();
  button.UserMouseUp(false);  // released outside: no click
  EXPECT_EQ(clicks, 2);
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST(Button, RepeatedClicksPauseOffTheButtonAndStopOnRelease) {
  TLuxButton button;
  button.SetRepeatedClick(true);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.UserMouseEnter();
  button.UserMouseDown();
  EXPECT_TRUE(button.Repeating());
  // Each tick clicks once while the pointer is over the button.
  button.RepeatTick();
  button.RepeatTick();
  EXPECT_EQ(clicks, 2);
  button.UserMouseLeave();
  // Off the button the ticks stop clicking, yet repeating continues until the release, even one
  // outside.
  button.RepeatTick();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(button.Repeating());
  button.UserMouseUp(false);
  EXPECT_FALSE(button.Repeating());
}

TEST(Button, LeavingResetsAPressedFace) {
  TLuxButton button;
  Classic(button);
  button.UserMouseEnter();
  button.UserMouseDown();
  // Painting while pressed reports face 4; leaving drops it to 0 without a paint, and a later
  // paint keeps 0 though the mouse was never released.
  PaintButton(button);
  EXPECT_EQ(button.FaceState(), 4);
  button.UserMouseLeave();
  EXPECT_EQ(button.FaceState(), 0);
  PaintButton(button);
  EXPECT_EQ(button.FaceState(), 0);
}

TEST(Button, CaptionIsDrawnInTheContentRect) {
  TLuxButton button;
  Classic(button);
  button.SetUseCaption(true);
  const QImage empty = PaintButton(button, 80, 24);
  button.SetCaption("Write all");
  const QImage withText = PaintButton(button, 80, 24);
  EXPECT_FALSE(empty == withText);
  // The top and bottom rows belong to the face's edge, which the caption must not reach.
  for (int x = 0; x < 80; ++x) {
    EXPECT_EQ(At(withText, x, 0), At(empty, x, 0));  // the face's edge is untouched
    EXPECT_EQ(At(withText, x, 23), At(empty, x, 23));
  }
}

// Counts pixels of one colour over a half-open rect.
int CountColour(const QImage& img, const Rect& r, QRgb colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += At(img, x, y) == colour;
  return n;
}

TEST(Button, DisabledCaptionIsDrawnSunken) {
  // The automatic disabled style: gray text over its light copy one pixel down-right.
  const Rect content{4, 4, 76, 20};
  for (bool enabled : {true, false}) {
    TLuxButton button;
    button.SetCtlXP(false);
    button.SetColor(clBtnFace);
    button.SetCaption("Write all");
    button.SetEnabled(enabled);
    const QImage img = PaintButton(button, 80, 24);
    // Enabled text is black with no white or gray; disabled text shows white and gray from the
    // sunken copy and no black.
    EXPECT_EQ(CountColour(img, content, kWhite) > 0, !enabled) << enabled;
    EXPECT_EQ(CountColour(img, content, kGray) > 0, !enabled) << enabled;
    EXPECT_EQ(CountColour(img, content, kBlack) > 0, enabled) << enabled;
  }
}

TEST(GlyphAndText, PassesTheSunkenFlagOnToTheCaption) {
  // The light copy appears only when kDisabledSunken is set without kEnabled.
  const struct { unsigned flags; bool light; } cases[] = {
      {caption_flag::kDisabledSunken, true},
      {0, false},                                                   // disabled, standard look
      {caption_flag::kEnabled | caption_flag::kDisabledSunken, false},  // enabled: no effect
  };
  for (const auto& c : cases) {
    TLuxFxCaption caption;
    TLuxButtonLayout layout;
    const QImage img = Render(80, 24, [&](Canvas& canvas) {
      canvas.FillRect({0, 0, 80, 24}, clBtnFace);
      DrawGlyphAndText(canvas, "Write all", layout, 0, c.flags, nullptr, &caption, {0, 0, 80, 24}, false);
    });
    EXPECT_EQ(CountColour(img, {0, 0, 80, 24}, kWhite) > 0, c.light) << c.flags;
  }
}

}  // namespace
