// Menu command "LogFile": switches the communication log on (a new file) or off.
#include "mainwindow/form1.h"
#include "platform/program_dir.h"

void TForm1Link::LogFile1Click() {
  TForm1& f = Self();
  if (f.LogEnabled) {
    f.LogFile1.SetCaption(f.TxtLogFileDisable);
    f.LogEnabled = false;
    f.LogText.WriteLine(LogDateTimeLine());
    f.LogText.WriteLine("========================");
    f.LogText.WriteLine(">>> Disable report <<<");
    f.LogText.Close();
    return;
  }
  f.LogFile1.SetCaption(f.TxtLogFileEnable);
  f.LogText.Open(platform::ProgramDir(), f.Caption());
  f.LogEnabled = true;
}
