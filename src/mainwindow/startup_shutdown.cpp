// The main window's start-up, activation and shut-down handlers.
#include "mainwindow/startup_shutdown.h"

#include <QCoreApplication>
#include <exception>

#include "link/device_kinds.h"
#include "link/usb_link.h"
#include "mainwindow/application_title.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/factory_defaults.h"
#include "mainwindow/form1.h"
#include "mainwindow/settings_argument.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/startup_collaborators.h"
#include "mainwindow/version_text.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/program_dir.h"
#include "platform/timer.h"
#include "firmware/form4.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form5.h"
#include "remote/hang_up_box.h"
#include "remote/remote_session.h"
#include "voice/voice_link.h"

namespace {

namespace dialogs = platform::dialogs;
using platform::profile::ProfileFile;

// Design bounds of the main window.
constexpr int kDesignLeft = 5, kDesignTop = 5, kDesignWidth = 1275, kDesignHeight = 765;

// " V" and the first four characters of the program's version text.
std::string VersionSuffix() { return " V" + GetVersion(ProgramFileName()).substr(0, 4); }

void ApplyBounds(TForm1& form, const config_ini::SizeTexts& size,
                 const config_ini::SizeTexts& defaults) {
  // All four in one step, as the window system moves a window: the window, kept on a screen,
  // never takes a mix of its old and new bounds.
  form.UserSetBounds(config_ini::Bound(size.left, defaults.left),
                     config_ini::Bound(size.top, defaults.top),
                     config_ini::Bound(size.width, defaults.width),
                     config_ini::Bound(size.height, defaults.height));
}

config_ini::Written CurrentSettings(const TForm1& form) {
  config_ini::Written values;
  values.languageName = config_ini::NamePart(form.LanguageFile);
  values.logOn = form.LogEnabled;
  values.newGeneration = form.NewGeneration;
  values.left = form.Left();
  values.top = form.Top();
  values.width = form.Width();
  values.height = form.Height();
  // Until the device has answered after its power cycle, the mark stays.
  values.unfinishedWrite = form.CableHeld();
  return values;
}

// Writes the ten keys; a folder or file that cannot be written gets one clear message and
// the old file, if any, stays as it was.
void WriteConfigIni(const std::string& path, const config_ini::Written& values) {
  ProfileFile file(path);
  if (!config_ini::Write(file, values)) config_ini::ShowWriteError(path);
}

// Reads "Config.ini" into the window, or creates it on the first run. Returns the [SIZE]
// texts for the log's size line.
config_ini::SizeTexts ReadOrCreateConfigIni(TForm1& f, const std::string& defaultLanguage) {
  platform::RemoveStaleTemporaries(config_ini::PathIn(f.ProgramDir));
  if (!config_ini::ExistsIn(f.ProgramDir)) {
    f.LanguageFile = defaultLanguage;
    config_ini::Written values = CurrentSettings(f);
    values.logOn = true;
    values.newGeneration = false;
    WriteConfigIni(config_ini::PathIn(f.ProgramDir), values);
    f.LogEnabled = true;
    platform::Timer::SetClassicPace(false);
    return {std::to_string(f.Top()), std::to_string(f.Left()), std::to_string(f.Height()),
            std::to_string(f.Width())};
  }
  const ProfileFile file(config_ini::PathIn(f.ProgramDir));
  const config_ini::Setup setup = config_ini::ReadSetup(file);
  f.LanguageFile = platform::FindFileIgnoringCase(f.ProgramDir, setup.languageName)
                       .value_or(f.ProgramDir + setup.languageName);
  f.LogEnabled = setup.logOn;
  f.WriteUnfinished = setup.unfinishedWrite;
  platform::Timer::SetClassicPace(setup.classicPace);
  f.CheckBox38.SetChecked(setup.newGeneration);  // runs its click handler when it changes
  f.ShownGeneration = !setup.newGeneration;
  // As the poll keeps it while no device is identified; a close before its first tick
  // stores the generation read here. The protocol waits for the poll: an older device
  // answers only 'V', which the first request must be.
  f.NewGeneration = setup.newGeneration;
  const config_ini::SizeTexts size = ReadSize(file, config_ini::kStartUpSizeDefaults);
  ApplyBounds(f, size, config_ini::kStartUpSizeDefaults);
  return size;
}

// A log that cannot be started leaves the program running without it.
void StartLog(TForm1& f, const config_ini::SizeTexts& size) {
  try {
    f.LogText.Open(f.ProgramDir, f.Caption());
    f.LogText.WriteLine("Size of form");
    f.LogText.WriteLine("Top = " + size.top + " , Left = " + size.left + " , Width = " +
                        size.width + " , Height = " + size.height);
  } catch (const std::exception& e) {
    f.LogText.Close();
    f.LogEnabled = false;
    dialogs::MessageBox(e.what(), dialogs::ApplicationTitle(), dialogs::Buttons::Ok,
                        dialogs::Icon::Error);
  }
}

void OpenCommandLineSettingsFile(TForm1& f) {
  const std::vector<std::string> arguments = platform::CommandLineArguments();
  if (arguments.empty()) {
    f.SettingsFileName.clear();
    return;
  }
  // A refused name never becomes the window's file: the status bar would show it and Save as
  // would offer it, so that a "Yes" put the window's values over a file nobody opened.
  f.SettingsFileName.clear();
  const std::string argument = arguments.front();
  switch (ClassifySettingsArgument(argument)) {
    case SettingsArgument::TooShort:
      dialogs::ShowMessage(f.MsgNoFileSelected);
      return;
    case SettingsArgument::NotSettings:
      dialogs::ShowMessage(f.MsgFileNotSettings);
      return;
    case SettingsArgument::SettingsFile:
      f.SettingsFileName = SettingsFileNameFromArgument(argument);
      try {
        LoadSettingsFile(f);
      } catch (...) {
        // Nothing was loaded: the window holds no file, so a later Save asks for a name
        // instead of putting the window's settings over the file that was refused.
        f.SettingsFileName.clear();
        throw;
      }
      return;
  }
}

}  // namespace

