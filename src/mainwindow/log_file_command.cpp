// Menu command "LogFile": switches the communication log on (a new file) or off.
#include "mainwindow/form1.h"
#include "platform/dialogs.h"

void TForm1Link::TellLogFailure() {
  TForm1& f = Self();
  if (f.LogFailure.empty()) return;
  const std::string text = f.LogFailure;
  f.LogFailure.clear();
  f.LogFile1.SetCaption(f.TxtLogFileDisable);
  platform::dialogs::MessageBox(text + "\r\n\r\n" + f.MsgLogSwitchedOff,
                                platform::dialogs::ApplicationTitle(),
                                platform::dialogs::Buttons::Ok, platform::dialogs::Icon::Error);
}

void TForm1Link::LogFile1Click() {
  TForm1& f = Self();
  TellLogFailure();
  if (f.LogEnabled) {
    f.LogFile1.SetCaption(f.TxtLogFileDisable);
    f.LogEnabled = false;
    f.LogText.WriteLine(LogDateTimeLine());
    f.LogText.WriteLine("========================");
    f.LogText.WriteLine(">>> Disable report <<<");
    f.LogText.Close();
    return;
  }
  f.UpdateAppFolder();
  // A log that cannot be made (folder not writable) throws here and is shown; the log and
  // its menu caption then stay off.
  f.LogText.Open(f.ProgramDir, f.Caption());
  f.LogFile1.SetCaption(f.TxtLogFileEnable);
  f.LogEnabled = true;
}
