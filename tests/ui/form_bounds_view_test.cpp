#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/views/form_window.h"
#include "ui/views/screen_placement.h"

namespace {

using ui::views::PullInside;

TEST(ScreenPlacement, AWindowIsPulledWhollyInsideTheScreenItOverlapsMost) {
  const QList<QRect> screens{QRect(0, 0, 1366, 740), QRect(1366, 0, 1280, 1024)};
  struct Case {
    QRect wanted;
    QRect placed;
  };
  const Case cases[] = {
      {{5, 5, 1275, 765}, {5, 0, 1275, 740}},              // too tall for a 1366x768 screen
      {{5, 5, 1280, 700}, {5, 5, 1280, 700}},              // fits: kept
      {{2000, 100, 800, 600}, {1846, 100, 800, 600}},      // on the second, past its edge
      {{-1200, 10, 1275, 700}, {0, 10, 1275, 700}},        // mostly off to the left
      {{5000, 3000, 800, 600}, {566, 140, 800, 600}},      // beyond every screen: the first
      {{100, -30, 800, 600}, {100, 0, 800, 600}},          // title bar above the screen
      {{1300, 20, 2500, 1500}, {1366, 0, 1280, 1024}},     // bigger than its screen
  };
  for (const Case& c : cases) EXPECT_EQ(PullInside(c.wanted, screens), c.placed) << c.wanted.x();
  EXPECT_EQ(PullInside(QRect(9000, 9000, 10, 10), {}), QRect(9000, 9000, 10, 10));
}

TEST(ScreenPlacement, AFrameThatCannotShrinkKeepsItsTitleBarOnTheScreen) {
  const QList<QRect> screens{QRect(0, 0, 1366, 768), QRect(1366, 0, 1280, 1024)};
  struct Case {
    QRect frame;
    QPoint placed;
  };
  const Case cases[] = {
      {{100, 50, 800, 600}, {100, 50}},       // fits where it is
      {{700, 400, 600, 500}, {700, 268}},     // fits once moved up
      {{50, -30, 1400, 790}, {0, 0}},         // larger than its screen: top-left at the screen's
      {{-500, 300, 1400, 500}, {0, 268}},     // wider only: the left edge comes in
      {{1500, -200, 1300, 1100}, {1366, 0}},  // on the second screen
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::views::KeepOnScreen(c.frame, screens), c.placed) << c.frame.x();
  EXPECT_EQ(ui::views::KeepOnScreen(QRect(-9, -9, 10, 10), {}), QPoint(-9, -9));
}

// Contents that need more room than the bounds give keep the window larger: its title bar stays
// on the screen, and the form holds the frame the window really has, also at the close after
// the user moved it.
TEST(FormWindowBounds, TheFormHoldsTheFrameTheWindowReallyHas) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ui::Form form("Form", "caption");
  QRect atClose;
  form.OnClose = [&] { atClose = QRect(form.Left(), form.Top(), form.Width(), form.Height()); };
  ui::views::FormWindow window(form);
  window.centralWidget()->setMinimumSize(screen.width() + 100, 300);
  form.SetLeft(screen.left() + 40);
  form.SetTop(screen.top() - 50);
  form.SetWidth(400);
  form.SetHeight(200);
  form.Show();
  const QRect frame = window.frameGeometry();
  EXPECT_EQ(frame.topLeft(), screen.topLeft());
  EXPECT_GT(frame.width(), screen.width());
  EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), frame);

  window.centralWidget()->setMinimumSize(0, 0);
  window.setGeometry(QRect(window.geometry().topLeft() + QPoint(30, 20), QSize(500, 300)));
  form.Close();
  EXPECT_EQ(atClose, window.frameGeometry());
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
  // The bounds are the frame's.
  EXPECT_EQ(window.frameGeometry(), QRect(screen.left() + 30, screen.top() + 40, 300, 200));
  EXPECT_EQ(form.Left(), screen.left() + 30);  // showing did not move it

  window.move(screen.left() + 60, screen.top() + 70);  // the user moves it
  EXPECT_EQ(form.Left(), screen.left() + 60);
  EXPECT_EQ(form.Top(), screen.top() + 70);

  // Any other change of the form (a dialog's caption, a new text) leaves the user's place.
  window.move(screen.left() + 90, screen.top() + 100);
  form.SetCaption("another caption");
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(screen.left() + 90, screen.top() + 100));

  // Stored bounds from a screen that is gone: the window comes back, and the form knows.
  form.SetLeft(screen.right() + 5000);
  EXPECT_LE(window.frameGeometry().right(), screen.right());
  EXPECT_EQ(form.Left(), window.frameGeometry().x());
  form.Close();
}

}  // namespace
