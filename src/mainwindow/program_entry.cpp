#include "mainwindow/program_entry.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>

#include "controls/lux_application.h"
#include "firmware/form4.h"
#include "firmware/views/firmware_window_view.h"
#include "mainwindow/application_title.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/views/about_window_view.h"
#include "mainwindow/views/help_window_view.h"
#include "mainwindow/views/main_window_view.h"
#include "platform/dialogs.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form5.h"
#include "remote/views/remote_views.h"
#include "platform/instance.h"
#include "remote/form12.h"
#include "remote/form7.h"
#include "remote/views/remote_window_views.h"
#include "ui/views/form_window.h"
#include "voice/form6.h"
#include "voice/views/tone_window_view.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/views/voice_window_views.h"

namespace {

constexpr const char* kInstanceName = "Tessarin";

// Test hook: QUENDRA_EXIT_AFTER_MS=n closes the main window after n ms, as a user would.
// Such a run is unattended: messages and the save prompt get scripted answers instead of
// waiting for a click.
long RequestedExitAfterMs() {
  const char* value = std::getenv("QUENDRA_EXIT_AFTER_MS");
  if (!value || !*value) return -1;
  char* end = nullptr;
  const long ms = std::strtol(value, &end, 10);
  if (*end != '\0' || ms < 0) return -1;
  return ms;
}

void CloseMainWindowAfter(long ms) {
  QTimer::singleShot(static_cast<int>(ms), [] {
    if (Form1) Form1->Close();
  });
}

}  // namespace

Program::Program() {
  for (ui::Form* form : windows_.InCreationOrder()) {
    views_.push_back(std::make_unique<ui::views::FormWindow>(*form));
    if (form == Form2) BuildAboutWindowView(*Form2, *views_.back());
    if (form == Form3) BuildHelpWindowView(*Form3, *views_.back());
    if (form == Form10) BuildSelectionWindowView(*Form10, *views_.back());
    if (form == Form11) BuildRemoteReadWindowView(*Form11, *views_.back());
    if (form == Form5) BuildInfoWindowView(*Form5, *views_.back());
    if (form == Form4) BuildFirmwareWindowView(*Form4, *views_.back());
    if (form == Form6) BuildToneWindowView(*Form6, *views_.back());
    if (form == Form8) BuildForm8View(*Form8, *views_.back());
    if (form == Form15) BuildForm15View(*Form15, *views_.back());
    if (form == Form7) BuildCompareWindowView(*Form7, *views_.back());
    if (form == Form12) BuildRemoteWriteWindowView(*Form12, *views_.back());
  }
  BuildMainWindowView(*Form1, *views_.front(), &mainControls_);
  // The main window ends the program however it is closed; other windows never do.
  QApplication::setQuitOnLastWindowClosed(false);
  mainToken_ = Form1->Subscribe([this] {
    if (Form1->Visible()) {
      mainShown_ = true;
    } else if (mainShown_) {
      QCoreApplication::quit();
    }
  });
}

Program::~Program() {
  if (Form1) Form1->Unsubscribe(mainToken_);
  views_.clear();  // before the forms they show
}

void Program::ShowMainWindow() { Form1->Show(); }

int Program::Exec() {
  if (!Form1->Visible()) return 0;  // closed during its start-up: nothing to wait for
  return QApplication::exec();
}

int RunProgram(int argc, char** argv) {
  platform::SingleInstanceLock lock(kInstanceName);
  if (!lock.Acquired()) return 0;

  QApplication app(argc, argv);
  platform::dialogs::SetApplicationTitle(kApplicationTitle);
  const long exitAfterMs = RequestedExitAfterMs();
  if (exitAfterMs >= 0)
    platform::dialogs::InstallBackend(std::make_unique<platform::dialogs::ScriptedBackend>());
  controls::TLuxApplication luxApplication;  // the control library's globals, before any window
  Program program;
  program.ShowMainWindow();
  if (exitAfterMs >= 0) CloseMainWindowAfter(exitAfterMs);
  return program.Exec();
}
