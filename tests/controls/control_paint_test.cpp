// Pixels of the painted controls on the classic look. Text is compared against text drawn the
// plain way at the stated offsets, so no check depends on the font.
#include <gtest/gtest.h>

#include "controls/caption_drawing.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/panels.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

// The classic look's highlight, dark edge, shadow and face colours as the painted pixels show
// them.
const QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kGray = 0xFF808080, kSilver = 0xFFC0C0C0;

// The canvas gets the control's font before painting so its text matches the plain renders made
// with the same font.
QImage Paint(TLuxControl& control, int w, int h) {
  return Render(w, h, [&](Canvas& c) {
    c.SetFont(control.Font().ToQFont());
    control.Paint(c, w, h);
  });
}

TEST(GroupBoxPaint, EtchedFrameThroughTheCaptionLineWithAGapForTheCaption) {
  TLuxGroupBox box;
  box.SetCaption("Alarm");
  box.CaptionFont().SetBold(true);
  const int W = 120, H = 60;
  // Row of the frame's top line: half the caption height less one, e.g. a caption 16 pixels high
  // gives row 7.
  const int m = box.CaptionHeight() / 2 - 1;
  const QImage img = Paint(box, W, H);

  // Etched: the outer line is shadow gray and the line one pixel in is white; at the bottom-right
  // the outer pixel is white and the inner one gray.
  EXPECT_EQ(At(img, 0, m), kGray);  // etched: shadow outside, light inside
  EXPECT_EQ(At(img, 1, m + 1), kWhite);
  EXPECT_EQ(At(img, 0, H - 1), kWhite);
  EXPECT_EQ(At(img, W - 1, H - 1), kWhite);
  EXPECT_EQ(At(img, W - 2, H - 2), kGray);
  EXPECT_EQ(At(img, 5, m), kGray);
  EXPECT_EQ(At(img, 5, 0), kSilver);  // erased with the face colour above the frame

  // The caption starts 8 pixels in; its background begins 2 pixels before it.
  int gapEnd = 6;
  while (gapEnd < W && At(img, gapEnd, m) != kGray) ++gapEnd;
  EXPECT_EQ(At(img, 6, m), kSilver);
  EXPECT_GT(gapEnd, 12);
  EXPECT_LT(gapEnd, W - 2);
  for (int x = gapEnd; x < W - 2; ++x) EXPECT_EQ(At(img, x, m), kGray) << x;

  // The caption itself: plain text in the caption rectangle.
  const TLuxCustomGroupBox::Layout layout = box.ComputeLayout(W, H);
  EXPECT_EQ(layout.strip.left, 8);
  const unsigned format = dt::kSingleLine | dt::kExpandTabs;
  const Rect captionRect = AlignedCaptionRect(agTopLeft, "Alarm", &box.CaptionFX(), layout.strip, format,
                                              box.CaptionFont().ToQFont());
  const QImage text = Render(W, H, [&](Canvas& c) {
    c.SetFont(box.CaptionFont().ToQFont());
    c.SetFontColor(clWindowText);
    Rect r = captionRect;
    c.DrawText("Alarm", r, format);
  });
  // Only pixels the plain render drew on are compared, so the silver background behind the caption
  // and the backdrop around the text never matter.
  for (int y = captionRect.top; y < captionRect.bottom; ++y)
    for (int x = captionRect.left; x < captionRect.right; ++x)
      if (At(text, x, y) != kBackdrop) {
        EXPECT_EQ(At(img, x, y), At(text, x, y)) << x << "," << y;
      }
}

TEST(GroupBoxPaint, BlankCaptionFramesTheWholeRect) {
  TLuxGroupBox box;
  // A caption of spaces counts as none: the frame runs along the top row without a gap.
  box.SetCaption("   ");
  const QImage img = Paint(box, 50, 30);
  EXPECT_EQ(At(img, 0, 0), kGray);
  EXPECT_EQ(At(img, 10, 0), kGray);
  EXPECT_EQ(At(img, 10, 1), kWhite);
}

TEST(GroupBoxPaint, CustomBevelDrawsOnlyLines) {
  TLuxGroupBox box;
  box.Bevel().SetMode(bmCustom);
  box.Bevel().SetStyleOuter(bvNormal);
  box.Bevel().SetBorderInnerWidth(1);
  box.Bevel().SetBorderColor(clRed);
  const QImage img = Paint(box, 40, 30);
  EXPECT_EQ(At(img, 0, 0), kBlack);
  EXPECT_EQ(At(img, 1, 1), kSilver);  // transparent bands: not filled
}

