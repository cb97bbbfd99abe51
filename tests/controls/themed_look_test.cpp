// The themed look goes through the application's style; the classic look never does.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include "controls/button.h"
#include "controls/group_box.h"
#include "controls/lux_widgets.h"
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

// A theme that paints every part it is asked for in one colour and notes what it was asked.
struct PartRequest {
  ThemeClass cls;
  int part;
  int state;
};
constexpr QRgb kPartColour = 0xFFFF00FF;
class PartPaintingTheme : public ClassicTheme {
 public:
  explicit PartPaintingTheme(std::shared_ptr<std::vector<PartRequest>> asked) : asked_(std::move(asked)) {}
  bool ThemesActive() const override { return true; }
  void DrawPart(QPainter& painter, ThemeClass cls, int part, int state, const Rect& r) const override {
    asked_->push_back({cls, part, state});
    painter.fillRect(r.ToQRect(), QColor::fromRgb(kPartColour));
  }

 private:
  std::shared_ptr<std::vector<PartRequest>> asked_;
};

TEST_F(ThemedLook, ButtonWithoutCtlXPStaysClassic) {
  auto asked = std::make_shared<std::vector<PartRequest>>();
  SetCurrentTheme(std::make_unique<PartPaintingTheme>(asked));
  TLuxButton themed, classic;
  classic.SetCtlXP(false);
  EXPECT_TRUE(themed.UseThemedLook());
  EXPECT_FALSE(classic.UseThemedLook());
  for (TLuxButton* b : {&themed, &classic}) {
    b->SetColor(clBtnFace);
    b->SetUseCaption(false);
  }
  const QImage classicImg = Render(40, 20, [&](Canvas& c) { classic.Paint(c, 40, 20); });
  // Classic: the highlight line of the raised edge, in the desktop's own light colour; the
  // theme is never asked.
  EXPECT_EQ(At(classicImg, 0, 0), ToQColor(clBtnHighlight).rgb());
  EXPECT_TRUE(asked->empty());

  // Themed: one push-button face in its normal state, drawn by the theme over the whole
  // button, with no classic edge left around it.
  const QImage themedImg = Render(40, 20, [&](Canvas& c) { themed.Paint(c, 40, 20); });
  ASSERT_EQ(asked->size(), 1u);
  EXPECT_EQ(asked->front().cls, ThemeClass::Button);
  EXPECT_EQ(asked->front().part, theme_part::kPushButton);
  EXPECT_EQ(asked->front().state, 1);
  const std::pair<int, int> points[] = {{0, 0}, {39, 0}, {0, 19}, {39, 19}, {20, 0}, {0, 10}, {20, 10}};
  for (auto [x, y] : points) EXPECT_EQ(At(themedImg, x, y), kPartColour) << x << "," << y;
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

TEST_F(ThemedLook, ANewDesktopPaletteOrStyleRepaintsEveryView) {
  TLuxSimplePanel panel;
  LuxPanelWidget view(panel);  // a style change reaches the application through its widgets
  int repaints = 0;
  const auto counting = QObject::connect(&ThemeManager::Instance(), &ThemeManager::Changed, [&] { ++repaints; });
  const QPalette desktop = QApplication::palette();
  QPalette reddish = desktop;
  reddish.setColor(QPalette::Button, QColor(200, 40, 40));
  QApplication::setPalette(reddish);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(200, 40, 40));  // the controls' colours follow at once
  QApplication::setPalette(desktop);
  repaints = 0;
  QApplication::setStyle(QApplication::style()->name());  // a new style object of the same look
  EXPECT_GE(repaints, 1);
  QObject::disconnect(counting);
}

}  // namespace
