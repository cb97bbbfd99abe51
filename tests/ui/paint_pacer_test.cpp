// A window paints at most once a frame: a burst of changes (a transfer's counter at every tick)
// shows at the end of its frame instead of making the window wait on the display at each one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "ui/views/paint_pacer.h"

namespace {

class PaintCount : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(PaintPacer, ABurstOfChangesPaintsOnceAtTheEndOfItsFrame) {
  QWidget window;
  new ui::views::PaintPacer(&window);
  auto* counter = new QLabel(QStringLiteral("0"), &window);
  counter->setFixedWidth(100);  // its changes repaint it, never the layout
  (new QVBoxLayout(&window))->addWidget(counter);
  PaintCount count;
  counter->installEventFilter(&count);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(2 * ui::views::PaintPacer::kFrameMs);
  ASSERT_GT(count.paints, 0) << "the first paint is never held back";

  const int before = count.paints;
  QElapsedTimer frame;
  frame.start();
  for (int tick = 1; tick <= 20; ++tick) {
    counter->setText(QString::number(tick));
    counter->repaint();  // as a progress bar repaints itself at once
    QApplication::processEvents();
  }
  if (frame.elapsed() < ui::views::PaintPacer::kFrameMs) {
    EXPECT_LE(count.paints - before, 1) << "painted within one frame";
  }
  QTest::qWait(2 * ui::views::PaintPacer::kFrameMs);
  EXPECT_GT(count.paints, before) << "the last change is painted";
}

}  // namespace
