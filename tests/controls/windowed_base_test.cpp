// The windowed control base and the panels: user moving and sizing, hot and focus borders,
// transparency, the face dispatch and background sharing, pixel-checked on the classic look.
#include <gtest/gtest.h>

#include <map>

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

// Renders the control at w by h through the shared Render helper. The control's Paint receives the
// same size as the image.
QImage Paint(TLuxControl& control, int w, int h) {
  return Render(w, h, [&](Canvas& c) { control.Paint(c, w, h); });
}

class WindowedBase : public ::testing::Test {
 protected:
  // Holds the classic theme for each test, so that pixels can be checked against system colours.
  controls::testing::ClassicThemeScope classic_;
};

TEST_F(WindowedBase, SizingHitsFromTheGripSquareOrTheBorderAndNothingWhenLocked) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmCustom);
  panel.SetBounds(0, 0, 100, 60);
  panel.SetAllowSizing(true);
  // Each case sets the grip and the lock, then checks the hit code at a point of the 100 by 60
  // panel. With the grip on, (1, 1) gives 1 and only the grip square gives its own code, so (83,
  // 43), just outside that square, also gives 1. A locked panel gives 1 even at a corner.
  struct Case { bool grip; bool locked; Point p; int code; } cases[] = {
      {false, false, {1, 1}, 13},  {false, false, {50, 58}, 15}, {false, false, {98, 30}, 11},
      {false, false, {50, 30}, 1}, {true, false, {90, 50}, 17},  {true, false, {1, 1}, 1},
      {true, false, {83, 43}, 1},  {false, true, {1, 1}, 1},
  };
  for (const Case& c : cases) {
    panel.SetSizeGrip(c.grip);
    panel.SetControlLocked(c.locked);
    const Rect grip = panel.GripRect(100, 60);
    // The message also prints the grip square, for checking a point against it when a case fails.
    EXPECT_EQ(panel.UserHitTest(c.p, false, false).code, c.code)
        << c.p.x << "," << c.p.y << " grip " << c.grip << " square " << grip.left << "," << grip.top;
  }
}

TEST_F(WindowedBase, MovingStartsOnEmptyAreaOnlyWhenAskedAndFiresOnMoveOnce) {
  TLuxSimplePanel panel;
  panel.SetBounds(10, 10, 100, 60);
  panel.SetAllowMoving(true);
  int moves = 0;
  panel.OnMove = [&] { ++moves; };
  panel.SetMoveOnEmptyAreaOnly(true);
  // With either of the two flags passed as true, the point stays client and no move becomes
  // pending. Only with both false does it become a caption hit that also asks to bring the panel
  // to the front.
  EXPECT_EQ(panel.UserHitTest({50, 30}, true, false).code, TLuxCustomControl::kHitClient);
  EXPECT_FALSE(panel.MovePending());
  EXPECT_EQ(panel.UserHitTest({50, 30}, false, true).code, TLuxCustomControl::kHitClient);  // aligned
  const auto hit = panel.UserHitTest({50, 30}, false, false);
  EXPECT_EQ(hit.code, TLuxCustomControl::kHitCaption);
  EXPECT_TRUE(hit.bringToFront);
  // A change of size alone does not fire OnMove. After the caption hit, the first change of
  // position fires it, the second does not, and nothing remains pending.
  panel.SetBounds(10, 10, 120, 60);  // a size change is no move
  EXPECT_EQ(moves, 0);
  panel.SetBounds(20, 15, 120, 60);
  panel.SetBounds(30, 15, 120, 60);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(panel.MovePending());
}

