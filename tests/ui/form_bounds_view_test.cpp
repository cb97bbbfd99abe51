#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/views/form_window.h"
#include "ui/views/screen_placement.h"

namespace {

using ui::views::KeepOnScreen;

TEST(ScreenPlacement, AWindowNobodyCanReachIsPulledBackOntoTheFirstScreen) {
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  struct Case {
    QRect wanted;
    QRect placed;
  };
  const Case cases[] = {
      {{5, 5, 1275, 765}, {5, 5, 1275, 765}},             // on the first screen
      {{2000, 100, 800, 600}, {2000, 100, 800, 600}},     // on the second
      {{-1200, 10, 1275, 765}, {-1200, 10, 1275, 765}},   // mostly off, title still reachable
      {{5000, 3000, 800, 600}, {1120, 480, 800, 600}},    // beyond every screen
      {{-3000, -3000, 800, 600}, {0, 0, 800, 600}},
      {{100, -500, 800, 600}, {100, 0, 800, 600}},        // title bar above the screen
      {{4000, 20, 2500, 1500}, {0, 0, 2500, 1500}},       // bigger than the screen: size kept
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.wanted, screens), c.placed) << c.wanted.x();
  EXPECT_EQ(KeepOnScreen(QRect(9000, 9000, 10, 10), {}), QRect(9000, 9000, 10, 10));
}

TEST(FormWindowBounds, TheWindowFollowsTheFormsBoundsAndReportsTheUsersMoves) {
  ui::Form form("Form", "caption");
  ui::views::FormWindow window(form);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  form.SetLeft(screen.left() + 30);
  form.SetTop(screen.top() + 40);
  form.SetWidth(300);
  form.SetHeight(200);
  form.Show();
  EXPECT_EQ(window.geometry(), QRect(screen.left() + 30, screen.top() + 40, 300, 200));
  EXPECT_EQ(form.Left(), screen.left() + 30);  // showing did not move it

  window.setGeometry(screen.left() + 60, screen.top() + 70, 300, 200);  // the user moves it
  EXPECT_EQ(form.Left(), screen.left() + 60);
  EXPECT_EQ(form.Top(), screen.top() + 70);

  // Stored bounds from a screen that is gone: the window comes back, and the form knows.
  form.SetLeft(screen.right() + 5000);
  EXPECT_LE(window.geometry().x(), screen.right());
  EXPECT_EQ(form.Left(), window.geometry().x());
  form.Close();
}

}  // namespace
