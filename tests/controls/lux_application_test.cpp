// The library's application object: its settings at creation, the checker brush, the log file
// name rule, the theme switches and the timer slots.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "controls/folders.h"
#include "controls/lux_application.h"
#include "controls/theme.h"
#include "platform/program_dir.h"
#include "render_helpers.h"
#include "support/unique_temp_dir.h"

using namespace controls;

namespace {

TEST(LuxApplication, ExistsBeforeAnyWindowWithItsSettings) {
  TLuxApplication* app = LuxApplication();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->Options(), 0x36);
  EXPECT_FALSE(app->SuppressPalette());
  EXPECT_EQ(app->TimerPool().MinInterval(), 50);
  EXPECT_EQ(app->PathPrefix(), ppProgram);
  EXPECT_EQ(app->IniCtrl().MaxEntries(), 16);  // an ini control of its own, with its defaults
  EXPECT_GT(app->CheckBoxWidth(), 0);
  EXPECT_GT(app->CheckBoxHeight(), 0);
  EXPECT_GE(app->PerformanceFrequency(), 1000u);
  EXPECT_FALSE(app->ThemesOff());
}

TEST(LuxApplication, ASecondApplicationSeesThePreviousInstance) {
  TLuxApplication* const first = LuxApplication();
  // The lock in a folder of this test's own: other processes of this executable run beside it
  // and take and drop the shared one at any moment.
  const std::filesystem::path runtime = MakeUniqueTempDir("quendra_lux_lock_");
  const char* const before = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = before ? before : "";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  {
    TLuxApplication second;
    TLuxApplication third;
    EXPECT_FALSE(second.PreviousInstance());
    EXPECT_TRUE(third.PreviousInstance());
    EXPECT_EQ(LuxApplication(), first);  // the first stays the library's
    EXPECT_NE(LuxApplication(), &second);
  }
  if (before) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::remove_all(runtime);
}

TEST(LuxApplication, CheckerBrushIsMadeOncePerColour) {
  TLuxApplication& app = *LuxApplication();
  const QImage& brush = app.CheckerBrush(clRed);
  ASSERT_EQ(brush.size(), QSize(8, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(brush.pixel(x, y) | 0xFF000000, (x + y) % 2 ? 0xFFFF0000 : 0xFFFFFFFF) << x << "," << y;
  const qint64 red = brush.cacheKey();
  EXPECT_EQ(app.CheckerBrush(clRed).cacheKey(), red);  // cached
  const QImage& blue = app.CheckerBrush(clBlue);
  EXPECT_NE(blue.cacheKey(), red);
  EXPECT_EQ(blue.pixel(1, 0) | 0xFF000000, 0xFF0000FFu);
  EXPECT_EQ(blue.pixel(1, 1) | 0xFF000000, 0xFFFFFFFFu);
}

TEST(LuxApplication, LogFileNameByPathPrefix) {
  TLuxApplication& app = *LuxApplication();
  const std::string program = QCoreApplication::applicationName().toStdString();
  platform::SetProgramDir("/opt/quendra");
  const struct { TLuxPathPrefix prefix; std::string name, expected; } cases[] = {
      {ppProgram, "", "/opt/quendra/" + program + ".LOG"},
      {ppProgram, "service", "/opt/quendra/service.LOG"},
      {ppProgram, "C:\\logs\\lift.txt", "/opt/quendra/lift.txt"},  // only the file part is kept
      {ppProgram, "/var/log/lift", "/opt/quendra/lift.LOG"},
      {ppFixed, "service", "service.LOG"},
      {ppSystem, "lift.log", PrefixFolder(ppSystem, true) + "lift.log"},
  };
  for (const auto& c : cases) {
    app.SetPathPrefix(c.prefix);
    app.SetLogFileName(c.name);
    EXPECT_EQ(app.LogFileName(), c.expected) << c.name;
  }
  platform::SetProgramDir({});
  app.SetPathPrefix(ppProgram);
  app.SetLogFileName({});
}

TEST(LuxApplication, ThemeSwitchesAreTheThemeManagers) {
  controls::testing::ClassicThemeScope classic;  // a look without themed drawing
  TLuxApplication& app = *LuxApplication();
  EXPECT_FALSE(app.ThemesActive());
  app.SetThemesEnabled(false);
  EXPECT_FALSE(ThemeManager::Instance().ThemesEnabled());
  app.SetThemesEnabled(true);  // refused while nothing themed can be drawn
  EXPECT_FALSE(app.ThemesEnabled());
  SetCurrentTheme(std::make_unique<StyleTheme>());
  app.ReadThemes();
  EXPECT_TRUE(app.ThemesEnabled());
  EXPECT_TRUE(app.CanUseThemes());
  EXPECT_EQ(app.CanUseThemes(), ThemeManager::Instance().CanUseThemes());
}

TEST(LuxApplication, TimerSlotsNumberFromFD01AndAreReleased) {
  TLuxApplication& app = *LuxApplication();
  const uint16_t first = app.AddTimer(100, nullptr);
  const uint16_t second = app.AddTimer(200, nullptr);
  EXPECT_EQ(first, 0xFD01);
  EXPECT_EQ(second, 0xFD02);
  EXPECT_EQ(app.TimerItem(second)->Interval(), 200);
  EXPECT_EQ(app.AddTimer(70, nullptr), 0);  // the pool refuses the interval: no slot is used
  app.ReleaseTimer(first);
  EXPECT_EQ(app.TimerItem(first), nullptr);
  EXPECT_EQ(app.AddTimer(50, nullptr), first);
  for (uint16_t outside : {0, 0xFD00, 0xFDFB, 0xFFFF}) app.ReleaseTimer(outside);  // ignored
  app.ReleaseTimer(first);
  app.ReleaseTimer(second);
  EXPECT_EQ(app.TimerPool().Count(), 0);
  EXPECT_FALSE(app.TimerPool().Active());
}

}  // namespace
