// Start-up to first paint: the program's main window against a minimal Qt Widgets window,
// each in a fresh process, several runs each, in the same run of this tool. A technician's
// desktop has a window manager, which changes how a window is mapped and painted: the tool
// starts openbox on the display for the runs when it is installed and no other one is named
// (QUENDRA_BENCH_WM=none measures without one). Not a test: run it by hand, under the display
// to measure (for instance xvfb-run -a build/tests/startup_bench).
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "mainwindow/program_entry.h"
#include "mainwindow/views/main_window_view.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/program_application.h"
#include "platform/program_dir.h"

namespace {

constexpr int kRuns = 40;
constexpr int kAfterRuns = 10;

// How long the window keeps to itself after its first paint: the work left for later (the
// pages not on screen) must not make a technician's first click wait.
constexpr int kAfterPaintMs = 1500;

// Prints "painted" when the first visible main window paints, then ends the process; with
// `watchAfter`, it first prints when that first frame is whole (the event loop's next pass),
// then watches the window's thread for kAfterPaintMs with a 1 ms timer and prints the longest
// time the timer waited.
class FirstPaint : public QObject {
 public:
  bool watchAfter = false;
  int windows = 0;  // windows of their own shown before the paint
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || painted_) return false;
    if (event->type() == QEvent::Show && widget->isWindow()) ++windows;
    if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(widget->window()) &&
        widget->window()->isVisible()) {
      std::printf("painted %d\n", windows);
      std::fflush(stdout);
      if (!watchAfter) std::_Exit(0);
      painted_ = true;
      // From the first pass of the event loop after this paint is done: the rest of the paint
      // belongs to the start-up, what follows is what the technician could be kept waiting by.
      paintClock_.start();
      QTimer::singleShot(0, this, [this] {
        std::printf("first frame done %.1f\n", static_cast<double>(paintClock_.nsecsElapsed()) / 1e6);
        WatchAfterPaint();
      });
    }
    return false;
  }

 private:
  void WatchAfterPaint() {
    auto* tick = new QTimer(this);
    tick->setTimerType(Qt::PreciseTimer);
    clock_.start();
    last_ = 0;
    connect(tick, &QTimer::timeout, this, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
      if (now < qint64(kAfterPaintMs) * 1000000) return;
      std::printf("longest wait %.1f\n", static_cast<double>(longest_) / 1e6);
      std::fflush(stdout);
      std::_Exit(0);
    });
    tick->start(1);
  }
  bool painted_ = false;
  QElapsedTimer paintClock_;  // from the first paint event
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

// `sized`: at the program's design size, so that the part of the difference that is only the
// window's size (its first fill touches every page of its image) shows apart.
int RunHello(int argc, char** argv, bool sized) {
  QApplication app(argc, argv);
  FirstPaint watch;
  app.installEventFilter(&watch);
  QMainWindow window;
  window.setCentralWidget(new QLabel("Hello"));
  if (sized) window.resize(kMainWindowDesignWidth, kMainWindowDesignHeight);
  window.show();
  return app.exec();
}

// `folder`: the program's folder, made ready by the runner (the program's own start-up work,
// such as reading "Config.ini" and starting the log, is measured; making the folder is not).
int RunProgramWindow(int argc, char** argv, const char* folder, bool watchAfter) {
  platform::ProgramApplication app(argc, argv);
  FirstPaint watch;
  watch.watchAfter = watchAfter;
  qApp->installEventFilter(&watch);
  platform::SetProgramDir(std::string(folder) + "/");
  // Started as a technician starts it: with no settings file named (the tool's own arguments
  // would be refused as one, with a message).
  const std::vector<std::string> noArguments;
  platform::SetCommandLineArguments(&noArguments);
  platform::dialogs::InstallBackend(std::make_unique<platform::dialogs::ScriptedBackend>());
  Program program;
  program.ShowMainWindow();
  return program.Exec();
}

