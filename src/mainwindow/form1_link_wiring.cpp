// Hooks the device-link handlers of the main window to its timers and menus, and
// gives the progress and status bars their design state.
#include "mainwindow/form1.h"

void TForm1Link::WireLinkHandlers() {
  TForm1& f = Self();
  f.Timer1.OnTimer = [this] { Timer1Timer(); };
  f.Timer2.OnTimer = [this] { Timer2Timer(); };
  f.Readparameters1.OnClick = [this] { Readparameters1Click(); };
  f.Writeparameters1.OnClick = [this] { Writeparameters1Click(); };
  f.LogFile1.OnClick = [this] { LogFile1Click(); };

  f.pbPB.SetRange(1, 250);
  f.pbPB.SetStep(1);
  f.pbPB.SetPosition(1);
  f.pbPB.SetVisible(false);
  f.StatusBar1.SetPanelText(3, "Reset:");
  f.StatusBar1.SetPanelText(4, "Local");
}