void WireStartupShutdown(TForm1& form) {
  form.SetLeft(kDesignLeft);
  form.SetTop(kDesignTop);
  form.SetWidth(kDesignWidth);
  form.SetHeight(kDesignHeight);
}

void TForm1StartupState::UpdateAppFolder() { ProgramDir = platform::ProgramDir(); }

void TForm1::Forw() {
  Readparameters1.SetEnabled(false);
  Writeparameters1.SetEnabled(false);
  Uploadvoicemessages1.SetEnabled(false);
  ServiceMode = false;
  RemoteConnected = false;
  LuxLabel1.SetColor(colours::ButtonFace);
  LuxLabel4.SetColor(colours::ButtonFace);
  FirmwareAbove37 = false;

  SetDefaultParameters();
  ReplyImage = MakeReferenceImage(*this);
  PreviousImage = ReplyImage;
  NewImage = ReplyImage;

  PageControl1.SetActivePageIndex(0);
  if (const auto nodes = TreeView1.AllNodes(); !nodes.empty()) TreeView1.SetSelected(nodes.front());

  UpdateAppFolder();
  SaveOnClose = false;
  SetCaption(std::string(kApplicationTitle) + VersionSuffix());
  const std::string defaultLanguage = ProgramDir + "English.lng";
  FillLanguageMenu();

  LogEnabled = false;
  const config_ini::SizeTexts size = ReadOrCreateConfigIni(*this, defaultLanguage);
  if (LogEnabled) StartLog(*this, size);
  if (LanguageFile.size() > 8) LoadLanguage();
  LogFile1.SetCaption(LogEnabled ? TxtLogFileEnable : TxtLogFileDisable);
  SetCaption(TitleText + VersionSuffix());

  // The window is idle once it is shown, so the status poll may ask whatever device it finds.
  // (Only a successful first connection opened the poll before: a cable plugged in after the
  // program had started was then never identified.)
  ConnectUsbLink(*this);
  PollEnabled = true;
  if (WriteUnfinished) {
    ApplyUnfinishedWriteHold();
    dialogs::ShowMessage(MsgWriteNotFinishedLastTime + "\r\n\r\n" + UnfinishedWriteText());
  }

  OpenCommandLineSettingsFile(*this);
}

void TForm1::FormActivate() {
  // Only the start-up's activation places the window: later ones (after every dialog) would
  // undo the user's moves, and even a maximised window jumped back.
  if (StoredBoundsApplied) return;
  StoredBoundsApplied = true;
  UpdateAppFolder();
  const ProfileFile file(config_ini::PathIn(ProgramDir));
  ApplyBounds(*this, ReadSize(file, config_ini::kActivationSizeDefaults),
              config_ini::kActivationSizeDefaults);
}

