// A window's first image is touched by a worker while the desktop maps the window: the worker
// must be done before anything paints into the image, resizes it or drops it.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QWidget>

#include <memory>

#include "ui/views/first_frame_memory.h"

namespace {

using ui::views::FirstFrameMemory;

// A window painted in one colour that notes whether the worker was still at its image.
class PaintedWindow : public QWidget {
 public:
  const FirstFrameMemory* memory = nullptr;
  int paints = 0;
  bool touchedDuringPaint = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    if (memory && memory->Touching()) touchedDuringPaint = true;
    QPainter(this).fillRect(rect(), QColor(0x20, 0x80, 0xc0));
  }
};

TEST(FirstFrameMemory, TheWorkerEndsBeforeTheFirstPaintAndLeavesNoByteOfItsOwn) {
  PaintedWindow window;
  window.resize(640, 480);
  FirstFrameMemory memory;
  window.memory = &memory;
  window.show();
  memory.Start(window);
  if (!memory.Touching()) GTEST_SKIP() << "this platform showed the window at once";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(window.paints > 0);
  EXPECT_FALSE(window.touchedDuringPaint);
  EXPECT_FALSE(memory.Touching());
  auto* image = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
  ASSERT_NE(image, nullptr);
  const QImage shown = image->convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y), QColor(0x20, 0x80, 0xc0).rgb()) << x << "," << y;
}

// Whatever ends or changes the window before its first paint waits for the worker first.
TEST(FirstFrameMemory, AWindowChangedOrGoneBeforeItsFirstPaintWaitsForTheWorker) {
  enum class Change { Resize, Hide, Close, Destroy, DeleteWindow };
  for (Change change : {Change::Resize, Change::Hide, Change::Close, Change::Destroy, Change::DeleteWindow}) {
    SCOPED_TRACE(static_cast<int>(change));
    auto window = std::make_unique<PaintedWindow>();
    window->resize(800, 600);
    auto memory = std::make_unique<FirstFrameMemory>();
    window->show();
    memory->Start(*window);
    switch (change) {
      case Change::Resize:
        window->resize(1200, 900);
        QTRY_VERIFY(window->paints > 0);
        EXPECT_EQ(window->backingStore()->size(), QSize(1200, 900));
        break;
      case Change::Hide:
        window->hide();
        break;
      case Change::Close:
        window->close();
        break;
      case Change::Destroy:
        window->windowHandle()->destroy();  // the native window goes
        break;
      case Change::DeleteWindow:
        memory.reset();  // as the window's own member goes before the window
        window.reset();
        continue;
    }
    EXPECT_FALSE(memory->Touching());
  }
}

// A window's image is made and touched before the window is mapped, while the desktop is not yet
// busy framing it. Showing may still make the window larger (its contents are laid out then):
// the first paint waits for the worker and paints a whole image of the window's final size.
TEST(FirstFrameMemory, StartedBeforeTheWindowShowsEvenWhenShowingMakesItLarger) {
  for (const bool grows : {false, true}) {
    SCOPED_TRACE(grows);
    PaintedWindow window;
    window.resize(640, 480);
    if (grows) {
      auto* layout = new QVBoxLayout(&window);
      auto* wide = new QWidget;
      wide->setMinimumSize(900, 700);
      layout->addWidget(wide);
      wide->setAttribute(Qt::WA_NoSystemBackground);  // the window's own paint shows through
    }
    (void)window.winId();  // the native window, not yet mapped
    FirstFrameMemory memory;
    window.memory = &memory;
    memory.Start(window);
    EXPECT_TRUE(memory.Touching());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.paints > 0);
    EXPECT_FALSE(window.touchedDuringPaint);
    EXPECT_FALSE(memory.Touching());
    EXPECT_EQ(window.backingStore()->size(), window.size());
    if (grows) {
      EXPECT_GE(window.width(), 900);
    }
    auto* image = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), window.size() * window.devicePixelRatio());
    EXPECT_EQ(image->convertToFormat(QImage::Format_RGB32).pixel(image->width() - 1, image->height() - 1),
              QColor(0x20, 0x80, 0xc0).rgb());
  }
}

TEST(FirstFrameMemory, AWindowAlreadyOnScreenIsLeftAlone) {
  PaintedWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  FirstFrameMemory memory;
  memory.Start(window);
  EXPECT_FALSE(memory.Touching());
}

}  // namespace
