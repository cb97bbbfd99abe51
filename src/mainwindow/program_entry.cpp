#include "mainwindow/program_entry.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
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
#include "platform/program_application.h"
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

namespace {

// The Qt window of one of the other eleven windows, with its contents.
void BuildView(ui::Form* form, ui::views::FormWindow& window) {
  if (form == Form2) BuildAboutWindowView(*Form2, window);
  if (form == Form3) BuildHelpWindowView(*Form3, window);
  if (form == Form10) BuildSelectionWindowView(*Form10, window);
  if (form == Form11) BuildRemoteReadWindowView(*Form11, window);
  if (form == Form5) BuildInfoWindowView(*Form5, window);
  if (form == Form4) BuildFirmwareWindowView(*Form4, window);
  if (form == Form6) BuildToneWindowView(*Form6, window);
  if (form == Form8) BuildForm8View(*Form8, window);
  if (form == Form15) BuildForm15View(*Form15, window);
  if (form == Form7) BuildCompareWindowView(*Form7, window);
  if (form == Form12) BuildRemoteWriteWindowView(*Form12, window);
}

}  // namespace

Program::Program() {
  const std::vector<ui::Form*>& forms = windows_.InCreationOrder();
  views_.resize(forms.size());
  views_.front() = std::make_unique<ui::views::FormWindow>(*Form1);
  BuildMainWindowView(*Form1, *views_.front(), &mainControls_);
  // The other windows are all there from the start; their Qt windows are built the first time
  // they show (before their first paint, as they become visible), so the main window paints
  // sooner.
  for (size_t i = 1; i < forms.size(); ++i) {
    ui::Form* form = forms[i];
    viewTokens_.push_back({form, form->Subscribe([this, form, i] {
                             if (!form->Visible() || views_[i]) return;
                             views_[i] = std::make_unique<ui::views::FormWindow>(
                                 *form, [form](ui::views::FormWindow& w) { BuildView(form, w); });
                           })});
  }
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
  for (const auto& [form, token] : viewTokens_) form->Unsubscribe(token);
  views_.clear();  // before the forms they show
}

void Program::ShowMainWindow() { Form1->Show(); }

int Program::Exec() {
  if (!Form1->Visible()) return 0;  // closed during its start-up: nothing to wait for
  return QApplication::exec();
}

int RunProgram(int argc, char** argv, const char* instanceName) {
  platform::SingleInstanceLock lock(instanceName);
  if (!lock.Acquired()) {
    // No window yet, so the only word a second copy can give is on stderr: a start from a
    // shell or a script otherwise ends with no sign of why.
    const std::string program = argc > 0 && argv[0] ? argv[0] : "quendra";
    const size_t slash = program.find_last_of('/');
    std::fprintf(stderr,
                 "%s: another copy is already running (it holds %s); this copy ends.\n",
                 program.substr(slash == std::string::npos ? 0 : slash + 1).c_str(),
                 platform::InstanceLockPath(instanceName).c_str());
    return kAnotherCopyRunsStatus;
  }

  platform::ProgramApplication app(argc, argv);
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
