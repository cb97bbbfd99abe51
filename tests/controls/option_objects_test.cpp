/*
 * Checks option objects built on TLuxObject, change links and bevel geometry. Setters fire
 * OnChange only when a value actually changes. BeginUpdate and EndUpdate decide whether changes
 * made in between are reported, and Assign reports a copy as a single change. A controller
 * forwards Change to its links unless it is locked or loading, and the links stay consistent
 * whichever side is destroyed first.
 */
#include <gtest/gtest.h>

#include "controls/bevel.h"
#include "controls/caption_options.h"
#include "controls/lux_object.h"

using namespace controls;

namespace {

// Overwrites the watched object's OnChange, so each object can have only one counter. The lambda
// captures this, so the counter has to stay alive while the object may still fire.
struct ChangeCounter {
  int count = 0;
  void Watch(TLuxObject& o) {
    o.OnChange = [this](void*) { ++count; };
  }
};

// tdNone matches the caption's current style, so setting it fires nothing.
TEST(OptionObjects, EqualValueIsSilentAndEndUpdateIsNoCounter) {
  TLux3DCaption caption;
  ChangeCounter changes;
  changes.Watch(caption);
  caption.SetStyle(tdNone);
  EXPECT_EQ(changes.count, 0);
  caption.SetStyle(tdRaised);
  EXPECT_EQ(changes.count, 1);

  // BeginUpdate is called twice, yet a single EndUpdate unlocks the caption, so the calls are not
  // counted. The false argument also drops the change that SetLightDepth made.
  caption.BeginUpdate();
  caption.BeginUpdate();
  caption.SetLightDepth(3);
  caption.EndUpdate(false);
  EXPECT_FALSE(caption.Locked());
  EXPECT_EQ(changes.count, 1);
  // EndUpdate(true) reports the two changes made while locked as one OnChange.
  caption.BeginUpdate();
  caption.SetShadowDepth(4);
  caption.SetTracing(2);
  caption.EndUpdate(true);
  EXPECT_EQ(changes.count, 2);
}

// Copying style, angle and orientation produces exactly one notification.
TEST(OptionObjects, AssignFiresOneChange) {
  TLuxFxCaption source, target;
  source.SetStyle(tdShadow);
  source.SetAngle(90);
  source.SetOrientation(toBottomRight);
  ChangeCounter changes;
  changes.Watch(target);
  target.Assign(source);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(target.Style(), tdShadow);
  EXPECT_EQ(target.Angle(), 90);
  EXPECT_EQ(target.Orientation(), toBottomRight);
}

// 360 is stored as 0 and still counts as a change. A following SetAngle(0) matches the stored
// value and fires nothing. SetPos stores both coordinates without firing OnChange.
TEST(OptionObjects, AngleAndPosRules) {
  TLuxFxCaption fx;
  ChangeCounter changes;
  changes.Watch(fx);
  fx.SetAngle(360);
  EXPECT_EQ(fx.Angle(), 0);
  EXPECT_EQ(changes.count, 1);
  fx.SetAngle(0);
  EXPECT_EQ(changes.count, 1);
  fx.SetPos(5, 7);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(fx.PosX(), 5);
  EXPECT_EQ(fx.PosY(), 7);
}

// A style and an angle each add a part to the summary, and the angle part begins with a blank when
// no style is shown. tdPColorRaised with angle 0 contributes nothing, which gives "{}".
TEST(OptionObjects, SummaryTexts) {
  TLuxFxCaption fx;
  EXPECT_EQ(fx.SummaryText(), "{Disabled}");
  fx.SetAngle(90);
  EXPECT_EQ(fx.SummaryText(), "{ rot: 90\xC2\xB0}");
  fx.SetStyle(tdSunken);
  EXPECT_EQ(fx.SummaryText(), "{sunken, rot: 90\xC2\xB0}");
  fx.SetStyle(tdPColorRaised);
  fx.SetAngle(0);
  EXPECT_EQ(fx.SummaryText(), "{}");
}

// The defaults are centred alignment and spacing 2. Assign copies arrow, arrow size and spacing
// with a single change.
TEST(OptionObjects, ButtonLayoutDefaultsAndAssign) {
  TLuxButtonLayout a, b;
  EXPECT_EQ(a.Alignment(), agCenter);
  EXPECT_EQ(a.Spacing(), 2);
  a.SetArrow(true);
  a.SetArrowSize(5);
  a.SetSpacing(4);
  ChangeCounter changes;
  changes.Watch(b);
  b.Assign(a);
  EXPECT_EQ(changes.count, 1);
  EXPECT_TRUE(b.Arrow());
  EXPECT_EQ(b.ArrowSize(), 5);
  EXPECT_EQ(b.Spacing(), 4);
}

// AddLink(nullptr) is ignored, as the link count of 1 shows later, and adding a link sets its
// Sender. While the controller is locked or loading, its links are not notified.
TEST(ChangeLinks, ControllerNotifiesLinksUnlessLockedOrLoading) {
  TLuxBaseController controller;
  int own = 0, linked = 0;
  controller.OnChange = [&](void*) { ++own; };
  TLuxChangeLink link;
  link.OnChange = [&](void* sender) {
    EXPECT_EQ(sender, &controller);
    ++linked;
  };
  controller.AddLink(&link);
  controller.AddLink(nullptr);
  EXPECT_EQ(link.Sender, &controller);
  controller.Change();
  EXPECT_EQ(own, 1);
  EXPECT_EQ(linked, 1);
  controller.BeginUpdate();
  controller.Change();
  controller.EndUpdate(false);
  controller.Loading = true;
  controller.Change();
  controller.Loading = false;
  EXPECT_EQ(linked, 1);

  // Removing an unregistered link does nothing. Removing a registered link clears its Sender.
  TLuxChangeLink stranger;
  controller.RemoveLink(&stranger);
  EXPECT_EQ(controller.Links().size(), 1u);
  controller.RemoveLink(&link);
  EXPECT_EQ(link.Sender, nullptr);
  EXPECT_TRUE(controller.Links().empty());
}

// A link that is destroyed first unregisters itself. A controller that is destroyed first clears
// the Sender of every link still registered with it.
TEST(ChangeLinks, LinkAndControllerMayDieInEitherOrder) {
  auto link = std::make_unique<TLuxChangeLink>();
  {
    TLuxBaseController controller;
    controller.AddLink(link.get());
    auto second = std::make_unique<TLuxChangeLink>();
    controller.AddLink(second.get());
    second.reset();  // unregisters itself
    EXPECT_EQ(controller.Links().size(), 1u);
  }
  EXPECT_EQ(link->Sender, nullptr);
}

// Extent depends on the bevel mode. The default is 0. Edge mode with inner width 1 gives 3, and 1
// once no sides are drawn. Windows mode gives 3, and 0 when the window draws its own edge.
// Standard mode with lsSingle gives 2.
TEST(Bevel, ExtentsByMode) {
  TLuxBevel bevel;
  EXPECT_EQ(bevel.Extent(), 0);
  bevel.SetMode(bmEdge);
  bevel.SetBorderInnerWidth(1);
  EXPECT_EQ(bevel.Extent(), 3);
  bevel.SetBorderSides(0);
  EXPECT_EQ(bevel.Extent(), 1);
  bevel.SetMode(bmWindows);
  EXPECT_EQ(bevel.Extent(), 3);
  bevel.SetWindowEdgeByWindow(true);
  EXPECT_EQ(bevel.Extent(), 0);
  bevel.SetMode(bmStandard);
  bevel.SetStandardStyle(lsSingle);
  EXPECT_EQ(bevel.Extent(), 2);
  bevel.SetMode(bmCustom);
  bevel.SetBorderInnerWidth(0);
  bevel.SetStyleOuter(bvFrameRaised);
  bevel.SetWidthOuter(2);
  bevel.SetStyleInner(bvLowered);
  bevel.SetBorderWidth(1);
  EXPECT_EQ(bevel.Extent(), 1 + 3 + 1);
}

// Setting the inner style to bvShadow also sets the outer style to bvShadow. Changing the inner
// style away from bvShadow resets the outer style to bvNone.
TEST(Bevel, ShadowStyleCouplesBothBands) {
  TLuxBevel bevel;
  bevel.SetStyleInner(bvShadow);
  EXPECT_EQ(bevel.StyleOuter(), bvShadow);
  bevel.SetStyleInner(bvLowered);
  EXPECT_EQ(bevel.StyleOuter(), bvNone);
  EXPECT_EQ(bevel.StyleInner(), bvLowered);
}

// Outside standard mode, SetStandardStyle is silent. SetMode and the style set afterwards in
// standard mode each fire once, giving 2.
TEST(Bevel, StandardStyleIsSilentOutsideStandardMode) {
  TLuxBevel bevel;
  ChangeCounter changes;
  changes.Watch(bevel);
  bevel.SetStandardStyle(lsRaised);
  EXPECT_EQ(changes.count, 0);
  bevel.SetMode(bmStandard);
  bevel.SetStandardStyle(lsLowered);
  EXPECT_EQ(changes.count, 2);
}

// An outer shadow insets the rectangle by the inner width, 2, at the top left, and by inner plus
// outer width, 2 + 3 = 5, at the bottom right: 50 - 5 = 45 and 40 - 5 = 35. FarExtent is that same
// 5.
TEST(Bevel, ShadowInnerRectIsAsymmetric) {
  TLuxBevel bevel;
  bevel.SetStyleOuter(bvShadow);
  bevel.SetWidthInner(2);
  bevel.SetWidthOuter(3);
  const Rect inner = bevel.BevelInnerRect({0, 0, 50, 40});
  EXPECT_EQ(inner, (Rect{2, 2, 45, 35}));
  EXPECT_EQ(bevel.FarExtent(), 5);
}

}  // namespace
