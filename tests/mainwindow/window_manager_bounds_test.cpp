// The main window's place under a real window manager: openbox on a virtual X screen, where the
// title bar and the border are the window manager's and come some time after the window is
// mapped, and where a desktop set to larger text scales every window. At every start the whole
// frame, title bar included, is on the screen, a frame that fits is shown where it was stored,
// and "Config.ini" keeps the frame the window had at its close, in the screen's own pixels.
// Each start is a process of its own (this test program, as a child) on a desktop of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/program_entry.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "support/virtual_desktop.h"
#include "ui/views/form_window.h"

namespace {

constexpr const char* kFolderVariable = "QUENDRA_TEST_WM_FOLDER";
constexpr const char* kPointsVariable = "QUENDRA_TEST_WM_POINTS";
constexpr const char* kScreenVariable = "QUENDRA_TEST_WM_SCREEN";
constexpr const char* kDesktopFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Screen pixels a stored or a shown frame may be off by (a scaled desktop rounds).
constexpr int kSlack = 2;

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

bool Near(const QRect& a, const QRect& b) {
  return std::abs(a.left() - b.left()) <= kSlack && std::abs(a.top() - b.top()) <= kSlack &&
         std::abs(a.width() - b.width()) <= kSlack && std::abs(a.height() - b.height()) <= kSlack;
}

QRect StoredFrame(const std::string& folder) {
  const platform::profile::ProfileFile ini(folder + "Config.ini");
  return QRect(ini.ReadInteger("SIZE", "Left", -99999), ini.ReadInteger("SIZE", "Top", -99999),
               ini.ReadInteger("SIZE", "Width", -99999), ini.ReadInteger("SIZE", "Height", -99999));
}

}  // namespace

// One start and close of the program in the folder the parent test gives, on its desktop; run
// only as the child of the test below.
TEST(WindowManagerBoundsChild, OneStartAndClose) {
  const char* folderValue = std::getenv(kFolderVariable);
  if (!folderValue) GTEST_SKIP() << "started by the WindowManagerBounds test only";
  const std::string folder = folderValue;
  const int font = QFontDatabase::addApplicationFont(kDesktopFont);
  ASSERT_GE(font, 0) << kDesktopFont << " (fonts-dejavu-core) is missing";
  QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0),
                              std::atoi(std::getenv(kPointsVariable))));
  const QStringList size = QString(std::getenv(kScreenVariable)).split('x');
  const QRect screen(0, 0, size.value(0).toInt(), size.value(1).toInt());
  platform::SetProgramDir(folder);
  const std::vector<std::string> none;
  platform::SetCommandLineArguments(&none);
  const QRect before = QFile::exists(QString::fromStdString(folder + "Config.ini"))
                           ? StoredFrame(folder)
                           : QRect();
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

  std::optional<QRect> shown;
  {
    Program program;
    program.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.MainWindow()));
    // The window manager frames and places the window after it is mapped: the frame is read
    // once that is over, twice, and must have stayed where it was.
    QTest::qWait(700);
    const std::optional<QRect> settled = support::FrameOnScreen(env, program.MainWindow().winId());
    QTest::qWait(300);
    shown = support::FrameOnScreen(env, program.MainWindow().winId());
    ASSERT_TRUE(settled && shown) << "xwininfo or xprop found no frame";
    EXPECT_EQ(*settled, *shown) << "the window moved from " << Text(*settled) << " to "
                                << Text(*shown);
    EXPECT_TRUE(screen.contains(*shown)) << "shown at " << Text(*shown);
    if (before.isValid() && screen.contains(before)) {
      EXPECT_TRUE(Near(*shown, before)) << "stored " << Text(before) << ", shown at "
                                        << Text(*shown);
    }
    Form1->Close();
  }
  platform::SetCommandLineArguments(nullptr);
  platform::SetProgramDir({});
  const QRect stored = StoredFrame(folder);
  EXPECT_TRUE(Near(stored, *shown)) << "shown at " << Text(*shown) << ", stored " << Text(stored);
}

