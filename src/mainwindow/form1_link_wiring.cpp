// Hooks the device-link handlers of the main window to its timers and menus, and
// gives the progress and status bars their design state.
#include <exception>
#include <functional>

#include "link/device_kinds.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"

// A failure out of a tick or a transfer command (a log line on a full disk, say) is shown by
// the handler boundary; the window first goes back to idle, or it would stay in the
// communicating state for good, with Read and Write disabled and the poll stopped.
std::function<void()> TForm1Link::ReturningToIdleOnFailure(void (TForm1Link::*step)()) {
  return [this, step] {
    std::exception_ptr failure;
    try {
      (this->*step)();
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) return;
    TForm1& f = Self();
    // A write stopped here has left the device without its last element.
    const bool writeCut =
        f.RequestPending && FindParameterWrite(f.PendingRequest) && f.WriteCommandSent;
    if (writeCut) HoldUnfinishedWrite();
    f.RequestPending = false;
    f.SendAlarmImage = f.SendOptionBlock = f.SendSwitchBlock = false;
    EndCommunication();
    if (writeCut) platform::dialogs::ShowMessage(UnfinishedWriteText());
    std::rethrow_exception(failure);
  };
}

void TForm1Link::WireLinkHandlers() {
  TForm1& f = Self();
  f.Timer1.OnTimer = ReturningToIdleOnFailure(&TForm1Link::Timer1Timer);
  f.Timer2.OnTimer = ReturningToIdleOnFailure(&TForm1Link::Timer2Timer);
  f.LinkWatch.OnTimer = [this] { WatchLink(); };
  f.Readparameters1.OnClick = ReturningToIdleOnFailure(&TForm1Link::Readparameters1Click);
  f.Writeparameters1.OnClick = ReturningToIdleOnFailure(&TForm1Link::Writeparameters1Click);
  f.LogFile1.OnClick = [this] { LogFile1Click(); };
  f.Devicerestarted1.OnClick = [this] { Devicerestarted1Click(); };

  f.pbPB.SetRange(1, 250);
  f.pbPB.SetStep(1);
  f.pbPB.SetPosition(1);
  f.pbPB.SetVisible(false);
  f.StatusBar1.SetPanelText(3, "Reset:");
  f.StatusBar1.SetPanelText(4, "Local");
}
