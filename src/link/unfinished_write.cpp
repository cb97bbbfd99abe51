// A parameter write that ended without the device's "Z" may have left the device in the middle
// of its write: it then takes every byte it gets as the next element and, at the last one,
// keeps the whole block. So while WriteUnfinished is set nothing is sent at all: the poll asks
// nothing and every command that would use the cable is off. Only the technician can say that
// the device was switched off and on; after that the poll asks once, and anything but a whole
// identification (a "D" from a device still in its write, silence, garbage) within the time
// the poll gives any answer holds again, with no second request: a wrong answer costs the
// device at most one byte, and a slow device that has just been switched on is not held for
// its slowness.
//
// A write that ends before its command ('W','P') has gone has sent the device nothing it would
// keep: it is not held, and its note goes.
//
// The hold outlives the program: UNFINISHED-WRITE in "Config.ini" is set before a write's first
// byte and cleared only by the device's confirmation, so a kill, a crash or a failed close
// leaves it set and the next start holds.
#include <chrono>
#include <future>
#include <string>
#include <utility>

#include "link/link_state.h"
#include "link/running_transfer.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"

std::string TForm1Link::UnfinishedWriteText() {
  TForm1& f = Self();
  return f.MsgUnfinishedWrite + "\r\n\r\n" + f.MsgUnfinishedWriteSteps;
}

bool TForm1Link::CableHeld() const {
  const auto& f = static_cast<const TForm1&>(*this);
  return f.WriteUnfinished || f.IdentAfterRestartDue;
}

bool TForm1Link::StoreUnfinishedWriteMark(bool on) {
  const std::string path = config_ini::PathIn(platform::ProgramDir());
  const bool stored = config_ini::StoreUnfinishedWrite(path, on);
  if (!stored) Self().WriteLog("Unable to write to " + path);
  return stored;
}

void TForm1Link::StoreUnfinishedWriteMarkInBackground(bool on) {
  Self().MarkStore =
      config_ini::StoreUnfinishedWriteInBackground(config_ini::PathIn(platform::ProgramDir()), on);
}

bool TForm1Link::AwaitUnfinishedWriteMark() {
  TForm1& f = Self();
  if (!f.MarkStore.valid()) return true;
  // Taken from the field: the result is told once, here, and a store begun meanwhile (by a
  // handler the window runs while it waits) keeps its own.
  const std::shared_future<bool> store = std::exchange(f.MarkStore, {});
  // Normally on disk long before: the pause into the communicating state is over a second.
  // Meanwhile the window is kept answering, with the pump held so that no reply is taken.
  const bool pumping = f.Timer1.Enabled();
  f.Timer1.SetEnabled(false);
  // The wait is the event loop's: a wait on the store itself would hold the window.
  while (store.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    platform::CurrentClock().ProcessMessages();
    platform::AwaitEvents(1);
  }
  if (pumping) f.Timer1.SetEnabled(true);
  const bool stored = store.get();
  if (!stored) f.WriteLog("Unable to write to " + config_ini::PathIn(platform::ProgramDir()));
  return stored;
}

bool TForm1Link::AwaitUnfinishedWriteMark(const std::string& whenNotStored) {
  if (AwaitUnfinishedWriteMark()) return true;
  std::string text = whenNotStored;
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, config_ini::PathIn(platform::ProgramDir()));
  platform::dialogs::ShowMessage(text);
  return false;
}

void TForm1Link::HoldUnfinishedWrite() {
  TForm1& f = Self();
  f.WriteUnfinished = true;
  f.IdentAfterRestartDue = false;
  // Already set when a write of ours began: then the file is not written (nor waited for).
  if (!config_ini::UnfinishedWriteMarked(config_ini::PathIn(platform::ProgramDir())))
    StoreUnfinishedWriteMark(true);
}

void TForm1Link::HoldAgainAfterRestart(const std::string& logLine) {
  HoldDevice(logLine, UnfinishedWriteText());
}

void TForm1Link::HoldDevice(const std::string& logLine, const std::string& message) {
  TForm1& f = Self();
  f.RequestPending = false;
  HoldUnfinishedWrite();
  f.WriteLog(logLine);
  ApplyUnfinishedWriteHold();
  platform::dialogs::ShowMessage(message);
}

std::string TForm1Link::HeldAfterLoneZText() {
  return platform::Added().IdentificationTakenAsLastValue + "\r\n\r\n" +
         Self().MsgUnfinishedWriteSteps;
}

void TForm1Link::ApplyUnfinishedWriteHold() {
  TForm1& f = Self();
  f.Devicerestarted1.SetVisible(f.WriteUnfinished);
  f.Devicerestarted1.SetEnabled(f.WriteUnfinished);
  HoldCommandsBesideRunningTransfer(f);
  if (!CableHeld()) return;
  for (ui::MenuItem* item :
       {&f.Readparameters1, &f.Writeparameters1, &f.Firmwareupgrade1, &f.Uploadvoicemessages1,
        &f.alker1, &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1, &f.Remotecontrol1})
    item->SetEnabled(false);
  if (f.WriteUnfinished) f.StatusBar1.SetPanelText(0, f.TxtIncompleteWriteStatus);
}

void TForm1Link::Devicerestarted1Click() {
  TForm1& f = Self();
  if (!f.WriteUnfinished) return;
  const auto answer = platform::dialogs::AskDefaultNo(
      f.MsgDeviceRestartedQuestion + "\r\n\r\n" + f.MsgDeviceRestartedOnlyThen + "\r\n\r\n" +
          f.MsgDeviceRestartedOneRequest,
      f.MsgIncompleteWriteCaption);
  if (answer != platform::dialogs::Answer::Yes) return;
  f.WriteUnfinished = false;
  f.IdentAfterRestartDue = true;
  f.WriteLog("Device switched off and on: the poll asks the device once");
  ApplyUnfinishedWriteHold();
  ShowLinkState(f);
}
