// The main window's bounds in "Config.ini" are the frame the window really had at its close,
// and a start puts the whole window, title bar included, on the screen it opens on, whatever
// "Config.ini" holds. Each start runs in a process of its own on an offscreen screen of the
// size asked for, with a real font at the desktop's 9 or 10 points.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/program_entry.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "ui/views/form_window.h"

namespace {

constexpr const char* kFolderVariable = "QUENDRA_TEST_BOUNDS_FOLDER";
constexpr const char* kPointsVariable = "QUENDRA_TEST_BOUNDS_POINTS";
// "title bar": the screen is smaller than the window can be made; its top-left corner, with
// the title bar, must then be on the screen.
constexpr const char* kFitVariable = "QUENDRA_TEST_BOUNDS_FIT";
constexpr const char* kRealFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct StoredBounds {
  int left, top, width, height;
};

StoredBounds ReadStoredBounds(const std::string& folder) {
  const platform::profile::ProfileFile ini(folder + "Config.ini");
  return {ini.ReadInteger("SIZE", "Left", -99999), ini.ReadInteger("SIZE", "Top", -99999),
          ini.ReadInteger("SIZE", "Width", -99999), ini.ReadInteger("SIZE", "Height", -99999)};
}

QRect AsRect(const StoredBounds& b) { return QRect(b.left, b.top, b.width, b.height); }

}  // namespace

// One start and close of the program in the folder the parent test gives; run only as the
// child of the tests below, on the screen they configure.
TEST(StoredWindowBoundsChild, OneStartAndClose) {
  const char* folderValue = std::getenv(kFolderVariable);
  if (!folderValue) GTEST_SKIP() << "started by the StoredWindowBounds tests only";
  const std::string folder = folderValue;
  const int points = std::atoi(std::getenv(kPointsVariable) ? std::getenv(kPointsVariable) : "9");
  const int font = QFontDatabase::addApplicationFont(kRealFont);
  ASSERT_GE(font, 0) << kRealFont << " (fonts-dejavu-core) is missing";
  QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0), points));
  platform::SetProgramDir(folder);
  const std::vector<std::string> none;
  platform::SetCommandLineArguments(&none);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Bounds an earlier start stored on this screen: the window shows just there again.
  const QRect before = QFile::exists(QString::fromStdString(folder + "Config.ini"))
                           ? AsRect(ReadStoredBounds(folder))
                           : QRect();

  QRect frameAtClose;
  {
    Program program;
    const ui::Event formClose = Form1->OnClose;
    Form1->OnClose = [&] {
      frameAtClose = program.MainWindow().frameGeometry();
      formClose();
    };
    program.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.MainWindow()));
    QTest::qWait(50);
    const QRect shown = program.MainWindow().frameGeometry();
    const char* fit = std::getenv(kFitVariable);
    if (fit && std::string(fit) == "title bar") {
      EXPECT_EQ(shown.topLeft(), screen.topLeft());
      EXPECT_FALSE(screen.contains(shown)) << "the window fits: a larger one is wanted";
    } else {
      EXPECT_TRUE(screen.contains(shown)) << "shown at " << shown.x() << "," << shown.y() << " "
                                          << shown.width() << "x" << shown.height() << " on "
                                          << screen.width() << "x" << screen.height();
    }
    if (before.isValid() && screen.contains(before)) {
      EXPECT_EQ(shown, before) << "shown at " << shown.x() << "," << shown.y() << " "
                               << shown.width() << "x" << shown.height();
    }
    Form1->Close();
  }
  platform::SetCommandLineArguments(nullptr);
  platform::SetProgramDir({});

  const QRect stored = AsRect(ReadStoredBounds(folder));
  EXPECT_EQ(stored, frameAtClose) << "stored " << stored.x() << "," << stored.y() << " "
                                  << stored.width() << "x" << stored.height() << ", had "
                                  << frameAtClose.x() << "," << frameAtClose.y() << " "
                                  << frameAtClose.width() << "x" << frameAtClose.height();
}

namespace {

class StoredWindowBounds : public ::testing::Test {
 protected:
  struct Start {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QProcess> process;
  };

  // The screen configuration, beside the program folders; written once, since starts that run
  // at the same time read it.
  QString ScreenFile(const QSize& size) {
    const QString path =
        configs_.filePath(QString("screen-%1x%2.json").arg(size.width()).arg(size.height()));
    if (QFile::exists(path)) return path;
    const QJsonObject screen{{"name", "screen"}, {"x", 0}, {"y", 0}, {"width", size.width()},
                             {"height", size.height()}, {"logicalDpi", 96}, {"logicalBaseDpi", 96}};
    const QJsonObject config{{"windowFrameMargins", true}, {"screens", QJsonArray{screen}}};
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(config).toJson());
    return path;
  }