namespace {

// A desktop: its screen, the scale its text setting gives (Xft.dpi) and its font's points.
struct Desktop {
  QSize screen;
  int dpi, points;
};

std::string Name(const Desktop& d) {
  return std::to_string(d.screen.width()) + "x" + std::to_string(d.screen.height()) + ", " +
         std::to_string(d.points) + " pt at " + std::to_string(d.dpi) + " dpi";
}

// Where a technician's "Config.ini" may leave the window: none yet, the whole screen (a window
// drawn out to the corners), the design's place near the top-left corner, and a screen that is
// gone.
std::vector<std::string> StartingPoints(const QSize& screen) {
  const auto size = [](int left, int top, int width, int height) {
    return "[SIZE]\r\nLeft=" + std::to_string(left) + "\r\nTop=" + std::to_string(top) +
           "\r\nWidth=" + std::to_string(width) + "\r\nHeight=" + std::to_string(height) + "\r\n";
  };
  return {"", size(0, 0, screen.width(), screen.height()), size(5, 5, 1275, 765),
          size(5000, -3000, 1275, 765)};
}

// The starts on one desktop, one after the other: from each starting point a start, closed,
// and a second start from what the first stored.
struct DesktopRun {
  const Desktop* desktop;
  support::VirtualDesktop screen;
  std::vector<std::string> startingPoints;
  size_t point = 0;
  int start = 0;  // 0: none yet, 1: the first running, 2: the second running
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<QProcess> child;
  QElapsedTimer running;

  bool Done() const { return point == startingPoints.size(); }

  std::string What() const {
    return Name(*desktop) + ", from \"" + startingPoints[point] + "\", start " +
           std::to_string(start);
  }

  void StartNext() {
    if (start == 0) {
      folder = std::make_unique<QTemporaryDir>();
      const std::string path = folder->path().toStdString() + "/";
      EXPECT_TRUE(platform::WriteFileAtomically(path + "English.lng", EnglishLanguageFileText()));
      if (!startingPoints[point].empty()) {
        EXPECT_TRUE(platform::WriteFileAtomically(path + "Config.ini", startingPoints[point]));
      }
    }
    ++start;
    QProcessEnvironment env = screen.Environment();
    env.insert(kFolderVariable, folder->path() + "/");
    env.insert(kPointsVariable, QString::number(desktop->points));
    env.insert(kScreenVariable,
               QString("%1x%2").arg(desktop->screen.width()).arg(desktop->screen.height()));
    child = std::make_unique<QProcess>();
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=WindowManagerBoundsChild.OneStartAndClose"});
    running.start();
  }

  // Checks a child that has ended; true when it has.
  bool Ended() {
    // A short wait lets the process notice the child's end.
    if (!child->waitForFinished(10) && running.elapsed() < 60000) return false;
    if (child->state() != QProcess::NotRunning) {
      child->kill();
      child->waitForFinished(5000);
      ADD_FAILURE() << What() << ": no end after 60 s";
    }
    const std::string output = child->readAll().toStdString();
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << What();
    EXPECT_EQ(child->exitCode(), 0) << What() << "\n" << output;
    EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << What() << "\n" << output;
    if (start == 2) {
      start = 0;
      ++point;
    }
    child.reset();
    return true;
  }
};

}  // namespace

// Each desktop runs its starts in turn; the desktops run at the same time.
TEST(WindowManagerBounds, EveryStartShowsTheWholeFrameAndTheCloseKeepsIt) {
  const QStringList missing = support::VirtualDesktop::MissingTools();
  if (!missing.isEmpty()) {
    GTEST_SKIP() << "needs " << missing.join(", ").toStdString()
                 << " (Debian: xvfb, openbox, x11-utils; scripts/bootstrap installs them)";
  }
  static const Desktop desktops[] = {
      {{1366, 768}, 96, 9},  {{1366, 768}, 96, 10},  {{1366, 768}, 107, 9},
      {{1920, 1080}, 96, 9}, {{1920, 1080}, 96, 10}, {{1920, 1080}, 107, 9},
  };
  std::vector<std::unique_ptr<DesktopRun>> runs;
  for (const Desktop& desktop : desktops) {
    runs.push_back(std::make_unique<DesktopRun>());
    runs.back()->desktop = &desktop;
    runs.back()->startingPoints = StartingPoints(desktop.screen);
    runs.back()->screen.Begin(desktop.screen, desktop.dpi);
  }
  for (const auto& run : runs)
    ASSERT_TRUE(run->screen.Finish()) << Name(*run->desktop) << ": Xvfb or openbox did not start";

  for (bool busy = true; busy;) {
    busy = false;
    for (const auto& run : runs) {
      if (run->Done()) continue;
      busy = true;
      if (!run->child || run->Ended()) {
        if (!run->Done()) run->StartNext();
      }
    }
  }
}
