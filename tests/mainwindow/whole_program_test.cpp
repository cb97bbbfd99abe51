// The whole program's Qt windows against a simulated communicator, on the virtual clock: what
// a technician does with the mouse and keyboard must reach the device, and what the device
// holds must reach the widgets. Catches wiring faults between the forms and their windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/program_entry.h"
#include "mainwindow/text_table.h"
#include "platform/audio_devices.h"
#include "platform/audio_player.h"
#include "platform/command_line.h"
#include "platform/program_dir.h"
#include "platform/recording_audio.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form5.h"
#include "remote/form7.h"
#include "sim/environment.h"
#include "sim/sim_devices.h"
#include "support/golden_images.h"
#include "support/scripted_dialogs.h"
#include "ui/view_test_support.h"
#include "ui/views/form_window.h"
#include "voice/form15.h"
#include "voice/form6.h"
#include "voice/form8.h"

namespace {

using platform::dialogs::Answer;
using sim::SimAlarm;

// A communicator that holds the factory image with the service password "4159".
std::string DeviceImage(bool newer) {
  std::vector<int> items = newer ? golden::NewLayoutDefaults() : golden::OldLayoutDefaults();
  items.resize(newer ? SimAlarm::kNewerImageSize : SimAlarm::kOlderImageSize, 0);
  const int password[4] = {4, 1, 5, 9};
  for (int k = 0; k < 4; ++k) items.at(3 + k) = password[k];
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v));
  return bytes;
}

ui::views::FormWindow* WindowOf(const ui::Form& form) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<ui::views::FormWindow*>(widget); window && &window->form() == &form)
      return window;
  return nullptr;
}

// The menu-bar action (at any depth) with this text, ignoring an accelerator mark.
QAction* MenuAction(QMainWindow& window, const QString& text) {
  for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
    QString shown = action->text();
    shown.remove('&');
    if (shown == text) return action;
  }
  return nullptr;
}

// What a window showed while it was open.
struct Seen {
  bool visible = false;
  std::string title;
  bool hasContents = false;
};

// Opens a window with `open` (which may run the window's modal loop) and, once its Qt window is
// on screen, notes what it shows and closes it with the window's close button.
Seen OpenAndClose(const ui::Form& form, const std::function<void()>& open) {
  Seen seen;
  int ticks = 0;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ui::views::FormWindow* window = WindowOf(form);
    if (window && window->isVisible()) {
      watch.stop();
      seen.visible = true;
      seen.title = window->windowTitle().toStdString();
      seen.hasContents = window->centralWidget() != nullptr;
      window->close();
    } else if (++ticks > 2000) {
      watch.stop();  // never shown: give up rather than hang
    }
  });
  watch.start();
  open();
  for (int i = 0; i < 20 && watch.isActive(); ++i) QApplication::processEvents();
  watch.stop();
  return seen;
}

class WholeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const std::string dir = folder_.path().toStdString();
    QFile language(QString::fromStdString(dir + "/English.lng"));
    ASSERT_TRUE(language.open(QIODevice::WriteOnly));
    const std::string text = EnglishLanguageFileText();
    language.write(text.data(), static_cast<qint64>(text.size()));
    language.close();
    platform::SetProgramDir(dir);
    platform::SetCommandLineArguments(&noArguments_);
    // The remote windows write their reports into the current folder.
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
  }
  void TearDown() override {
    if (program_) {
      dialogs_->answers.push_back(Answer::No);  // no save prompt's file dialog on the way out
      Form1->Close();
      program_.reset();
    }
    if (previousAudio_) platform::audio::InstallBackend(std::move(previousAudio_));
    if (counterInstalled_) platform::audio::InstallOutputDeviceCounter(std::move(previousCounter_));
    platform::SetCommandLineArguments(nullptr);
    platform::SetProgramDir({});
    if (!previousFolder_.isEmpty()) QDir::setCurrent(previousFolder_);
  }

  // Plugs the communicator in, starts the program and waits until it knows the device.
  SimAlarm& Start(SimAlarm::Generation generation) {
    device_ = std::make_shared<SimAlarm>(generation);
    device_->SetImage(DeviceImage(generation == SimAlarm::Generation::Newer));
    env_.Bus().Attach(device_);
    program_ = std::make_unique<Program>();
    program_->ShowMainWindow();
    QApplication::processEvents();
    identified_ = Clock().RunUntil(
        [] { return Form1->Label108.Caption() == "Alarm" && Form1->Readparameters1.Enabled(); },
        15000);
    return *device_;
  }

  platform::VirtualClock& Clock() { return env_.Clock(); }
  QMainWindow& Main() { return program_->MainWindow(); }

  template <class W>
  W* Widget(const std::string& control) {
    return qobject_cast<W*>(program_->MainWindowControls().WidgetOf(control));
  }
  std::string Panel(int index) {
    auto* label = Main().statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(index));
    return label ? label->text().toStdString() : "<no panel " + std::to_string(index) + ">";
  }

  // The window is idle again: no request, poll running, progress bar hidden.
  bool RunUntilIdle() {
    return Clock().RunUntil(
        [] {
          return !Form1->RequestPending && Form1->PollEnabled && Form1->Timer2.Enabled() &&
                 !Form1->pbPB.Visible();
        },
        30000);
  }

  // Triggers the menu-bar action with this text as a click would.
  void Trigger(const QString& text) {
    QAction* action = MenuAction(Main(), text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    ASSERT_TRUE(action->isEnabled()) << text.toStdString();
    action->trigger();
  }

  sim::SimEnvironment env_;
  ScriptedDialogs dialogs_;
  QTemporaryDir folder_;
  const std::vector<std::string> noArguments_{};
  std::shared_ptr<SimAlarm> device_;
  std::unique_ptr<Program> program_;
  bool identified_ = false;
  std::unique_ptr<platform::audio::Backend> previousAudio_;
  QString previousFolder_;
  std::function<int()> previousCounter_;
  bool counterInstalled_ = false;
};

