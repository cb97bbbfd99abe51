// The main window's place under a real window manager: openbox on a virtual X screen, where the
// title bar and the border are the window manager's and come some time after the window is
// mapped, and where a desktop set to larger text (10 instead of 9 points: Xft.dpi 107) scales
// every window. At every start of the real program the whole frame, title bar included, is on
// the screen, a frame that fits is shown where it was stored, and "Config.ini" keeps the frame
// the window had at its close, in the screen's own pixels. The frame is read from the X server,
// as a user's tools read it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "support/virtual_desktop.h"

namespace {

// Screen pixels a stored or a shown frame may be off by (a scaled desktop rounds).
constexpr int kSlack = 2;
// The program closes its window itself this long after showing it, as a user would.
constexpr int kShownMs = 2500;

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

bool Near(const QRect& a, const QRect& b) {
  return std::abs(a.left() - b.left()) <= kSlack && std::abs(a.top() - b.top()) <= kSlack &&
         std::abs(a.width() - b.width()) <= kSlack && std::abs(a.height() - b.height()) <= kSlack;
}

std::optional<QRect> StoredFrame(const std::string& folder) {
  if (!QFile::exists(QString::fromStdString(folder + "Config.ini"))) return std::nullopt;
  const platform::profile::ProfileFile ini(folder + "Config.ini");
  return QRect(ini.ReadInteger("SIZE", "Left", -99999), ini.ReadInteger("SIZE", "Top", -99999),
               ini.ReadInteger("SIZE", "Width", -99999), ini.ReadInteger("SIZE", "Height", -99999));
}

QString SimulatedProgram() {
  return QCoreApplication::applicationDirPath() + "/../simulated/quendra_simulated";
}

// A desktop: its screen and the points its text is set to.
struct Desktop {
  QSize screen;
  int points;
  int Dpi() const { return points == 9 ? 96 : 107; }
};

std::string Name(const Desktop& d) {
  return std::to_string(d.screen.width()) + "x" + std::to_string(d.screen.height()) + " at " +
         std::to_string(d.points) + " pt";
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
// and a second start from what the first stored. Each start is the simulated program in a
// folder of its own (a hard link, so that the folder is its program folder), with a lock of
// its own.
struct DesktopRun {
  const Desktop* desktop = nullptr;
  support::VirtualDesktop screen;
  std::vector<std::string> startingPoints;
  size_t point = 0;
  int start = 0;  // 0: none yet, 1: the first running, 2: the second running
  std::unique_ptr<QTemporaryDir> folder;
  std::optional<QRect> before;  // what the running start found stored
  std::unique_ptr<QProcess> program;
  std::vector<QRect> frames;  // the main window's frames seen while it ran, in order
  QElapsedTimer running;

  bool Done() const { return point == startingPoints.size(); }

  std::string Path() const { return folder->path().toStdString() + "/"; }

  std::string What() const {
    return Name(*desktop) + ", from \"" + startingPoints[point] + "\", start " +
           std::to_string(start);
  }

  void StartNext() {
    if (start == 0) {
      folder = std::make_unique<QTemporaryDir>();
      std::error_code error;
      std::filesystem::create_hard_link(SimulatedProgram().toStdString(),
                                        Path() + "quendra_simulated", error);
      if (error) {
        std::filesystem::copy_file(SimulatedProgram().toStdString(), Path() + "quendra_simulated",
                                   error);
      }
      EXPECT_FALSE(error) << error.message();
      EXPECT_TRUE(platform::WriteFileAtomically(Path() + "English.lng", EnglishLanguageFileText()));
      if (!startingPoints[point].empty()) {
        EXPECT_TRUE(platform::WriteFileAtomically(Path() + "Config.ini", startingPoints[point]));
      }
    }
    ++start;
    before = StoredFrame(Path());
    frames.clear();
    QProcessEnvironment env = screen.Environment();
    env.insert("XDG_RUNTIME_DIR", folder->path());  // the single-instance lock's folder
    env.insert("QUENDRA_EXIT_AFTER_MS", QString::number(kShownMs));
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::MergedChannels);
    support::EndWithParent(*program);
    program->start(QString::fromStdString(Path() + "quendra_simulated"), {});
    running.start();
  }

  // Reads the window's frame while the program runs; checks the start once it has ended and
  // returns true then.
  bool Ended() {
    if (!program->waitForFinished(10)) {
      if (running.elapsed() < 60000) {
        if (const std::optional<QRect> frame = screen.ManagedFrame()) frames.push_back(*frame);
        return false;
      }
      program->kill();
      program->waitForFinished(5000);
      ADD_FAILURE() << What() << ": no end after 60 s";
    }
    Check(program->readAll().toStdString());
    if (start == 2) {
      start = 0;
      ++point;
    }
    program.reset();
    return true;
  }

  void Check(const std::string& output) {
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << What();
    EXPECT_EQ(program->exitCode(), 0) << What() << "\n" << output;
    // Once the window manager is done, the frame stays where it is; the last two readings
    // are that frame.
    ASSERT_GE(frames.size(), 2u) << What() << ": the window was hardly seen";
    const QRect shown = frames.back();
    EXPECT_EQ(frames[frames.size() - 2], shown)
        << What() << ": the window moved from " << Text(frames[frames.size() - 2]) << " to "
        << Text(shown);
    EXPECT_TRUE(QRect(QPoint(0, 0), desktop->screen).contains(shown))
        << What() << ": shown at " << Text(shown);
    if (before && QRect(QPoint(0, 0), desktop->screen).contains(*before)) {
      EXPECT_TRUE(Near(shown, *before))
          << What() << ": stored " << Text(*before) << ", shown at " << Text(shown);
    }
    const std::optional<QRect> stored = StoredFrame(Path());
    ASSERT_TRUE(stored) << What() << ": no Config.ini";
    EXPECT_TRUE(Near(*stored, shown))
        << What() << ": shown at " << Text(shown) << ", stored " << Text(*stored);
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
  ASSERT_TRUE(QFile::exists(SimulatedProgram())) << "build quendra_simulated first";
  static const Desktop desktops[] = {
      {{1366, 768}, 9}, {{1366, 768}, 10}, {{1920, 1080}, 9}, {{1920, 1080}, 10}};
  std::vector<std::unique_ptr<DesktopRun>> runs;
  for (const Desktop& desktop : desktops) {
    runs.push_back(std::make_unique<DesktopRun>());
    runs.back()->desktop = &desktop;
    runs.back()->startingPoints = StartingPoints(desktop.screen);
    runs.back()->screen.Begin(desktop.screen, desktop.Dpi());
  }
  for (const auto& run : runs)
    ASSERT_TRUE(run->screen.Finish()) << Name(*run->desktop) << ": Xvfb or openbox did not start";

  for (bool busy = true; busy;) {
    busy = false;
    for (const auto& run : runs) {
      if (run->Done()) continue;
      busy = true;
      if (!run->program || run->Ended()) {
        if (!run->Done()) run->StartNext();
      }
    }
  }
}
