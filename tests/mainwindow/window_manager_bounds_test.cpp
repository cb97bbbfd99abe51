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
#include <thread>
#include <vector>

#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "support/virtual_desktop.h"

namespace {

// Screen pixels a stored or a shown frame may be off by (a scaled desktop rounds).
constexpr int kSlack = 2;
// The program closes its window itself this long after showing it, as a user would.
constexpr int kShownMs = 3500;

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

// A desktop: its screen and the points its text is set to, which a desktop gives as the dpi
// of 9-point text (96 at 9 points).
struct Desktop {
  QSize screen;
  int points;
  int Dpi() const { return (96 * points + 4) / 9; }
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
// its own. Runs on a thread of its own, which reads the window's frame while the program runs.
class DesktopRun {
 public:
  DesktopRun(const Desktop& desktop, const support::VirtualDesktop& screen)
      : desktop_(desktop), screen_(screen) {}

  void StartsFrom(const std::string& configIni) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/";
    std::error_code error;
    std::filesystem::create_hard_link(SimulatedProgram().toStdString(), path + "quendra_simulated",
                                      error);
    if (error) {
      std::filesystem::copy_file(SimulatedProgram().toStdString(), path + "quendra_simulated",
                                 error);
    }
    ASSERT_FALSE(error) << error.message();
    ASSERT_TRUE(platform::WriteFileAtomically(path + "English.lng", EnglishLanguageFileText()));
    if (!configIni.empty()) {
      ASSERT_TRUE(platform::WriteFileAtomically(path + "Config.ini", configIni));
    }
    for (int start = 1; start <= 2; ++start)
      OneStart(folder, Name(desktop_) + ", from \"" + configIni + "\", start " +
                           std::to_string(start));
  }

 private:
  void OneStart(const QTemporaryDir& folder, const std::string& what) {
    const std::string path = folder.path().toStdString() + "/";
    const std::optional<QRect> before = StoredFrame(path);
    QProcessEnvironment env = screen_.Environment();
    env.insert("XDG_RUNTIME_DIR", folder.path());  // the single-instance lock's folder
    env.insert("QUENDRA_EXIT_AFTER_MS", QString::number(kShownMs));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    support::EndWithParent(program);
    program.start(QString::fromStdString(path + "quendra_simulated"), {});
    QElapsedTimer running;
    running.start();
    std::vector<QRect> frames;  // the main window's frames seen while it ran, in order
    while (!program.waitForFinished(100)) {
      if (running.elapsed() > 60000) {
        program.kill();
        program.waitForFinished(5000);
        FAIL() << what << ": no end after 60 s";
      }
      if (const std::optional<QRect> frame = screen_.ManagedFrame()) frames.push_back(*frame);
    }
    const std::string output = program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
    EXPECT_EQ(program.exitCode(), 0) << what << "\n" << output;
    // Once the window manager is done, the frame stays where it is; the last two readings
    // are that frame.
    ASSERT_GE(frames.size(), 2u) << what << ": the window was hardly seen";
    const QRect shown = frames.back(), screen(QPoint(0, 0), desktop_.screen);
    EXPECT_EQ(frames[frames.size() - 2], shown)
        << what << ": the window moved from " << Text(frames[frames.size() - 2]) << " to "
        << Text(shown);
    EXPECT_TRUE(screen.contains(shown)) << what << ": shown at " << Text(shown);
    if (before && screen.contains(*before)) {
      EXPECT_TRUE(Near(shown, *before))
          << what << ": stored " << Text(*before) << ", shown at " << Text(shown);
    }
    const std::optional<QRect> stored = StoredFrame(path);
    ASSERT_TRUE(stored) << what << ": no Config.ini";
    EXPECT_TRUE(Near(*stored, shown))
        << what << ": shown at " << Text(shown) << ", stored " << Text(*stored);
  }

  const Desktop& desktop_;
  const support::VirtualDesktop& screen_;
};

}  // namespace

// Each desktop runs its starts in turn, the desktops at the same time.
TEST(WindowManagerBounds, EveryStartShowsTheWholeFrameAndTheCloseKeepsIt) {
  const QStringList missing = support::VirtualDesktop::MissingTools();
  if (!missing.isEmpty()) {
    GTEST_SKIP() << "needs " << missing.join(", ").toStdString()
                 << " (Debian: xvfb, openbox, x11-utils; scripts/bootstrap installs them)";
  }
  ASSERT_TRUE(QFile::exists(SimulatedProgram())) << "build quendra_simulated first";
  static const Desktop desktops[] = {
      {{1366, 768}, 9}, {{1366, 768}, 10}, {{1920, 1080}, 9}, {{1920, 1080}, 10}};
  std::vector<std::unique_ptr<support::VirtualDesktop>> screens;
  for (const Desktop& desktop : desktops) {
    screens.push_back(std::make_unique<support::VirtualDesktop>());
    screens.back()->Begin(desktop.screen, desktop.Dpi());
  }
  for (size_t i = 0; i < screens.size(); ++i)
    ASSERT_TRUE(screens[i]->Finish()) << Name(desktops[i]) << ": Xvfb or openbox did not start";

  // More programs starting at once would only make each start slower.
  std::vector<std::thread> runs;
  for (size_t i = 0; i < screens.size(); ++i) {
    runs.emplace_back([&desktop = desktops[i], &screen = *screens[i]] {
      DesktopRun run(desktop, screen);
      for (const std::string& configIni : StartingPoints(desktop.screen)) run.StartsFrom(configIni);
    });
  }
  for (std::thread& run : runs) run.join();
}
