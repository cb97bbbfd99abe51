/*
 * Tests the face objects that controls share: fill, alpha and bitmap-effect objects, brushes,
 * colour and control-setting objects, the registered face states with their first-match lookup,
 * and the registry that creates objects by class name. Most checks count OnChange calls to show
 * which setters fire, which are silent when a value does not change, and which are silent while
 * the setting has no effect.
 */
#include <gtest/gtest.h>

#include "controls/bevel.h"
#include "controls/class_registry.h"
#include "controls/face_states.h"
#include "controls/fill_objects.h"
#include "controls/lux_errors.h"
#include "controls/lux_font.h"

using namespace controls;

namespace {

// With sfBrush, the offset change is stored without firing. With sfBitmap and tmNone, the style,
// the tile mode and the offset each fire once, taking the count from 1 to 4.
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

// Alpha strength starts at 0.6 and counts as not stored until it is changed. The summary shows the
// fill kind and the strength to three decimals once the fill is enabled.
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
  // alpha is listed because the alpha blend's fill is enabled, GS for grey scale, and B for the
  // brightness set to 3.
  EXPECT_EQ(fx.SummaryText(), "{alpha,GS,B}");
  EXPECT_FALSE(EffectsActive());
}

QImage Solid(int w, int h, QRgb color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// The count of 5 comes from the bitmap, the list bitmap, the brush colour, the brush style and the
// brush bitmap. Setting an equal bitmap the second time and the same brush style again fire
// nothing.
TEST(FillObjects, BitmapsAndBrushAreOwnedSettingsThatFireAndCopy) {
  TLuxFillObject fill;
  int changes = 0;
  fill.OnChange = [&](void*) { ++changes; };
  const QImage red = Solid(4, 4, 0xFFFF0000);
  fill.SetBitmap(red);
  fill.SetBitmap(red);  // equal: silent
  fill.SetListBitmap(Solid(2, 2, 0xFF00FF00));
  fill.Brush().SetColor(clNavy);
  fill.Brush().SetStyle(bsDiagCross);
  fill.Brush().SetBitmap(Solid(8, 8, 0xFF0000FF));
  fill.Brush().SetStyle(bsDiagCross);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(TLuxBrush().Color(), clWhite);
  EXPECT_EQ(TLuxBrush().Style(), bsSolid);

  TLuxFillObject copy;
  int copyChanges = 0;
  copy.OnChange = [&](void*) { ++copyChanges; };
  // Assign fires the target's OnChange once for the whole copy, not once per setting.
  copy.Assign(fill);
  EXPECT_EQ(copyChanges, 1);
  EXPECT_EQ(copy.Bitmap(), red);
  EXPECT_EQ(copy.ListBitmap(), fill.ListBitmap());
  EXPECT_EQ(copy.Brush().Color(), clNavy);
  EXPECT_EQ(copy.Brush().Style(), bsDiagCross);
  EXPECT_EQ(copy.Brush().Bitmap(), fill.Brush().Bitmap());
  EXPECT_EQ(copy.Style(), sfNone);
}

TEST(FillObjects, AlphaPictureFollowsItsImageList) {
  auto list = std::make_unique<TLuxBitmapList>();
  list->Add()->SetBitmap(Solid(3, 3, 0xFFFF0000));
  list->Add()->SetBitmap(Solid(5, 2, 0xFF0000FF));
  TLuxAlphaObject alpha;
  int changes = 0;
  alpha.OnChange = [&](void*) { ++changes; };
  // Setting the list fires once and loads the picture at the current list index 0, the 3 x 3 item.
  alpha.SetImageList(list.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(alpha.FillObject().ListBitmap().size(), QSize(3, 3));
  struct Case { int listIndex; QSize size; };
  // Index 7 is past the two items, so the picture becomes empty. Index -1 is ignored, so the index
  // stays 7 and the picture stays empty. Index 0 brings back the 3 x 3 item.
  for (const Case& c : {Case{1, {5, 2}}, Case{7, {0, 0}}, Case{-1, {0, 0}}, Case{0, {3, 3}}}) {
    alpha.SetListIndex(c.listIndex);
    EXPECT_EQ(alpha.FillObject().ListBitmap().size(), c.size) << c.listIndex;
  }
  EXPECT_EQ(alpha.ListIndex(), 0);  // -1 was ignored
  changes = 0;
  list->Item(0)->SetBitmap(Solid(6, 6, 0xFF00FF00));  // a change of the list takes the picture again
  EXPECT_EQ(alpha.FillObject().ListBitmap().size(), QSize(6, 6));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(alpha.InternalImageList(), "");  // a list of no name is not stored

  TLuxAlphaObject copy;
  copy.SetFlag(true);
  copy.SetStrength(0.9);
  copy.SetImageIndex(4);
  alpha.SetFlag(false);
  // Assign takes the image list, flag, strength, image index and picture from the source,
  // replacing each value the target had set.
  copy.Assign(alpha);
  EXPECT_EQ(copy.ImageList(), list.get());
  EXPECT_FALSE(copy.Flag());
  EXPECT_DOUBLE_EQ(copy.Strength(), 0.6);
  EXPECT_EQ(copy.ImageIndex(), 0);
  EXPECT_EQ(copy.FillObject().ListBitmap().size(), QSize(6, 6));

  list.reset();  // a freed list leaves both without a list and without a crash
  EXPECT_EQ(alpha.ImageList(), nullptr);
  EXPECT_EQ(copy.ImageList(), nullptr);
  alpha.UpdatePicture();
  EXPECT_TRUE(alpha.FillObject().ListBitmap().isNull());
}

// The name "LuxIML30" binds the default container's image list and is kept as the stored name.
// "LuxBML30" is kept as the name too. An unknown name clears both the list and the name.
TEST(FillObjects, AlphaImageListIsStoredAsTheDefaultListsReference) {
  TLuxAlphaObject alpha;
  alpha.ReadInternalImageList("LuxIML30");
  EXPECT_EQ(alpha.ImageList(), &DefaultContainer().Images());
  EXPECT_EQ(alpha.InternalImageList(), "LuxIML30");
  alpha.ReadInternalImageList("LuxBML30");
  EXPECT_EQ(alpha.InternalImageList(), "LuxBML30");
  alpha.ReadInternalImageList("Other");
  EXPECT_EQ(alpha.ImageList(), nullptr);
  EXPECT_EQ(alpha.InternalImageList(), "");
}

// Each case sets several flags at once; the expected name shows which state wins. Disabled beats
// focus and hot, error beats focus, focused beats hot, hot beats pressed, and read-only beats hot.
// All flags off gives Normal.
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
  struct Named { TColor color; const char* text; };
  // Known colours print by name; any other value prints as "$" and eight hex digits.
  for (const Named& n : {Named{clBtnFace, "clBtnFace"}, Named{clLime, "clLime"}, Named{cl3DDkShadow, "cl3DDkShadow"},
                         Named{clNone, "clNone"}, Named{0x00123456, "$00123456"}, Named{0xFF0000FF, "$FF0000FF"}}) {
    color.SetColor(n.color);
    EXPECT_EQ(color.SummaryText(), n.text);
  }
  TLuxCtlSettings settings;
  EXPECT_EQ(settings.SummaryText(), "Transp.: False, CtlXP: True");
  int changes = 0;
  settings.OnChange = [&](void*) { ++changes; };
  // Setting 0 is Transparent and fires when turned on. Settings 1 and 2 already hold the values
  // given, so the count stays at 1.
  settings.SetSetting(0, true);
  settings.SetSetting(1, true);  // already so: silent
  settings.SetSetting(2, false);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(settings.Setting(0));
  EXPECT_TRUE(settings.Transparent());
  EXPECT_FALSE(settings.Setting(7));
  EXPECT_EQ(settings.SummaryText(), "Transp.: True, CtlXP: True");
}

TEST(FaceStates, RegistryHoldsTheStandardStatesAndTakesMore) {
  const char* const names[] = {"Disabled", "Error", "Focused", "ReadOnly", "Hot", "Pressed", "Modified", "Normal"};
  ASSERT_GE(FaceStateCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(FaceStateAt(i).name, names[i]);
  EXPECT_TRUE(SameFaceState(FaceStateAt(4).state, FaceState{2, 1, 0, 0, 2, 2, 2}));
  // The reference is taken before registering, to check that adding a state does not move earlier
  // entries.
  const NamedFaceState& hot = FaceStateAt(4);
  const int before = FaceStateCount();
  FaceState custom{1, 1, 0, 0, 0, 0, 2};
  RegisterFaceState(custom, "FocusedHot");
  custom.down = 1;  // the registry keeps its own copy
  ASSERT_EQ(FaceStateCount(), before + 1);
  EXPECT_EQ(FaceStateAt(before).name, "FocusedHot");
  EXPECT_EQ(FaceStateAt(before).state.down, 0);
  EXPECT_EQ(hot.name, "Hot");  // earlier entries stay where they were
  // Registered after "Focused", it never wins over it.
  EXPECT_EQ(MatchFaceState(false, false, true, false, true, false, false).name, "Focused");
  // Both -1 and the count itself are out of range and throw EListError.
  for (int bad : {-1, FaceStateCount()}) EXPECT_THROW(FaceStateAt(bad), EListError) << bad;
}

// Names are looked up without regard to case, and "TFont" creates a TLuxFont. Registering a name
// that is already present, or an empty name, returns false and keeps the existing factory. A new
// name returns true.
TEST(ClassRegistry, FaceObjectClassesAreCreatedByName) {
  for (const char* name : {"TLuxBevel", "TLux3DCaption", "TLuxFxCaption", "TLuxFillObject", "TFont",
                           "TLuxBitmapEffectObject", "TLuxColorObject", "TLuxCtlSettings"})
    EXPECT_NE(CreateLuxObject(name), nullptr) << name;
  EXPECT_NE(dynamic_cast<TLuxFont*>(CreateLuxObject("tfont").get()), nullptr);
  EXPECT_NE(dynamic_cast<TLuxFxCaption*>(CreateLuxObject("TLuxFxCaption").get()), nullptr);
  auto fill = CreateLuxObject("TLuxFillObject");
  EXPECT_EQ(static_cast<TLuxFillObject*>(fill.get())->Style(), sfNone);
  EXPECT_EQ(CreateLuxObject("TLuxButton"), nullptr);
  EXPECT_FALSE(RegisterLuxClass("TLuxBevel", [] { return std::make_unique<TLuxColorObject>(); }));
  EXPECT_NE(dynamic_cast<TLuxBevel*>(CreateLuxObject("TLuxBevel").get()), nullptr);
  EXPECT_FALSE(RegisterLuxClass("", [] { return std::make_unique<TLuxColorObject>(); }));
  EXPECT_TRUE(RegisterLuxClass("TLuxGradient", [] { return std::make_unique<TLuxGradient>(); }));
  EXPECT_TRUE(LuxClassRegistered("tluxgradient"));
}

}  // namespace
