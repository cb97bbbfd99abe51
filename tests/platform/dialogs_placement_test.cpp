#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs.h"

namespace dialogs = platform::dialogs;

namespace {

// A message raised while no window of the program is active (a timer's) still belongs to the
// program's window: it opens centred over it, wide enough for its whole title, and Escape
// closes it.
TEST(DialogsPlacement, AMessageOpensCentredOnTheProgramWindowWithItsWholeTitle) {
  auto previous = dialogs::InstallBackend(nullptr);  // the Qt dialogs
  QMainWindow window;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.setGeometry(screen.left() + 40, screen.top() + 60, 700, 500);
  window.show();
  const std::string title = "Selected file is not settings for Alarm Rezi ruvuzazezodo";
  QWidget* seen = nullptr;
  QRect seenGeometry;
  int titleWidth = 0;
  QTimer::singleShot(50, [&] {
    seen = QApplication::activeModalWidget();
    ASSERT_NE(seen, nullptr);
    seenGeometry = seen->frameGeometry();
    titleWidth = seen->fontMetrics().horizontalAdvance(QString::fromStdString(title));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(seen, &escape);
  });
  dialogs::MessageBox("No", title, dialogs::Buttons::Ok, dialogs::Icon::Error);
  ASSERT_NE(seen, nullptr);
  EXPECT_GT(seenGeometry.width(), titleWidth + 100);
  const QPoint offset = seenGeometry.center() - window.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
  dialogs::InstallBackend(std::move(previous));
}

}  // namespace