void TForm1::FormClose() {
  // A close may be cancelled below; the window then goes on exactly as it was.
  const bool timer1Was = Timer1.Enabled(), timer2Was = Timer2.Enabled(),
             timer3Was = Timer3.Enabled();
  const auto resume = [&](bool withTimer3) {
    // The pause was the program's, not the device's: the reply wait starts again.
    if (RequestPending) ReplyTicks.Restart();
    Timer1.SetEnabled(timer1Was);
    Timer2.SetEnabled(timer2Was);
    if (withTimer3) Timer3.SetEnabled(timer3Was);
  };
  // A write stopped now leaves the device waiting for the rest of its elements.
  const bool writeRunning = RequestPending && FindParameterWrite(PendingRequest);
  if (writeRunning) {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    const dialogs::Answer answer = dialogs::AskDefaultNo(
        MsgCloseDuringWrite + "\r\n\r\n" + MsgCloseAnyway,
        dialogs::ApplicationTitle(), dialogs::Icon::Warning);
    if (answer != dialogs::Answer::Yes) {
      CancelClose();
      resume(true);
      return;
    }
  }

  const bool hungUp = RemoteConnected;
  if (RemoteConnected) {
    // The hang-up blocks for seconds: the information window says why.
    if (Form5) Form5->Show();
    platform::CurrentClock().ProcessMessages();
    // Nothing else may use the line while the hang-up waits with the messages handled.
    Timer3.SetEnabled(false);
    RemoteSteps.Cancel();
    if (Form11) Form11->StopRunner();
    if (Form12) Form12->StopRunner();
    // The information window gets 100 ms to show before the hang-up starts; the wait is a step,
    // so the window keeps handling its messages.
    if (!HangingUp()) HangUpSteps.After(100, [] { HangUpBox(); });
    FinishHangUp();
    // The call is over, whatever becomes of the close: a close cancelled below leaves the
    // window as Disconnect does, never showing a call that is gone (the owed hang-ups below
    // may take the box link elsewhere).
    RemoteSessionEnded(*this);
    Timer1.SetEnabled(false);  // nothing goes to the cable while the close goes on
    Timer2.SetEnabled(false);
    if (Form5) Form5->Close();
    if (UsbLink) {
      UsbLink.reset();
      WriteLog("Disconnect port");
    }
  }
  // A line left held by an earlier call is freed now, or the technician is told it may not be.
  if (!HangUpOwedTo.empty() || HangingUp()) HangUpOwedAtClose(*this);
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  Timer3.SetEnabled(false);

  if (dialogs::MessageBox(MsgWantSaveDataSettings, MsgSaveFile, dialogs::Buttons::YesNo,
                          dialogs::Icon::Question) == dialogs::Answer::Yes) {
    SaveOnClose = true;
    ClickSaveas1(*this);
    if (SaveasFailed) {
      // The command has shown why; closing now would lose the user's settings. The window
      // stays open and goes on with what it was doing (a transfer too).
      SaveOnClose = false;
      CancelClose();
      resume(!hungUp);
      if (hungUp) {
        // The call is over: the cable's poll and pump come back, as after Disconnect.
        Timer1.SetEnabled(true);
        Timer2.SetEnabled(true);
      }
      return;
    }
  }

  // From here the window closes: nothing more goes to the cable.
  ProgramClosing = true;
  if (writeRunning) {
    RequestPending = false;
    SendAlarmImage = SendOptionBlock = SendSwitchBlock = false;
    WriteUnfinished = true;
    WriteLog("Program closed during the write: the device may hold an incomplete write");
  }

  UpdateAppFolder();
  voice::FinishVoicePathWrite();  // a voice window's paths are in before the file is read
  if (Form4) Form4->ReportFirmwareFileStore(true);  // and the firmware window's
  WriteConfigIni(config_ini::PathIn(ProgramDir), CurrentSettings(*this));

  if (LogEnabled) {
    WriteLog("Program closed");
    WriteLog(LogDateTimeLine());
    WriteLog("========================");
    WriteLog(">>> Report ended <<<");
    LogText.Close();
    LogEnabled = false;
  }
  if (!LogFailure.empty()) {
    dialogs::MessageBox(LogFailure, dialogs::ApplicationTitle(), dialogs::Buttons::Ok,
                        dialogs::Icon::Error);
    LogFailure.clear();
  }
}
