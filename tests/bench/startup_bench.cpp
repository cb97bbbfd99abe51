// Start-up to the whole first frame: the program's main window against a minimal Qt Widgets
// window of the same size (and a minimal one of its own size), each in a fresh process, the
// three taking turns run by run so that all of them see the same load on the machine. A
// technician's desktop has a window manager, which changes how a window is mapped and painted:
// the tool starts openbox on the display for the runs when it is installed and no other one is
// named (QUENDRA_BENCH_WM=none measures without one), and a session bus, as a desktop session
// has one (see below). Not a test: run it by hand, under the display to measure (for instance
// xvfb-run -a build/tests/startup_bench).
//
// Each process is timed from the moment the tool starts it (a monotonic clock shared by both)
// to its first paint event and to its whole first frame: the first pass of the event loop
// after that paint, when every widget of the window has painted and the frame has gone to the
// display.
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

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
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

constexpr const char* kStartVariable = "QUENDRA_BENCH_STARTED_NS";

qint64 MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds since the tool started this process.
double SinceStartMs() {
  const char* started = std::getenv(kStartVariable);
  return started ? static_cast<double>(MonotonicNs() - std::atoll(started)) / 1e6 : -1;
}

// When the first visible main window paints, and when that first frame is whole (the event
// loop's next pass), it prints "frame <windows> <paint ms> <whole ms>" (from the process's
// start) and ends the process; with `watchAfter`, it then watches the window's thread for
// kAfterPaintMs with a 1 ms timer and prints the longest time the timer waited instead.
// With `tracePaints`, it prints instead where the time from the first paint event to the whole
// frame went: each widget's paint event runs until the next one begins, the last one until the
// frame is whole (its paint and the frame's way to the display), summed by the widget's class.
class FirstPaint : public QObject {
 public:
  bool watchAfter = false;
  bool tracePaints = false;
  int windows = 0;  // windows of their own shown before the paint
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (painted_) {
      if (tracePaints && event->type() == QEvent::Paint)
        paints_.push_back({widget->metaObject()->className(), paintClock_.nsecsElapsed()});
      return false;
    }
    if (event->type() == QEvent::Show && widget->isWindow()) ++windows;
    if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(widget->window()) &&
        widget->window()->isVisible()) {
      painted_ = true;
      const double paintMs = SinceStartMs();
      paintClock_.start();
      paints_.push_back({widget->metaObject()->className(), 0});
      // From the first pass of the event loop after this paint is done: the rest of the paint
      // belongs to the start-up, what follows is what the technician could be kept waiting by.
      QTimer::singleShot(0, this, [this, paintMs] {
        const double wholeMs = SinceStartMs();
        if (tracePaints) PrintPaints();
        if (!watchAfter) {
          std::printf("frame %d %.2f %.2f\n", windows, paintMs, wholeMs);
          std::fflush(stdout);
          std::_Exit(0);
        }
        WatchAfterPaint();
      });
    }
    return false;
  }

 private:
  struct Paint {
    const char* className;
    qint64 at;  // ns from the first paint event
  };

  void PrintPaints() {
    const qint64 end = paintClock_.nsecsElapsed();
    std::map<std::string, std::pair<qint64, int>> byClass;
    for (size_t i = 0; i < paints_.size(); ++i) {
      const qint64 next = i + 1 < paints_.size() ? paints_[i + 1].at : end;
      auto& [total, count] = byClass[paints_[i].className];
      total += next - paints_[i].at;
      ++count;
    }
    std::vector<std::pair<qint64, std::string>> order;
    for (const auto& [name, totals] : byClass) order.push_back({totals.first, name});
    std::sort(order.rbegin(), order.rend());
    std::printf("first paint event to whole frame %.2f ms, %zu paint events; the last one, %s, "
                "to the whole frame %.2f ms\n",
                static_cast<double>(end) / 1e6, paints_.size(), paints_.back().className,
                static_cast<double>(end - paints_.back().at) / 1e6);
    for (const auto& [total, name] : order)
      std::printf("  %-40s %7.2f ms in %d paint events\n", name.c_str(),
                  static_cast<double>(total) / 1e6, byClass[name].second);
  }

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
  std::vector<Paint> paints_;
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
int RunProgramWindow(int argc, char** argv, const char* folder, bool watchAfter,
                     bool tracePaints = false) {
  platform::ProgramApplication app(argc, argv);
  FirstPaint watch;
  watch.watchAfter = watchAfter;
  watch.tracePaints = tracePaints;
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

// One start of `mode` (with its arguments) in a new process: from the start to its first paint
// event and to its whole first frame, in milliseconds.
struct Start {
  double paint = -1, whole = -1;
  int windows = 0;
};

Start TimeToFirstFrame(const QStringList& mode) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kStartVariable, QString::number(MonotonicNs()));
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), mode);
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return {};
  }
  const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
  if (words.size() != 4 || words[0] != "frame") return {};
  return {words[2].toDouble(), words[3].toDouble(), words[1].toInt()};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Quartile(std::vector<double> values, int quarter) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) * quarter / 4];
}