TEST(PanelPaint, CustomBorderOnTheFaceColour) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmCustom);
  panel.Bevel().SetBorderWidth(1);
  panel.Bevel().SetBorderColor(clRed);
  const QImage img = Paint(panel, 30, 20);
  EXPECT_EQ(At(img, 0, 0), Rgb(clRed));
  EXPECT_EQ(At(img, 29, 19), Rgb(clRed));
  EXPECT_EQ(At(img, 1, 1), kSilver);
}

TEST(PanelPaint, WindowsModeDrawsTheSunkenClientEdge) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmWindows);
  const QImage img = Paint(panel, 30, 20);
  // Gray then black on the top-left, white then silver on the bottom-right, and the inside keeps
  // the face colour.
  EXPECT_EQ(At(img, 0, 0), kGray);
  EXPECT_EQ(At(img, 1, 1), kBlack);
  EXPECT_EQ(At(img, 29, 19), kWhite);
  EXPECT_EQ(At(img, 28, 18), kSilver);
  EXPECT_EQ(At(img, 2, 2), kSilver);
}

TEST(PanelPaint, RaisedLoweredBevelBands) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmCustom);
  panel.Bevel().SetStyleOuter(bvRaised);
  panel.Bevel().SetStyleInner(bvLowered);
  const QImage img = Paint(panel, 30, 20);
  EXPECT_EQ(At(img, 0, 0), kWhite);
  EXPECT_EQ(At(img, 29, 19), kGray);
  EXPECT_EQ(At(img, 1, 1), kGray);
  EXPECT_EQ(At(img, 28, 18), kWhite);
  // Two one-pixel bands inset the client rect by 2 on every side.
  EXPECT_EQ(panel.ClientAlignRect(30, 20), (Rect{2, 2, 28, 18}));
}

// One pass of plain text: offset from the label's rect and colour.
struct Pass { int dx, dy; TColor color; };

// Fills the label's colour, then draws the caption once per pass with its rect shifted by (dx, dy)
// and narrowed on the right by rightCut; e.g. rightCut 1 and pass {1, 1} give the rect {1, 1, w, h
// + 1}.
QImage PlainPasses(const TLuxLabel& label, int w, int h, int rightCut, std::initializer_list<Pass> passes) {
  return Render(w, h, [&](Canvas& c) {
    c.FillRect({0, 0, w, h}, label.Color());
    c.SetFont(label.Font().ToQFont());
    const unsigned format = dt::kSingleLine | dt::kExpandTabs | dt::kWordBreak;
    for (const Pass& p : passes) {
      c.SetFontColor(p.color);
      Rect r{p.dx, p.dy, w - rightCut + p.dx, h + p.dy};
      c.DrawText("Quendra 42", r, format);
    }
  });
}

TEST(LabelPaint, CaptionEffectsMatchPlainTextAtTheirOffsets) {
  const int L = 1, S = 2, W = 100, H = 24;
  struct Case { TLuxThreeDStyle style; int rightCut; std::vector<Pass> passes; };
  const TColor light = clBtnHighlight, shadow = clBtnShadow, text = clWindowText;
  // rightCut is the total offset of the effects, L for light, S for shadow and L + S for both;
  // passes are listed in drawing order, each over the ones before.
  const Case cases[] = {
      {tdNone, 0, {{0, 0, text}}},
      {tdSunken, L, {{L, L, light}, {0, 0, text}}},
      {tdRaised, L, {{0, 0, light}, {L, L, text}}},
      {tdSunkenShadow, L + S, {{0, 0, shadow}, {L + S, L + S, light}, {S, S, text}}},
      {tdRaisedShadow, L + S, {{L + S, L + S, shadow}, {0, 0, light}, {L, L, text}}},
      {tdShadow, S, {{S, S, shadow}, {0, 0, text}}},
  };
  for (const Case& c : cases) {
    TLuxLabel label;
    label.SetAutoSize(false);
    label.SetTransparent(false);
    label.SetCaption("Quendra 42");
    label.FontFX().SetStyle(c.style);
    label.FontFX().SetLightDepth(L);
    label.FontFX().SetShadowDepth(S);
    const QImage painted = Paint(label, W, H);
    QImage expected;
    // An initializer_list cannot be built from a vector's length at run time, so each pass count
    // gets its own call.
    switch (c.passes.size()) {
      case 1: expected = PlainPasses(label, W, H, c.rightCut, {c.passes[0]}); break;
      case 2: expected = PlainPasses(label, W, H, c.rightCut, {c.passes[0], c.passes[1]}); break;
      default: expected = PlainPasses(label, W, H, c.rightCut, {c.passes[0], c.passes[1], c.passes[2]}); break;
    }
    EXPECT_TRUE(painted == expected) << "style " << c.style;
    // With no passes the render is the fill alone, so the caption must change something.
    EXPECT_FALSE(painted == PlainPasses(label, W, H, 0, {})) << "the caption must show";
  }
}