TEST_F(WindowedBase, HotBorderShowsWhileHotOrFocusedAndHidesOtherwise) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmWindows);
  panel.Bevel().SetWindowEdgeByWindow(false);
  panel.SetHotBorder(true);
  const int w = 20, h = 12;
  // Idle: no edge is drawn, so the outer and inner rings show the face colour.
  QImage idle = Paint(panel, w, h);
  for (auto p : {QPoint(0, 0), QPoint(1, 1), QPoint(w - 1, h - 1), QPoint(w - 2, h - 2)})
    EXPECT_EQ(At(idle, p.x(), p.y()), Rgb(clBtnFace)) << p.x() << "," << p.y();

  panel.UserMouseEnter();
  QImage hot = Paint(panel, w, h);
  EXPECT_EQ(At(hot, 0, 0), Rgb(clBtnShadow));          // sunken outer edge
  EXPECT_EQ(At(hot, w - 1, h - 1), Rgb(clBtnHighlight));
  EXPECT_EQ(At(hot, 1, 1), Rgb(clWindowFrame));        // frame of (1, 1, W, H)
  EXPECT_EQ(At(hot, w - 2, h - 2), Rgb(clBtnFace));    // frame of (0, 0, W - 1, H - 1)

  panel.UserMouseLeave();
  EXPECT_EQ(Paint(panel, w, h), idle);
  panel.SetCtl3D(false);
  panel.UserMouseEnter();
  QImage flat = Paint(panel, w, h);
  // Without Ctl3D, the hot border is a flat frame in the frame colour on both outer corners.
  for (auto p : {QPoint(0, 0), QPoint(w - 1, h - 1)}) EXPECT_EQ(At(flat, p.x(), p.y()), Rgb(clWindowFrame));
  panel.UserMouseLeave();
  panel.UserFocusChanged(true);  // a focused panel shows its bevel
  EXPECT_NE(Paint(panel, w, h), idle);
}

TEST_F(WindowedBase, FocusEventsFireOnChangeOnly) {
  TLuxSimplePanel panel;
  int gained = 0, lost = 0;
  panel.OnFocusGained = [&] { ++gained; };
  panel.OnFocusLost = [&] { ++lost; };
  panel.UserFocusChanged(true);
  // A second gain while already focused fires nothing, so each event counts once.
  panel.UserFocusChanged(true);
  panel.UserFocusChanged(false);
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(lost, 1);
}

TEST_F(WindowedBase, TransparentModeOneLeavesTheParentsPaintingBeneath) {
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmCustom);
  panel.SetColor(clRed);
  EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), Rgb(clRed));
  panel.SetTransparent(true);
  // Transparency on its own still paints the colour here. Only mode 1 leaves the backdrop beneath
  // showing.
  EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), Rgb(clRed));  // a plain form shows nothing through
  panel.SetTransparentMode(1);
  EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), kBackdrop);
}

// A controller with one face: a colour for the hot state.
class HotColourController : public TLuxFaceController {
 public:
  void LinkControl(TLuxFaceClient* c) override { linked[c] = true; }
  void UnlinkControl(TLuxFaceClient* c) override { linked.erase(c); }
  // Returns the colour only for the face state at FaceStates()[4] with kind Color; the test shows
  // the hot panel then takes it. For any other state or kind it returns nullptr, and the panel
  // keeps its own colour.
  TLuxObject* FaceObject(const FaceState& state, FaceObjectKind kind) override {
    const bool hot = SameFaceState(state, FaceStates()[4].state);
    return hot && kind == FaceObjectKind::Color ? &colour : nullptr;
  }
  TLuxColorObject colour;
  std::map<TLuxFaceClient*, bool> linked;
};

TEST_F(WindowedBase, FaceControllerReplacesTheColourWhileHotAndIsUnlinkedOnDestruction) {
  HotColourController controller;
  controller.colour.SetColor(clLime);
  {
    TLuxSimplePanel panel;
    panel.Bevel().SetMode(bmCustom);
    panel.SetColor(clRed);
    panel.SetFaceController(&controller);
    EXPECT_EQ(controller.linked.size(), 1u);
    EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), Rgb(clRed));
    panel.UserMouseEnter();
    EXPECT_TRUE(panel.FaceHot());
    EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), Rgb(clLime));
    panel.SetBounds(0, 0, 20, 20);
    // A leave reported at a point still inside the 20 by 20 bounds keeps the face hot. Only a
    // point outside clears it.
    panel.UserMouseLeaveAt({5, 5});  // still over the content: the face stays hot
    EXPECT_TRUE(panel.FaceHot());
    panel.UserMouseLeaveAt({40, 5});
    EXPECT_FALSE(panel.FaceHot());
    EXPECT_EQ(At(Paint(panel, 20, 20), 10, 10), Rgb(clRed));
  }
  // The panel's destruction unlinks it from the controller, leaving the map empty.
  EXPECT_TRUE(controller.linked.empty());
}