// Milliseconds from starting `mode` (with its arguments) in a new process to its first paint;
// -1 on failure.
double TimeToFirstPaint(const QStringList& mode, int* windows) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), mode);
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return -1;
  }
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  const QByteArray out = child.readAllStandardOutput();
  if (!out.startsWith("painted ")) return -1;
  *windows = out.mid(8).trimmed().toInt();
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--hello") == 0) return RunHello(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--hello-sized") == 0) return RunHello(argc, argv, true);
  if (argc > 2 && std::strcmp(argv[1], "--program") == 0)
    return RunProgramWindow(argc, argv, argv[2], false);
  if (argc > 2 && std::strcmp(argv[1], "--program-after") == 0)
    return RunProgramWindow(argc, argv, argv[2], true);

  QCoreApplication app(argc, argv);
  // The window manager, for as long as the runs take.
  const QByteArray wmName = qgetenv("QUENDRA_BENCH_WM").isEmpty() ? "openbox"
                                                                    : qgetenv("QUENDRA_BENCH_WM");
  QProcess wm;
  if (wmName != "none" && !qgetenv("DISPLAY").isEmpty()) {
    wm.start(QString::fromLocal8Bit(wmName), {});
    if (!wm.waitForStarted(5000)) {
      std::fprintf(stderr, "%s could not be started; QUENDRA_BENCH_WM=none runs without one\n",
                   wmName.data());
      return 1;
    }
    QThread::msleep(1000);  // until it manages the screen
  }
  const char* wmShown = wm.state() == QProcess::Running ? wmName.data() : "none";
  // The program's folder as a technician's is: the language file beside the program, and the
  // "Config.ini" an earlier run left (the first run, not measured, writes it).
  QTemporaryDir folder;
  for (const QString& from : {QCoreApplication::applicationDirPath() + "/English.lng",
                              QCoreApplication::applicationDirPath() + "/../English.lng"})
    if (QFile::copy(from, folder.filePath("English.lng"))) break;
  const QStringList helloMode = {"--hello"}, sizedMode = {"--hello-sized"},
                    programMode = {"--program", folder.path()};
  std::vector<double> hello, sizedHello, program;
  int helloWindows = 0, sizedWindows = 0, programWindows = 0;
  for (int run = -1; run < kRuns; ++run) {  // alternated, so all see the same machine load
    const double h = TimeToFirstPaint(helloMode, &helloWindows);
    const double p = TimeToFirstPaint(programMode, &programWindows);
    const double s = TimeToFirstPaint(sizedMode, &sizedWindows);
    if (h < 0 || p < 0 || s < 0) {
      std::fprintf(stderr, "a run did not paint\n");
      return 1;
    }
    if (run < 0) continue;  // the first of each only warms the disk cache and writes Config.ini
    hello.push_back(h);
    program.push_back(p);
    sizedHello.push_back(s);
  }
  const double h = Median(hello), p = Median(program), sized = Median(sizedHello);
  std::printf("start to first paint, median of %d runs (platform %s, window manager %s):\n", kRuns,
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").data(),
              wmShown);
  std::printf("  minimal Qt Widgets window: %8.1f ms (%d windows shown)\n", h, helloWindows);
  std::printf("  program main window:       %8.1f ms (%d windows shown)\n", p, programWindows);
  std::printf("  ratio: %.2fx\n", p / h);
  std::printf("  (the minimal window at the program's size, %dx%d: %.1f ms, %.2fx of the minimal one)\n",
              kMainWindowDesignWidth, kMainWindowDesignHeight, sized, sized / h);
  // The window's thread after the first paint, while the rest of the window is built.
  std::vector<double> waits, frames;
  for (int run = 0; run < kAfterRuns; ++run) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--program-after", folder.path()});
    if (!child.waitForFinished(60000)) {
      child.kill();
      child.waitForFinished();
      continue;
    }
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("longest wait ");
    if (at >= 0) waits.push_back(out.mid(at + 13).trimmed().toDouble());
    const qsizetype frame = out.indexOf("first frame done ");
    if (frame >= 0) frames.push_back(out.mid(frame + 17, out.indexOf('\n', frame) - frame - 17).toDouble());
  }
  if (!frames.empty())
    std::printf("  the program's first frame is whole %.1f ms after its first paint event (median of %zu)\n",
                Median(frames), frames.size());
  if (!waits.empty())
    std::printf("  longest wait of the window's thread in the %d ms after that: %.1f ms (median of %zu)\n",
                kAfterPaintMs, Median(waits), waits.size());
  if (wm.state() == QProcess::Running) {
    wm.terminate();
    wm.waitForFinished(3000);
  }
  return 0;
}