struct Layout {
  const char* name;
  SimAlarm::Generation generation;
  const char* firmware;
  size_t written;
};

class WholeProgramSession : public WholeProgram, public ::testing::WithParamInterface<Layout> {};

TEST_P(WholeProgramSession, ReadTypeAndWriteThroughTheQtWindow) {
  const Layout& layout = GetParam();
  SimAlarm& device = Start(layout.generation);
  ASSERT_TRUE(identified_);
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(Panel(0), "USB: OK-Alarm");
  EXPECT_EQ(Panel(1), std::string("Firmware: ") + layout.firmware);

  Trigger("Read parameters");
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(dialogs_.Texts().empty()) << dialogs_.Texts().front();
  auto* password = Widget<QLineEdit>("Edit1");
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->text().toStdString(), "4159");

  // The technician replaces the whole password from the keyboard.
  password->setFocus();
  password->selectAll();
  TypeText(password, "2580");
  EXPECT_EQ(password->text().toStdString(), "2580");
  EXPECT_EQ(Form1->Edit1.Text(), "2580");

  Trigger("Write parameters");
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(dialogs_.Texts().empty()) << dialogs_.Texts().front();
  ASSERT_TRUE(device.WriteCompleted());
  const std::string written = device.Written();
  ASSERT_EQ(written.size(), layout.written);
  EXPECT_EQ(written.substr(3, 4), std::string("\x02\x05\x08\x0A", 4));  // "2580", 0 sent as 10
  // Nothing else of the device's settings moved but what the window always refreshes.
  EXPECT_EQ(written.substr(0, 3),
            DeviceImage(layout.generation == SimAlarm::Generation::Newer).substr(0, 3));
  EXPECT_EQ(Panel(0), "USB: OK-Alarm");
}

INSTANTIATE_TEST_SUITE_P(
    Generations, WholeProgramSession,
    ::testing::Values(Layout{"Older", SimAlarm::Generation::Older, "3.8", 255},
                      Layout{"Newer", SimAlarm::Generation::Newer, "2.15", 436}),
    [](const auto& info) { return std::string(info.param.name); });

// Every other window opens from where the technician opens it, shows its caption on its Qt
// window, and goes away with its close button.
namespace {
// Counts the widgets shown as windows of their own.
class WindowShowCounter : public QObject {
 public:
  std::vector<QString> shown;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
        shown.push_back(widget->metaObject()->className());
    return false;
  }
};
}  // namespace

// The start-up shows the main window and nothing else: no control's widget opens as a window
// of its own on its way into its window.
TEST_F(WholeProgram, StartingShowsOnlyTheMainWindow) {
  WindowShowCounter counter;
  qApp->installEventFilter(&counter);
  Start(SimAlarm::Generation::Newer);
  qApp->removeEventFilter(&counter);
  ASSERT_TRUE(identified_);
  EXPECT_EQ(counter.shown.size(), 1u) << counter.shown.size() << " windows, the second a "
                                      << (counter.shown.size() > 1 ? counter.shown[1].toStdString() : "");
  EXPECT_TRUE(Main().isVisible());
  EXPECT_TRUE(Widget<QWidget>("Label5")->isVisible());
}

TEST_F(WholeProgram, EveryOtherWindowOpensShowsItsCaptionAndCloses) {
  // A sound card, so "Sample of tones" opens its window instead of complaining.
  auto audio = std::make_unique<platform::audio::RecordingBackend>();
  audio->deviceNames = {"Speakers"};
  previousAudio_ = platform::audio::InstallBackend(std::move(audio));
  previousCounter_ = platform::audio::InstallOutputDeviceCounter([] { return 1; });
  counterInstalled_ = true;

  Start(SimAlarm::Generation::Newer);
  ASSERT_TRUE(identified_);

  struct Case {
    const char* name;
    ui::Form* form;
    std::function<void()> open;
  };
  const std::vector<Case> cases = {
      {"about", Form2, [this] { Trigger("About ..."); }},
      {"help", Form3, [] { Form1->Help2.Click(); }},
      {"firmware", Form4, [this] { Trigger("Firmware upgrade"); }},
      {"tones", Form6, [this] { Trigger("Sample of tones"); }},
      {"voice new", Form8, [this] { Trigger("Upload voice messages"); }},
      {"voice old", Form15, [] { Form15->ShowModal(); }},
      {"remote selection", Form10, [] { Form10->ShowModal(); }},
      {"remote read", Form11, [] { Form11->ShowModal(); }},
      {"remote write", Form12, [] { Form12->ShowModal(); }},
      {"remote information", Form5, [] { Form5->Show(); }},
      {"compare", Form7, [] { Form7->ShowModal(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.form, nullptr);
    const Seen seen = OpenAndClose(*c.form, c.open);
    EXPECT_TRUE(seen.visible);
    EXPECT_FALSE(seen.title.empty());
    EXPECT_EQ(seen.title, c.form->Caption());
    EXPECT_TRUE(seen.hasContents);
    EXPECT_FALSE(c.form->Visible());
    ui::views::FormWindow* window = WindowOf(*c.form);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    // The main window is usable again: its poll still finds the device.
    EXPECT_TRUE(Clock().RunUntil(
        [] { return Form1->Label108.Caption() == "Alarm" && Form1->Readparameters1.Enabled(); },
        15000));
  }
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{});
  EXPECT_EQ(Panel(0), "USB: OK-Alarm");
}

}  // namespace