TEST_F(WindowedBase, ChildShowsTheParentPanelsBackgroundBitmapAtItsPlace) {
  TLuxGroupBox parent;
  parent.SetBounds(0, 0, 60, 40);
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, 0xFFFF0000);
  picture.setPixel(1, 0, 0xFF0000FF);
  parent.SetBackgroundPicture(picture);
  ASSERT_FALSE(parent.BackgroundBitmap().isNull());

  TLuxSimplePanel child;
  child.Bevel().SetMode(bmCustom);
  child.SetParent(&parent);
  child.SetBounds(5, 5, 10, 10);
  child.SetColor(clLime);
  EXPECT_FALSE(child.IsTransparent());
  EXPECT_EQ(At(Paint(child, 10, 10), 0, 0), Rgb(clLime));
  child.SetTransparent(true);
  EXPECT_TRUE(child.IsTransparent());
  const QImage shown = Paint(child, 10, 10);
  // The child sits at x = 5 of the parent, and its pixel 0 shows parent column 5. On the 2-pixel
  // picture tiled across the parent, column 5 is odd and so takes the blue pixel, while column 6
  // takes the red one.
  EXPECT_EQ(At(shown, 0, 0), 0xFF0000FFu);  // background x 5: odd column of the tiled picture
  EXPECT_EQ(At(shown, 1, 0), 0xFFFF0000u);

  TLuxSimplePanel orphan;
  orphan.SetTransparent(true);
  // Without a parent there is no background to share, so SetTransparent(true) has no effect.
  EXPECT_FALSE(orphan.IsTransparent());
  EXPECT_EQ(orphan.BackgroundObject(), nullptr);
}

TEST_F(WindowedBase, ParentPanelKeepsItsBitmapOnlyWhenOpaqueWithAPicture) {
  TLuxGroupBox panel;
  panel.SetBounds(0, 0, 40, 30);
  EXPECT_TRUE(panel.BackgroundBitmap().isNull());
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  panel.SetBackgroundPicture(picture);
  // The bitmap is built at the panel's size, 40 by 30, not at the picture's 4 by 4.
  EXPECT_EQ(panel.BackgroundBitmap().size(), QSize(40, 30));
  panel.SetBounds(0, 0, 0, 0);  // nothing to build over: no bitmap, no failure
  EXPECT_TRUE(panel.BackgroundBitmap().isNull());
  panel.SetBounds(0, 0, 40, 30);
  panel.SetTransparent(true);
  // A transparent panel holds no bitmap and repaints on any change instead.
  EXPECT_TRUE(panel.BackgroundBitmap().isNull());
  EXPECT_TRUE(panel.RepaintOnChange());
}

TEST_F(WindowedBase, ClassicSizeGripIsThreeRidgesOfTwoShadowLinesAndALightOne) {
  const QImage grip = Render(16, 16, [](Canvas& c) { DrawClassicSizeGrip(c, {0, 0, 16, 16}); });
  // Along the bottom row, from the corner leftwards: the distance to the corner diagonal.
  const TColor expected[] = {clBtnFace, clBtnShadow, clBtnShadow, clBtnHighlight, clBtnFace, clBtnShadow,
                             clBtnShadow, clBtnHighlight, clBtnFace, clBtnShadow, clBtnShadow, clBtnHighlight,
                             clBtnFace, clBtnFace};
  for (int d = 0; d < 14; ++d) {
    EXPECT_EQ(At(grip, 15 - d, 15), Rgb(expected[d])) << d;
    EXPECT_EQ(At(grip, 15, 15 - d), Rgb(expected[d])) << d;
  }
  // (13, 14) is at distance 3 from the corner, the same as (12, 15), and takes the same highlight,
  // so each ridge runs diagonally.
  EXPECT_EQ(At(grip, 13, 14), Rgb(clBtnHighlight));  // a diagonal, not a row
  EXPECT_EQ(At(grip, 0, 0), Rgb(clBtnFace));
}

}  // namespace
