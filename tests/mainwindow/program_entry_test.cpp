#include "mainwindow/program_entry.h"

#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/views/bound_controls.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/instance.h"
#include "platform/program_dir.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form5.h"
#include "remote/form7.h"
#include "ui/views/form_window.h"
#include "voice/form15.h"
#include "voice/form6.h"
#include "voice/form8.h"

namespace {

// Each run starts in an empty program folder of its own, with no command-line argument.
class ProgramEntry : public ::testing::Test {
 protected:
  ProgramEntry() {
    platform::SetProgramDir(folder_.path().toStdString());
    const std::vector<std::string> none;
    platform::SetCommandLineArguments(&none);
  }
  ~ProgramEntry() override {
    platform::SetCommandLineArguments(nullptr);
    platform::SetProgramDir({});
  }

 private:
  QTemporaryDir folder_;
};

std::vector<ui::Form*> Globals() {
  return {Form1, Form3, Form4, Form2, Form6, Form12, Form11, Form5, Form10, Form7, Form15, Form8};
}

TEST_F(ProgramEntry, CreatesTheTwelveWindowsInStartUpOrderBeforeTheMainWindowShows) {
  {
    Program program;
    std::vector<std::string> names;
    for (const ui::Form* form : program.Windows().InCreationOrder()) names.push_back(form->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Form1", "Form3", "Form4", "Form2", "Form6",
                                               "Form12", "Form11", "Form5", "Form10", "Form7",
                                               "Form15", "Form8"}));
    EXPECT_EQ(Globals(), program.Windows().InCreationOrder());

    std::vector<std::string> seen;
    std::vector<ui::Form*> atStartUp;
    const ui::Event forw = Form1->OnShow;
    const ui::Event activate = Form1->OnActivate;
    Form1->OnShow = [&] {
      seen.push_back("Forw");
      atStartUp = Globals();
      forw();
    };
    Form1->OnActivate = [&] {
      seen.push_back("FormActivate");
      activate();
    };
    program.ShowMainWindow();
    QApplication::processEvents();

    EXPECT_EQ(atStartUp, program.Windows().InCreationOrder());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Forw");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Forw"), 1);
    // Showing makes it the active window: its activation handler follows the start-up.
    EXPECT_EQ(seen, (std::vector<std::string>{"Forw", "FormActivate"}));
    EXPECT_TRUE(program.MainWindow().isVisible());
    // Start-up gives the window its caption; the Qt window shows the same.
    EXPECT_NE(Form1->Caption(), "ORVEK  Quendra");
    EXPECT_EQ(program.MainWindow().windowTitle().toStdString(), Form1->Caption());
    for (ui::Form* form : Globals()) {
      if (form != Form1) {
        EXPECT_FALSE(form->Visible()) << form->Name();
      }
    }
    Form1->Close();
  }
  for (ui::Form* form : Globals()) EXPECT_EQ(form, nullptr);
}

// The main window's widgets: the menu, the two halves, the topics and the status bar.
bool MainWindowWhole(ui::views::FormWindow& window) {
  auto* halves = qobject_cast<QSplitter*>(window.centralWidget());
  return halves && halves->count() == 2 && window.findChild<QTreeWidget*>() &&
         window.menuBar()->actions().size() >= 5 && !window.statusBar()->isHidden();
}

// Where each shown widget of `window` is, and its size.
std::map<QWidget*, QRect> ShownGeometry(QWidget& window) {
  std::map<QWidget*, QRect> shown;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (w->isVisible() && !w->isWindow()) shown[w] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  return shown;
}

// What the start-up shows, with what the main window has at that moment.
class WatchedMessages : public platform::dialogs::ScriptedBackend {
 public:
  std::function<void()> atMessage;
  platform::dialogs::Answer Message(const std::string& caption, const std::string& text,
                                    platform::dialogs::Buttons buttons, platform::dialogs::Icon icon,
                                    std::optional<platform::dialogs::Answer> defaultButton) override {
    if (atMessage) atMessage();
    return ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
  }
};