  // A program folder with the English language file and, when given, a "Config.ini".
  static std::unique_ptr<QTemporaryDir> Folder(const std::string& configIni) {
    auto folder = std::make_unique<QTemporaryDir>();
    const std::string path = folder->path().toStdString() + "/";
    EXPECT_TRUE(platform::WriteFileAtomically(path + "English.lng", EnglishLanguageFileText()));
    if (!configIni.empty()) {
      EXPECT_TRUE(platform::WriteFileAtomically(path + "Config.ini", configIni));
    }
    return folder;
  }

  // Starts one start-and-close in `folder` on a screen of `size` at `points`.
  void Begin(Start& start, const QSize& size, int points, const char* fit = "whole") {
    start.process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + ScreenFile(size));
    env.insert(kFolderVariable, start.folder->path() + "/");
    env.insert(kPointsVariable, QString::number(points));
    env.insert(kFitVariable, fit);
    start.process->setProcessEnvironment(env);
    start.process->setProcessChannelMode(QProcess::MergedChannels);
    start.process->start(QCoreApplication::applicationFilePath(),
                         {"--gtest_filter=StoredWindowBoundsChild.OneStartAndClose"});
  }

  static void Finish(Start& start, const std::string& what) {
    ASSERT_TRUE(start.process->waitForFinished(60000)) << what;
    const std::string output = start.process->readAll().toStdString();
    EXPECT_EQ(start.process->exitStatus(), QProcess::NormalExit) << what;
    EXPECT_EQ(start.process->exitCode(), 0) << what << "\n" << output;
    EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << what << "\n" << output;
  }

  QTemporaryDir configs_;
};

struct Case {
  QSize screen;
  int points;
};

std::string Name(const Case& c) {
  return std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) + " at " +
         std::to_string(c.points) + " pt";
}

}  // namespace

// A first start (no "Config.ini") and a second from what the first stored: each stores the
// frame it had (the child checks), the frame is wholly on the screen, and the second start
// shows the window where the first one left it.
TEST_F(StoredWindowBounds, AreTheFrameTheWindowHadAndBringItBackAsItWas) {
  const Case cases[] = {{{1366, 768}, 9}, {{1366, 768}, 10}, {{1920, 1080}, 9}, {{1920, 1080}, 10}};
  std::vector<Start> first(std::size(cases)), second(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    first[i].folder = Folder("");
    Begin(first[i], cases[i].screen, cases[i].points);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    Finish(first[i], Name(cases[i]) + ", first start");
    second[i].folder = std::move(first[i].folder);
    Begin(second[i], cases[i].screen, cases[i].points);
  }
  for (size_t i = 0; i < std::size(cases); ++i)
    Finish(second[i], Name(cases[i]) + ", second start");
}

// Bounds off every screen (a screen since gone, or a damaged file): the window comes whole onto
// the screen, title bar included, and that is what the close stores.
TEST_F(StoredWindowBounds, OffEveryScreenTheWholeWindowComesBack) {
  const char* stored[] = {
      "[SIZE]\r\nLeft=5000\r\nTop=-3000\r\nWidth=1275\r\nHeight=765\r\n",
      "[SIZE]\r\nLeft=-4000\r\nTop=2500\r\nWidth=3000\r\nHeight=2000\r\n",
      "[SIZE]\r\nLeft=0\r\nTop=-40\r\nWidth=1226\r\nHeight=689\r\n",
  };
  std::vector<Start> starts(std::size(stored));
  for (size_t i = 0; i < std::size(stored); ++i) {
    starts[i].folder = Folder(stored[i]);
    Begin(starts[i], {1366, 768}, 10);
  }
  for (size_t i = 0; i < std::size(stored); ++i) {
    Finish(starts[i], stored[i]);
    const QRect kept = AsRect(ReadStoredBounds(starts[i].folder->path().toStdString() + "/"));
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(kept))
        << stored[i] << " kept " << kept.x() << "," << kept.y() << " " << kept.width() << "x"
        << kept.height();
  }
}

// A screen smaller than the window can be made at 10 points: the window keeps the size its
// contents need, its title bar at the screen's top-left corner, and the close stores that size.
TEST_F(StoredWindowBounds, OnAScreenTooSmallForTheWindowItsTitleBarStaysOnScreen) {
  Start start;
  start.folder = Folder("[SIZE]\r\nLeft=300\r\nTop=-200\r\nWidth=1275\r\nHeight=765\r\n");
  Begin(start, {640, 480}, 10, "title bar");
  Finish(start, "640x480 at 10 pt");
}
