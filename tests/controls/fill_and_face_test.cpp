#include <gtest/gtest.h>

#include "controls/face_states.h"
#include "controls/fill_objects.h"

using namespace controls;

namespace {

TEST(FillObjects, NewFillIsDisabledAndPlacementOnlyMattersForUntiledBitmaps) {
  TLuxFillObject fill;
  EXPECT_EQ(fill.Style(), sfNone);
  int changes = 0;
  fill.OnChange = [&](void*) { ++changes; };
  fill.SetStyle(sfBrush);
  fill.SetOffsetX(5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(fill.OffsetX(), 5);
  fill.SetStyle(sfBitmap);
  fill.SetTileMode(tmNone);
  fill.SetOffsetY(3);
  EXPECT_EQ(changes, 4);
}

TEST(FillObjects, SummariesAndDefaultStrength) {
  TLuxAlphaObject alpha;
  EXPECT_FALSE(alpha.StrengthStored());
  EXPECT_EQ(alpha.SummaryText(), "{Disabled}");
  alpha.FillObject().SetStyle(sfGradient);
  EXPECT_EQ(alpha.SummaryText(), "{Enabled (grad), strength: 0.600}");
  alpha.SetStrength(0.25);
  EXPECT_TRUE(alpha.StrengthStored());

  TLuxBitmapEffectObject fx;
  int changes = 0;
  fx.OnChange = [&](void*) { ++changes; };
  EXPECT_EQ(fx.SummaryText(), "{Disabled}");
  fx.SetGrayScale(true);
  EXPECT_EQ(fx.SummaryText(), "{GS}");
  EXPECT_EQ(changes, 1);
  fx.SetBrightness(3);
  fx.AlphaBlend().FillObject().SetStyle(sfBrush);
  EXPECT_EQ(fx.SummaryText(), "{alpha,GS,B}");
  EXPECT_FALSE(EffectsActive());
}

TEST(FaceStates, MatchingOrder) {
  struct Case { bool disabled, wrong, focused, readOnly, hot, down, modified; const char* name; };
  const Case cases[] = {
      {true, false, true, false, true, false, false, "Disabled"},
      {false, true, true, false, false, false, false, "Error"},
      {false, false, true, false, true, false, false, "Focused"},
      {false, false, false, false, true, true, false, "Hot"},
      {false, false, false, false, false, true, false, "Pressed"},
      {false, false, false, true, true, false, false, "ReadOnly"},
      {false, false, false, false, false, false, true, "Modified"},
      {false, false, false, false, false, false, false, "Normal"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchFaceState(c.disabled, c.wrong, c.focused, c.readOnly, c.hot, c.down, c.modified).name, c.name);
}

TEST(FaceStates, ColourAndControlSettings) {
  TLuxColorObject color;
  EXPECT_EQ(color.Color(), clBtnFace);
  TLuxCtlSettings settings;
  EXPECT_EQ(settings.SummaryText(), "Transp.: False, CtlXP: True");
}

}  // namespace
