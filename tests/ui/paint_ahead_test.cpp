// A window painted while the desktop maps it: when it first shows, its image is whole and
// showing it paints nothing more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <map>

#include "ui/views/paint_ahead.h"

namespace {

// Each widget's paints in `window`, before and after the window was first on screen.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintLog() override { qApp->removeEventFilter(this); }
  std::map<QWidget*, int> ahead, onScreen;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Paint || !widget || widget->window() != &window_) return false;
    const QWindow* handle = window_.windowHandle();
    ++(handle && handle->isExposed() ? onScreen : ahead)[widget];
    return false;
  }

 private:
  QWidget& window_;
};

TEST(PaintAhead, TheWindowIsWholeBeforeItShowsAndShowingItPaintsNothingMore) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Dial-up number")));
  layout->addWidget(new QLineEdit(QStringLiteral("0612345678")));
  layout->addWidget(new QCheckBox(QStringLiteral("Hands-free")));
  // The focus comes with the window's activation, which the window system may give only once
  // the window is on screen, and repaints what it goes to: none takes it here, so that any
  // paint on screen is work the window had left.
  for (QWidget* widget : window.findChildren<QWidget*>()) widget->setFocusPolicy(Qt::NoFocus);
  window.resize(480, 360);
  PaintLog log(window);
  int readied = 0;
  window.show();
  new ui::views::PaintAhead(window, [&] { ++readied; });
  if (window.windowHandle()->isExposed()) GTEST_SKIP() << "this platform showed the window at once";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int pass = 0; pass < 20; ++pass) QApplication::processEvents();

  EXPECT_GE(readied, 1);
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    EXPECT_EQ(log.ahead[widget], 1) << widget->metaObject()->className() << " "
                                    << widget->objectName().toStdString();
  }
  for (const auto& [widget, paints] : log.onScreen)
    ADD_FAILURE() << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                  << " painted " << paints << " times once on screen";
  // What shows is the window as it is.
  const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->copy(window.rect()).convertToFormat(QImage::Format_RGB32),
            window.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A window hidden again before its turn came is not painted; shown again, it is.
TEST(PaintAhead, AWindowHiddenBeforeItsTurnIsNotPainted) {
  QWidget window;
  window.resize(200, 100);
  PaintLog log(window);
  window.show();
  new ui::views::PaintAhead(window, nullptr);
  if (window.windowHandle()->isExposed()) GTEST_SKIP() << "this platform showed the window at once";
  window.hide();
  for (int pass = 0; pass < 10; ++pass) QApplication::processEvents();
  EXPECT_TRUE(log.ahead.empty());
  EXPECT_TRUE(log.onScreen.empty());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(log.ahead.size() + log.onScreen.size() > 0);
}

}  // namespace
