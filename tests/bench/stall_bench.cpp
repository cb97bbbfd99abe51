// The window during a transfer, on the real clock: the main window (and the firmware window
// for an upgrade) on screen with their real contents, the communication log on, a transfer run
// against its simulated device, and a 1 ms timer on the window's thread. The longest gap
// between two of its ticks is the longest time the window (and the transfer's own timers)
// waited for the thread; also the return from the firmware window to the main window after an
// upgrade, until the poll has told the restarted device. Not a test: run it by hand under the
// display to measure, e.g.
//   xvfb-run -a build/tests/stall_bench
// which starts openbox when it is installed (QUENDRA_BENCH_WM=none runs without one).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QThread>

#include <time.h>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "firmware/views/firmware_window_view.h"
#include "mainwindow/views/main_window_view.h"
#include "support/transfer_runs.h"
#include "ui/views/paint_pacer.h"

namespace {

using transfer_runs::detail::FirmwareWindow;
using transfer_runs::detail::World;


// Every wait over 20 ms: its length, the thread's time on a CPU and waiting for one in it (the
// rest it was blocked) and when it began (from the start of the run), to find them.
class LongWaits {
 public:
  LongWaits() {
    clock_.start();
    beat_.setInterval(1);
    beat_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      const qint64 cpu = ThreadCpuMs(), queued = RunQueueMs();
      longest_ = std::max(longest_, now - last_);
      if (now - last_ > 20)
        waits_.push_back({last_, now - last_, cpu - lastCpu_, queued - lastQueued_});
      last_ = now;
      lastCpu_ = cpu;
      lastQueued_ = queued;
    });
    beat_.start();
  }
  qint64 Longest() const { return std::max(longest_, clock_.elapsed() - last_); }
  std::string Text() const {
    std::string text;
    for (const Wait& w : waits_)
      text += " " + std::to_string(w.length) + "/" + std::to_string(w.cpu) + "/" +
              std::to_string(w.queued) + "@" +
              std::to_string(w.at / 1000.0).substr(0, 4) + "s";
    return text.empty() ? " none" : text;
  }

 private:
  static qint64 ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000 + t.tv_nsec / 1000000;
  }
  // Time spent ready to run but waiting for a CPU (the scheduler's count for this thread).
  static qint64 RunQueueMs() {
    unsigned long long onCpu = 0, waiting = 0;
    if (FILE* stat = std::fopen("/proc/thread-self/schedstat", "r")) {
      if (std::fscanf(stat, "%llu %llu", &onCpu, &waiting) != 2) waiting = 0;
      std::fclose(stat);
    }
    return static_cast<qint64>(waiting / 1000000);
  }
  struct Wait {
    qint64 at, length, cpu, queued;
  };
  QElapsedTimer clock_;
  QTimer beat_;
  qint64 last_ = 0, longest_ = 0, lastCpu_ = ThreadCpuMs(), lastQueued_ = RunQueueMs();
  std::vector<Wait> waits_;
};
// A run: what it measured and its long waits.
struct Figure {
  transfer_runs::Outcome outcome;
  std::string waits;
};

// The main window on screen with its log on, as a technician has it.
struct MainWindowOnScreen {
  explicit MainWindowOnScreen(World& w) {
    new ui::views::PaintPacer(&view);  // as the program's windows pace their painting
    BuildMainWindowView(*w.form, view);
    view.resize(kMainWindowDesignWidth, kMainWindowDesignHeight);
    view.show();
    w.form->LogText.Open(w.dir.path().toStdString() + "/", "ORVEK  Quendra");
    w.form->LogEnabled = true;
    w.RunUntil([] { return false; }, 500);  // painted, and the deferred pages laid out
  }
  QMainWindow view;
};

transfer_runs::Pace RealClock() {
  transfer_runs::Pace pace;
  pace.realClock = true;
  return pace;
}

Figure WriteParameters() {
  World w(RealClock());
  MainWindowOnScreen main(w);
  auto alarm = std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer);
  w.env.Bus().Attach(alarm);
  ConnectUsbLink(*w.form);
  w.form->PollEnabled = w.form->UsbConnected;
  transfer_runs::Outcome out;
  if (!w.RunUntil([&] { return w.form->Writeparameters1.Enabled() && w.form->NewProtocol; }, 15000))
    return {out, ""};
  LongWaits waits;
  transfer_runs::detail::Measure(
      w, *alarm, out, [&] { w.form->Writeparameters1.Click(); }, [&] { return w.MainIdle(); },
      120000);
  out.exact = alarm->WriteCompleted();
  return {out, waits.Text()};
}

