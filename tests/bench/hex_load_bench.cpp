// Reading a HEX text that keeps coming back to its pages: every page of the 24-bit address
// space, each reached twice (about 2.8 MB). The window reads it when the file is chosen and
// again when the run starts.
//
// Two figures. Choosing the file in the firmware window, on the display this runs on: from the
// click until the window has painted the checked file (real clock; the file is read and checked
// beside the window's thread), the longest the window's thread waited meanwhile between two
// turns of its event loop (time spent ready to run but waiting for a processor left out), and
// the process's memory before and after; each choice in a fresh process, the window as built
// ("list") against the same window with the HEX text in a plain-text document that shows it a
// slice at a time, taking turns; with the time the click itself takes. Then the reader alone.
// Not a test: run it by hand, offscreen and under a display
// (QT_QPA_PLATFORM=offscreen build/tests/hex_load_bench; xvfb-run -a build/tests/hex_load_bench).
#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "controls/lux_application.h"
#include "firmware/firmware_pages.h"
#include "firmware/form4.h"
#include "firmware/hex_records.h"
#include "firmware/views/firmware_window_view.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "support/loop_beat.h"
#include "ui/views/bind.h"
#include "ui/views/form_window.h"

namespace {

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double CurrentRssMb() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return resident * 4096.0 / (1024 * 1024);
}

// Notes the first paint of any widget of the window once `shown` holds.
class PaintWatch : public QObject {
 public:
  std::function<bool()> shown;
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (shown && event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched) && shown())
      painted = true;
    return false;
  }
};


// The HEX text in a plain-text document, in place of the window's list.
void ShowTextInDocument(TForm4& form, QMainWindow& window) {
  auto* list = window.findChild<QListView*>();
  auto* edit = new QPlainTextEdit;
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  ui::Bind(form.Memo1, edit);
  delete list->parentWidget()->layout()->replaceWidget(list, edit);
  delete list;
}

// One choice; prints "<ms> <peak before> <peak after> <rss before> <rss after> <click ms> <wait
// ms>": the click alone, and the longest wait of the window's thread from the click to the paint.
void ChooseInWindow(const std::string& text, bool document) {
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  const std::string path = dir.path().toStdString() + "/every_page.hex";
  std::ofstream(path, std::ios::binary) << text;
  auto dialogs = std::make_unique<platform::dialogs::ScriptedBackend>();
  platform::dialogs::ScriptedBackend& scripted = *dialogs;
  platform::dialogs::InstallBackend(std::move(dialogs));
  controls::TLuxApplication luxApplication;
  {
    TForm1 main;
    Form1 = &main;
    main.NewProtocol = true;
    main.FirmwareVersionText = "4.2";
    TForm4 firmware;
    Form4 = &firmware;
    ui::views::FormWindow window(firmware);
    BuildFirmwareWindowView(firmware, window);
    if (document) ShowTextInDocument(firmware, window);
    firmware.Show();
    PaintWatch watch;
    QApplication::instance()->installEventFilter(&watch);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QApplication::processEvents();
    const double peakBefore = PeakRssMb(), rssBefore = CurrentRssMb();
    scripted.fileNames.push_back(path);
    watch.shown = [&] { return !firmware.HexFileCheckUnderWay(); };
    QElapsedTimer took;
    LoopBeat beats;  // the click counts as a turn's work
    took.start();
    beats.Start();
    firmware.Button1.Click();
    const double clickMs = took.nsecsElapsed() / 1e6;
    while (!watch.painted && took.elapsed() < 10000) QApplication::processEvents();
    const double ms = took.nsecsElapsed() / 1e6;
    beats.Beat();  // the turn that painted
    beats.Stop();
    const double longestWait = beats.Longest();
    QApplication::processEvents();
    if (firmware.Label1.Caption() != main.MsgHEXFileChecked) std::printf("NOT checked\n");
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", ms, peakBefore, PeakRssMb(), rssBefore,
                CurrentRssMb(), clickMs, longestWait);
    firmware.Close();
    Form4 = nullptr;
    Form1 = nullptr;
  }
  platform::SetProgramDir("");
}

struct Choice {
  double ms = 0, peakBefore = 0, peakAfter = 0, rssBefore = 0, rssAfter = 0, clickMs = 0,
         waitMs = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The choices, each in a fresh process, the two views taking turns.
void CompareViews(const char* self) {
  constexpr int kChoices = 5;
  std::vector<Choice> runs[2];
  for (int k = 0; k < kChoices; ++k) {
    for (int document = 0; document < 2; ++document) {
      QProcess child;
      child.start(self, {document ? "--choose-text" : "--choose-list"});
      child.waitForFinished(60000);
      Choice c;
      if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf %lf %lf %lf %lf",
                      &c.ms, &c.peakBefore, &c.peakAfter, &c.rssBefore, &c.rssAfter, &c.clickMs,
                      &c.waitMs) == 7)
        runs[document].push_back(c);
    }
  }
  double ms[2] = {};
  for (int document = 0; document < 2; ++document) {
    if (runs[document].empty()) return;
    std::vector<double> took, peak, rss, click, wait;
    for (const Choice& c : runs[document]) {
      took.push_back(c.ms);
      peak.push_back(c.peakAfter - c.peakBefore);
      rss.push_back(c.rssAfter - c.rssBefore);
      click.push_back(c.clickMs);
      wait.push_back(c.waitMs);
    }
    ms[document] = Median(took);
    std::printf("choosing it in the window (%s), %s: median %.0f ms (%.0f-%.0f) to the first "
                "paint of the checked file (the click itself %.1f ms); the window's thread "
                "waited at most %.1f ms (median; %.1f-%.1f); peak RSS %.0f -> +%.0f MB, "
                "resident after +%.0f MB\n",
                QApplication::platformName().toUtf8().constData(),
                document ? "sliced text document" : "list (as built)", ms[document],
                *std::min_element(took.begin(), took.end()),
                *std::max_element(took.begin(), took.end()), Median(click), Median(wait),
                *std::min_element(wait.begin(), wait.end()),
                *std::max_element(wait.begin(), wait.end()),
                runs[document][0].peakBefore,
                Median(peak), Median(rss));
  }
  std::printf("list / text document: %.2f\n", ms[0] / ms[1]);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string text = EveryPageTwice();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--choose-list" || mode == "--choose-text") {
    ChooseInWindow(text, mode == "--choose-text");
    return 0;
  }
  CompareViews(argv[0]);

  constexpr int kRuns = 5;
  BootMemoryMap everything;
  everything.FlashSize = 0xFFFFFFFFu;
  std::vector<double> ms;
  size_t pages = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    pages = LoadHexPages(text, everything).pages.size();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("HEX text of %zu bytes, %zu pages: median %.0f ms over %d runs (target: well under "
              "1000 ms)\n",
              text.size(), pages, ms[kRuns / 2], kRuns);
  return 0;
}