// The times of one kind of window over the runs.
struct Series {
  std::vector<double> paint, whole;
  int windows = 0;
  void Add(const Start& start) {
    paint.push_back(start.paint);
    whole.push_back(start.whole);
    windows = start.windows;
  }
};

std::vector<double> PaintToWhole(const Series& series) {
  std::vector<double> gaps;
  for (size_t i = 0; i < series.whole.size(); ++i) gaps.push_back(series.whole[i] - series.paint[i]);
  return gaps;
}

std::vector<double> Ratios(const std::vector<double>& over, const std::vector<double>& under) {
  std::vector<double> ratios;
  for (size_t i = 0; i < over.size(); ++i) ratios.push_back(over[i] / under[i]);
  return ratios;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--hello") == 0) return RunHello(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--hello-sized") == 0) return RunHello(argc, argv, true);
  if (argc > 2 && std::strcmp(argv[1], "--program") == 0)
    return RunProgramWindow(argc, argv, argv[2], false);
  if (argc > 2 && std::strcmp(argv[1], "--program-after") == 0)
    return RunProgramWindow(argc, argv, argv[2], true);
  // Where the program's first frame goes, in the folder given (one run, by hand).
  if (argc > 2 && std::strcmp(argv[1], "--program-paints") == 0)
    return RunProgramWindow(argc, argv, argv[2], false, true);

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
  // A desktop session has a message bus, which Qt asks for a global menu and for accessibility;
  // without one the bus library starts a helper process of its own for each window measured.
  // The tool starts a session bus for the runs when none is there and dbus-daemon is installed
  // (QUENDRA_BENCH_BUS=none measures without one).
  QProcess bus;
  if (qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty() && qgetenv("QUENDRA_BENCH_BUS") != "none") {
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (bus.waitForStarted(5000) && bus.waitForReadyRead(5000))
      qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
  }
  const bool busShown = !qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty();
  // The program's folder as a technician's is: the language file beside the program, and the
  // "Config.ini" an earlier run left (the first run, not measured, writes it).
  QTemporaryDir folder;
  for (const QString& from : {QCoreApplication::applicationDirPath() + "/English.lng",
                              QCoreApplication::applicationDirPath() + "/../English.lng"})
    if (QFile::copy(from, folder.filePath("English.lng"))) break;
  const QStringList helloMode = {"--hello"}, sizedMode = {"--hello-sized"},
                    programMode = {"--program", folder.path()};
  Series hello, sized, program;
  for (int run = -1; run < kRuns; ++run) {  // in turn, so all see the same machine load
    const Start h = TimeToFirstFrame(helloMode);
    const Start p = TimeToFirstFrame(programMode);
    const Start s = TimeToFirstFrame(sizedMode);
    if (h.whole < 0 || p.whole < 0 || s.whole < 0) {
      std::fprintf(stderr, "a run did not paint\n");
      return 1;
    }
    if (run < 0) continue;  // the first of each only warms the disk cache and writes Config.ini
    hello.Add(h);
    program.Add(p);
    sized.Add(s);
  }
  std::printf("start to first paint event / to whole first frame, median of %d runs each, the three "
              "in turn (platform %s, window manager %s, %s):\n",
              kRuns, qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").data(),
              wmShown, busShown ? "session bus" : "no session bus");
  const auto line = [](const char* name, const Series& series) {
    std::printf("  %-38s %7.1f ms / %7.1f ms (whole frame %.1f to %.1f ms between the quartiles; "
                "%d windows shown)\n",
                name, Median(series.paint), Median(series.whole), Quartile(series.whole, 1),
                Quartile(series.whole, 3), series.windows);
  };
  line("minimal Qt Widgets window:", hello);
  char sizedName[64];
  std::snprintf(sizedName, sizeof sizedName, "the same at the program's size (%dx%d):",
                kMainWindowDesignWidth, kMainWindowDesignHeight);
  line(sizedName, sized);
  line("program main window:", program);
  std::printf("  to the whole first frame, against the minimal window at the same size: %.2fx "
              "(medians; the run-by-run ratios %.2fx, %.2fx to %.2fx between the quartiles)\n",
              Median(program.whole) / Median(sized.whole),
              Median(Ratios(program.whole, sized.whole)),
              Quartile(Ratios(program.whole, sized.whole), 1),
              Quartile(Ratios(program.whole, sized.whole), 3));
  std::printf("  to the first paint event, the same: %.2fx; against the minimal window: %.2fx\n",
              Median(program.paint) / Median(sized.paint), Median(program.paint) / Median(hello.paint));
  std::printf("  from the first paint event to the whole frame: program %.1f ms, minimal window at "
              "the same size %.1f ms (medians)\n",
              Median(PaintToWhole(program)), Median(PaintToWhole(sized)));
  // The window's thread after the first paint, while the rest of the window is built.
  std::vector<double> waits;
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
  }
  if (!waits.empty())
    std::printf("  longest wait of the window's thread in the %d ms after its whole first frame: %.1f ms "
                "(median of %zu)\n",
                kAfterPaintMs, Median(waits), waits.size());
  for (QProcess* helper : {&wm, &bus})
    if (helper->state() == QProcess::Running) {
      helper->terminate();
      helper->waitForFinished(3000);
    }
  return 0;
}