Figure FirmwareBlocks(size_t codeBytes) {
  World w(RealClock());
  MainWindowOnScreen main(w);
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  w.env.Bus().Attach(target);
  FirmwareWindow fw(w, 0x100, codeBytes);
  QMainWindow view;
  new ui::views::PaintPacer(&view);
  BuildFirmwareWindowView(fw.window, view);
  view.show();
  // Painted, as a window is long before its start button is pressed.
  w.RunUntil([] { return false; }, 500);
  transfer_runs::Outcome out;
  LongWaits waits;
  transfer_runs::detail::Measure(
      w, *target, out, [&] { fw.Start(w); }, [&] { return !fw.window.Timer1.Enabled(); },
      30 * 60 * 1000);
  out.exact = target->Flash().size() >= fw.code.size();
  return {out, waits.Text()};
}


// Back from the firmware window to the main window after an upload, as the menu command opens
// it: from the OK click until the poll has told the restarted device's kind.
Figure BackFromFirmware() {
  World w(RealClock());
  MainWindowOnScreen main(w);
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  w.env.Bus().Attach(target);
  ConnectUsbLink(*w.form);
  w.form->PollEnabled = w.form->UsbConnected;
  w.form->FirmwareVersionText = "4.2";
  TForm4 window;
  Form4 = &window;
  QMainWindow view;
  new ui::views::PaintPacer(&view);
  BuildFirmwareWindowView(window, view);
  std::map<uint32_t, uint8_t> code;
  const std::string hex = transfer_runs::detail::CodeRecords(0x100, 1600, code) + EndOfFile();
  std::optional<LongWaits> waits;
  transfer_runs::Outcome out;
  QElapsedTimer took;
  window.RunModalLoop = [&] {
    view.show();
    w.dialogs->fileNames.push_back(w.File("firmware.hex", hex));
    window.Button1.Click();
    AwaitHexCheck(window);
    w.dialogs->answers.push_back(platform::dialogs::Answer::Yes);
    window.Button2.Click();
    w.RunUntil([&] { return !window.Timer1.Enabled(); }, 30 * 60 * 1000);
    out.exact = target->Flash().size() >= code.size();
    w.RunUntil([] { return false; }, 500);  // the log in view
    // The device restarts into its application on the same cable.
    w.env.Bus().MoveFarEnd(std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer));
    waits.emplace();
    took.start();
    window.Button3.Click();  // OK
    view.hide();
  };
  w.form->Firmwareupgrade1.Click();
  out.ended = w.RunUntil([&] { return w.form->Label108.Caption() == "Alarm"; }, 10000);
  out.ms = static_cast<uint64_t>(took.elapsed());
  out.longestHoldMs = waits ? static_cast<uint64_t>(waits->Longest()) : 0;
  Form4 = nullptr;
  return {out, waits ? waits->Text() : ""};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QByteArray wmName = qgetenv("QUENDRA_BENCH_WM").isEmpty() ? "openbox"
                                                                    : qgetenv("QUENDRA_BENCH_WM");
  QProcess wm;
  if (wmName != "none" && !qgetenv("DISPLAY").isEmpty()) {
    wm.start(QString::fromLocal8Bit(wmName), {});
    if (wm.waitForStarted(5000)) QThread::msleep(1000);  // until it manages the screen
  }
  const bool quick = argc > 1 && std::string(argv[1]) == "quick";
  std::printf("longest wait of the window's thread during a transfer (window manager %s):\n",
              wm.state() == QProcess::Running ? wmName.data() : "none");
  const std::pair<const char*, Figure> figures[] = {
      {"parameter write, 436 items", WriteParameters()},
      {"firmware, ten-byte blocks", FirmwareBlocks(quick ? 1600 : 5100)},
      {"back from the firmware window", BackFromFirmware()}};
  for (const auto& [name, f] : figures)
    std::printf("  %-30s %6llu ms  (%.1f s, %s; waits over 20 ms, length/on CPU/queued@when:%s)\n", name,
                static_cast<unsigned long long>(f.outcome.longestHoldMs), f.outcome.ms / 1000.0,
                f.outcome.exact && f.outcome.ended ? "complete" : "FAILED", f.waits.c_str());
  if (wm.state() == QProcess::Running) {
    wm.terminate();
    wm.waitForFinished(3000);
  }
  return 0;
}