// The first paint of anything in `window`, with what the window has then.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : window_(window) {}
  std::function<void()> atPaint;
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!painted && event->type() == QEvent::Paint && widget && widget->window() == &window_) {
      painted = true;
      atPaint();
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Whatever the start-up shows over the main window, and its first paint, find it whole, laid
// out as it stays.
TEST_F(ProgramEntry, TheMainWindowIsWholeUnderTheStartUpsMessageAndAtItsFirstPaint) {
  const std::vector<std::string> refusedName{"a.GDL"};  // "No file selected" at the start
  platform::SetCommandLineArguments(&refusedName);
  auto messages = std::make_unique<WatchedMessages>();
  WatchedMessages& shown = *messages;
  auto before = platform::dialogs::InstallBackend(std::move(messages));
  {
    Program program;
    ui::views::FormWindow& window = program.MainWindow();
    bool wholeAtMessage = false, wholeAtPaint = false;
    std::map<QWidget*, QRect> atPaint;
    shown.atMessage = [&] { wholeAtMessage = window.isVisible() && MainWindowWhole(window); };
    FirstPaint paint(window);
    paint.atPaint = [&] {
      wholeAtPaint = MainWindowWhole(window);
      atPaint = ShownGeometry(window);
    };
    qApp->installEventFilter(&paint);
    program.ShowMainWindow();
    for (int pass = 0; pass < 50 && !paint.painted; ++pass) {
      QApplication::processEvents();
      if (!paint.painted) window.repaint();
    }
    ASSERT_FALSE(shown.shown.empty());
    EXPECT_TRUE(wholeAtMessage);
    EXPECT_TRUE(paint.painted);
    EXPECT_TRUE(wholeAtPaint);
    // The first paint shows the window as it stays: no widget (a scroll bar of a page laid out
    // for a moment at another width) shows, hides or moves after it.
    for (int pass = 0; pass < 20; ++pass) QApplication::processEvents();
    const std::map<QWidget*, QRect> settled = ShownGeometry(window);
    EXPECT_GT(settled.size(), 100u);
    for (const auto& [widget, where] : settled) {
      const auto then = atPaint.find(widget);
      EXPECT_TRUE(then != atPaint.end() && then->second == where)
          << widget->metaObject()->className() << " " << widget->objectName().toStdString()
          << " at " << where.x() << "," << where.y() << " " << where.width() << "x" << where.height()
          << (then == atPaint.end() ? " shown only after the first paint" : " moved after it");
    }
    for (const auto& [widget, where] : atPaint)
      EXPECT_TRUE(settled.count(widget)) << widget->metaObject()->className() << " hidden after the first paint";
    EXPECT_NE(program.MainWindowControls().WidgetOf("TreeView1"), nullptr);
    qApp->removeEventFilter(&paint);
    Form1->Close();
  }
  platform::dialogs::InstallBackend(std::move(before));
}

TEST_F(ProgramEntry, ClosingTheMainWindowRunsItsCloseHandlerAndEndsTheLoop) {
  Program program;
  int closes = 0;
  const ui::Event formClose = Form1->OnClose;
  Form1->OnClose = [&] {
    ++closes;
    formClose();
  };
  program.ShowMainWindow();
  // Another window closing does not end the program.
  Form2->Show();
  QTimer::singleShot(0, [] { Form2->Close(); });
  QTimer::singleShot(20, [&] { program.MainWindow().close(); });  // the user's close button
  QTimer guard;  // never hang the suite
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  EXPECT_EQ(program.Exec(), 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(program.MainWindow().isVisible());
}

// A second copy of either program ends before any window and says why on stderr; the
// simulated program's lock is its own, so it never stops the real program (or the reverse).
TEST(ProgramInstance, ASecondCopyEndsSayingWhyAndTheSimulatedProgramHasItsOwnLock) {
  QTemporaryDir lockDir;
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  const std::string previous = before ? before : "";
  setenv("XDG_RUNTIME_DIR", lockDir.path().toStdString().c_str(), 1);
  ASSERT_STRNE(kProgramInstanceName, kSimulatedInstanceName);
  struct Case {
    const char* held;
    const char* started;
    const char* executable;
  };
  for (const Case c : {Case{kProgramInstanceName, kProgramInstanceName, "/opt/q/quendra"},
                       Case{kSimulatedInstanceName, kSimulatedInstanceName,
                            "build/simulated/quendra_simulated"}}) {
    SCOPED_TRACE(c.held);
    platform::SingleInstanceLock running(c.held);
    ASSERT_TRUE(running.Held());
    // The other program's lock is free while this one runs.
    const char* other =
        std::string(c.held) == kProgramInstanceName ? kSimulatedInstanceName : kProgramInstanceName;
    EXPECT_TRUE(platform::SingleInstanceLock(other).Held());

    std::string argument = c.executable;
    char* argv[] = {argument.data(), nullptr};
    const auto windowsBefore = Form1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(1, argv, c.started), kAnotherCopyRunsStatus);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Form1, windowsBefore);  // no window was made
    const std::string executable = c.executable;
    const std::string name = executable.substr(executable.rfind('/') + 1);
    EXPECT_EQ(said.rfind(name + ": another copy is already running", 0), 0u) << said;
    EXPECT_NE(said.find(platform::InstanceLockPath(c.started)), std::string::npos) << said;
  }
  if (before) setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
