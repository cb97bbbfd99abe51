// The themed look goes through the application's style; the classic look never does.
#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/group_box.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::Render;

namespace {

class ThemedLook : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentTheme(std::make_unique<StyleTheme>()); }
  void TearDown() override { SetCurrentTheme(std::make_unique<ClassicTheme>()); }
};

TEST_F(ThemedLook, ButtonWithoutCtlXPStaysClassic) {
  TLuxButton themed, classic;
  classic.SetCtlXP(false);
  EXPECT_TRUE(themed.UseThemedLook());
  EXPECT_FALSE(classic.UseThemedLook());
  for (TLuxButton* b : {&themed, &classic}) {
    b->SetColor(clBtnFace);
    b->SetUseCaption(false);
  }
  const QImage classicImg = Render(40, 20, [&](Canvas& c) { classic.Paint(c, 40, 20); });
  // Classic: the highlight line of the raised edge, in the desktop's own light colour.
  EXPECT_EQ(At(classicImg, 0, 0), ToQColor(clBtnHighlight).rgb());
  Render(40, 20, [&](Canvas& c) { themed.Paint(c, 40, 20); });  // drawn by the style, no crash
}

TEST_F(ThemedLook, GroupBoxDrawsThroughTheStyleInBothStates) {
  TLuxGroupBox box;
  box.SetCaption("Inputs");
  EXPECT_TRUE(box.UseThemedLook());
  const QImage enabled = Render(120, 60, [&](Canvas& c) { box.Paint(c, 120, 60); });
  box.SetEnabled(false);
  const QImage disabled = Render(120, 60, [&](Canvas& c) { box.Paint(c, 120, 60); });
  EXPECT_NE(At(enabled, 60, 40), controls::testing::kBackdrop);
  EXPECT_FALSE(enabled == disabled) << "the disabled caption takes the theme's disabled colour";
  box.SetCtlXP(false);
  EXPECT_FALSE(box.UseThemedLook());
  ThemeManager::Instance().SetThemesEnabled(false);
  box.SetCtlXP(true);
  EXPECT_FALSE(box.UseThemedLook());
  ThemeManager::Instance().SetThemesEnabled(true);
  EXPECT_TRUE(box.UseThemedLook());
}

TEST_F(ThemedLook, ThemesCannotBeSwitchedOnWithoutAThemedProvider) {
  ThemeManager::Instance().SetThemesEnabled(false);
  SetCurrentTheme(std::make_unique<ClassicTheme>());
  ThemeManager::Instance().SetThemesEnabled(true);
  EXPECT_FALSE(ThemeManager::Instance().ThemesEnabled());
  SetCurrentTheme(std::make_unique<StyleTheme>());
  ThemeManager::Instance().SetThemesEnabled(true);
  EXPECT_TRUE(ThemeManager::Instance().ThemesEnabled());
}

}  // namespace
