// The forms use the controls without any widget: captions, hints, colours and events.
#include <gtest/gtest.h>

#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/panels.h"

using namespace controls;

namespace {

TEST(HeadlessControls, GroupBoxCaptionHintAndDefaults) {
  TLuxGroupBox box("LuxGroupBox21");
  int changes = 0;
  // Each setter that changes something notifies the subscriber once, so caption and hint give two.
  box.Subscribe([&] { ++changes; });
  box.SetCaption("Phone");
  box.SetHint("Numbers dialled");
  EXPECT_EQ(box.Caption(), "Phone");
  EXPECT_EQ(box.Hint(), "Numbers dialled");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.Bevel().Mode(), bmWindows);
  EXPECT_FALSE(box.Bevel().WindowEdgeByWindow());
  EXPECT_EQ(box.Bevel().Extent(), 2);
  EXPECT_EQ(box.CaptionOffset(), 8);
  EXPECT_EQ(box.Width(), 185);
  EXPECT_EQ(box.Height(), 105);
  EXPECT_TRUE(box.CaptionParentFont());
}

TEST(HeadlessControls, SettingTheCaptionFontStopsFollowingTheParent) {
  TLuxGroupBox box;
  TLuxFont parent;
  parent.SetSize(12);
  // While the caption font follows the parent it takes the parent's size; changing it directly
  // stops following, so a later parent size of 20 is ignored.
  box.ParentFontChanged(&parent);
  EXPECT_EQ(box.CaptionFont().Size(), 12);
  EXPECT_TRUE(box.CaptionParentFont());
  box.CaptionFont().SetBold(true);
  EXPECT_FALSE(box.CaptionParentFont());
  parent.SetSize(20);
  box.ParentFontChanged(&parent);
  EXPECT_EQ(box.CaptionFont().Size(), 12);
}

TEST(HeadlessControls, GroupBoxCaptionAngleFollowsItsSide) {
  TLuxGroupBox box;
  const std::pair<TLuxGroupCaptionAlign, int> cases[] = {
      {gcaTopCenter, 0}, {gcaLeftCenter, 90}, {gcaBottomRight, 0}, {gcaRightTop, 270}};
  for (auto [align, angle] : cases) {
    box.SetAlignment(align);
    EXPECT_EQ(box.CaptionFX().Angle(), angle) << align;
  }
  // Setting the 3D style keeps the angle from the last alignment, 270 for gcaRightTop.
  box.CaptionFont3D().SetStyle(tdRaised);
  EXPECT_EQ(box.CaptionFX().Style(), tdRaised);
  EXPECT_EQ(box.CaptionFX().Angle(), 270);
}

TEST(HeadlessControls, ChildrenAlignBelowTheCaptionInsideTheEdge) {
  TLuxGroupBox box;
  const int h = box.CaptionHeight();
  // Children sit inside the 2-pixel edge and below the caption; with the caption on the right, the
  // right side loses the caption height instead.
  EXPECT_EQ(box.ClientAlignRect(185, 105), (Rect{2, h + 2, 183, 103}));
  box.SetAlignment(gcaRightCenter);
  EXPECT_EQ(box.ClientAlignRect(185, 105), (Rect{2, 2, 185 - h - 2, 103}));
}

TEST(HeadlessControls, LabelColourCaptionAndDoubleClick) {
  TLuxLabel label("LuxLabel1");
  EXPECT_EQ(label.Color(), clWindow);
  EXPECT_TRUE(label.Transparent());
  int clicks = 0, doubles = 0;
  label.OnClick = [&] { ++clicks; };
  label.OnDblClick = [&] {
    ++doubles;
    // The handler toggles the colour, so one double click turns clWindow into clLime; a disabled
    // label then ignores double clicks.
    label.SetColor(label.Color() == clLime ? clRed : clLime);
  };
  label.SetCaption("0123");
  label.SetHint("Service call");
  label.UserClick();
  label.UserDblClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(label.Color(), clLime);
  EXPECT_EQ(label.Caption(), "0123");
  EXPECT_EQ(label.Hint(), "Service call");
  label.SetEnabled(false);
  label.UserDblClick();
  EXPECT_EQ(doubles, 1);
}

TEST(HeadlessControls, AutoSizedLabelTakesItsCaptionsSize) {
  TLuxLabel label;
  label.SetCaption("Wide caption text");
  const int wide = label.Width();
  label.SetCaption("W");
  EXPECT_LT(label.Width(), wide);
  EXPECT_GT(label.Width(), 0);
  label.SetAutoSize(false);
  // With auto size off, the width from SetBounds is kept whatever the caption.
  label.SetBounds(0, 0, 200, 20);
  label.SetCaption("Wide caption text again");
  EXPECT_EQ(label.Width(), 200);
}

TEST(HeadlessControls, NoRepaintWhileAnUpdateIsOpen) {
  TLuxLabel label;
  label.SetAutoSize(false);
  int changes = 0;
  label.Subscribe([&] { ++changes; });
  // Changes made inside an open update notify nobody; closing it with true sends a single
  // notification.
  label.BeginControlUpdate();
  label.Bevel().SetMode(bmEdge);
  label.FontFX().SetStyle(tdShadow);
  EXPECT_EQ(changes, 0);
  label.EndControlUpdate(true);
  EXPECT_EQ(changes, 1);
  label.EndControlUpdate(true);  // never below zero
  EXPECT_EQ(label.UpdateCount(), 0);
}

TEST(HeadlessControls, SimplePanelAlignsInsideItsBorder) {
  TLuxSimplePanel panel("LuxSimplePanel1");
  EXPECT_EQ(panel.Color(), clBtnFace);
  EXPECT_EQ(panel.Bevel().Extent(), 0);  // Windows mode, edge drawn by the window
  panel.Bevel().SetMode(bmCustom);
  // A custom one-pixel border insets the rect by 1 on each side.
  panel.Bevel().SetBorderWidth(1);
  EXPECT_EQ(panel.ClientAlignRect(232, 55), (Rect{1, 1, 231, 54}));
  // The size grip takes 16 pixels off the bottom, so 54 becomes 38.
  panel.SetSizeGrip(true);
  EXPECT_EQ(panel.ClientAlignRect(232, 55), (Rect{1, 1, 231, 38}));
}

}  // namespace