TEST(LabelPaint, DisabledSunkenInAutoModeKeepsItsStyleInGrayText) {
  TLuxLabel label;
  label.SetAutoSize(false);
  label.SetTransparent(false);
  label.SetCaption("Quendra 42");
  label.FontFX().SetStyle(tdSunken);
  label.SetEnabled(false);
  const QImage painted = Paint(label, 100, 24);
  // Disabled, the highlight pass stays and only the text pass turns gray.
  EXPECT_TRUE(painted == PlainPasses(label, 100, 24, 1, {{1, 1, clBtnHighlight}, {0, 0, clGrayText}}));
}

TEST(LabelPaint, TransparentLabelWithoutCaptionOrBevelPaintsNothing) {
  TLuxLabel label;
  const QImage img = Paint(label, 20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(At(img, x, y), kBackdrop);
}

TEST(LabelPaint, EdgeBevelledStatusSquare) {
  TLuxLabel label;
  label.SetAutoSize(false);
  label.SetTransparent(false);
  label.SetColor(clLime);
  label.Bevel().SetMode(bmEdge);
  label.Bevel().SetEdgeStyle(etRaisedInner);
  label.Bevel().SetBorderInnerWidth(1);
  label.Bevel().SetBorderColor(clHighlight);
  const QImage img = Paint(label, 16, 16);
  // Raised inner edge: white top-left and gray bottom-right, the label colour at (1, 1), the
  // border colour's band at (2, 2) and the label colour again inside.
  EXPECT_EQ(At(img, 0, 0), kWhite);
  EXPECT_EQ(At(img, 15, 15), kGray);
  EXPECT_EQ(At(img, 1, 1), Rgb(clLime));
  EXPECT_EQ(At(img, 2, 2), Rgb(clHighlight));
  EXPECT_EQ(At(img, 8, 8), Rgb(clLime));
  // The same colour for band and label: the band is not painted over the background.
  label.Bevel().SetBorderColor(clLime);
  EXPECT_EQ(At(Paint(label, 16, 16), 2, 2), Rgb(clLime));
}

TEST(LabelPaint, TwinkleHidesTheCaptionOrShowsItsColour) {
  TLuxLabel label;
  label.SetAutoSize(false);
  label.SetTransparent(false);
  label.SetCaption("Quendra 42");
  const QImage shown = Paint(label, 100, 24);
  label.SetTwinkle(true);
  // One tick hides the caption so only the fill shows; with a twinkle colour set, the hidden phase
  // draws the caption in that colour instead.
  label.TwinkleTick();
  EXPECT_FALSE(label.TwinkleShown());
  EXPECT_TRUE(Paint(label, 100, 24) == PlainPasses(label, 100, 24, 0, {}));
  label.SetTwinkleColor(clRed);
  EXPECT_TRUE(Paint(label, 100, 24) == PlainPasses(label, 100, 24, 0, {{0, 0, clRed}}));
  label.SetTwinkle(false);
  EXPECT_TRUE(Paint(label, 100, 24) == shown);
}

TEST(BevelStrips, BesideAMissingEdgeTakeTheControlsColour) {
  const int W = 30, H = 20;
  TLuxLabel label("label");
  label.SetAutoSize(false);
  label.SetTransparent(false);
  label.SetColor(clLime);
  TLuxSimplePanel panel("panel");
  panel.SetColor(clYellow);
  for (TLuxBevel* bevel : {&label.Bevel(), &panel.Bevel()}) {
    bevel->SetMode(bmEdge);
    bevel->SetBorderSides(fsBottom);
    // Only the bottom side is set; the strips along the missing top, left and right sides are
    // painted in the control's own colour.
    bevel->SetBorderColor(clHighlight);  // not the label's colour: its strips are painted
  }
  const struct { TLuxControl* control; TColor color; } cases[] = {{&label, clLime}, {&panel, clYellow}};
  for (const auto& c : cases) {
    const QImage img = Paint(*c.control, W, H);
    // Points on the top, left and right edges and one inside, checked for both the label and the
    // panel.
    for (auto [x, y] : {std::pair{0, 0}, {W / 2, 1}, {0, H / 2}, {1, H / 2}, {W - 1, H / 2}, {W - 2, 3}})
      EXPECT_EQ(At(img, x, y), Rgb(c.color)) << c.control->Name() << " " << x << "," << y;
    EXPECT_EQ(At(img, W / 2, H - 2), kGray);  // the etched bottom edge
  }
}

}  // namespace
