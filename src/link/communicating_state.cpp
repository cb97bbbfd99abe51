// The communicating state: while a transfer runs the poll is stopped, the device commands are
// off, the progress bar shows and the pump ticks. Each switch pauses just over a second, as
// the devices expect. The window keeps handling its messages through the pauses, so it never
// freezes; the device commands come back only once the way out is complete, so no command can
// start inside a switch.
//
// Every command that uses the cable is off from the first byte of a transfer to its end: a
// voice window or a service command started mid-way would take the link from the transfer
// and mix its bytes into the write.
#include "link/device_kinds.h"
#include "link/generation_view.h"
#include "link/running_transfer.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"

namespace {
constexpr int kFirstPauseMs = 201;
constexpr int kSecondPauseMs = 804;
}  // namespace

TForm1& TForm1Link::Self() { return static_cast<TForm1&>(*this); }

void TForm1Link::BeginCommunication() {
  TForm1& f = Self();
  f.PollEnabled = false;
  // The transfer takes the place of a poll request still unanswered: the kind it starts for
  // stands until a later request of the poll goes unanswered.
  f.IdentAsked = false;
  f.Timer1.SetEnabled(false);
  f.Timer2.SetEnabled(false);
  f.Readparameters1.SetEnabled(false);
  f.Writeparameters1.SetEnabled(false);
  f.Firmwareupgrade1.SetEnabled(false);
  // The other commands on the link come back as they were (the poll switches them by the
  // device's kind, and it is stopped meanwhile).
  for (ui::MenuItem* item : {&f.Uploadvoicemessages1, &f.alker1, &f.dELETE1, &f.Deleteresets1,
                             &f.Defaultvalue1, &f.Remotecontrol1}) {
    if (!item->Enabled()) continue;
    item->SetEnabled(false);
    f.CommandsHeldByTransfer.push_back(item);
  }
  platform::CurrentClock().SleepProcessingMessages(kFirstPauseMs);
  f.pbPB.SetVisible(true);
  platform::CurrentClock().ProcessMessages();
  platform::CurrentClock().SleepProcessingMessages(kSecondPauseMs);
  f.Timer1.SetInterval(1);  // it may have slowed down for an unanswered identification
  f.Timer1.SetEnabled(true);
}

void TForm1Link::EndCommunication() {
  TForm1& f = Self();
  f.PollEnabled = true;
  platform::CurrentClock().SleepProcessingMessages(kFirstPauseMs);
  f.pbPB.SetVisible(false);
  f.pbPB.SetPosition(1);
  platform::CurrentClock().SleepProcessingMessages(kSecondPauseMs);
  // The clear of a write's note is normally on disk long before. On a slow disk the window
  // keeps answering meanwhile with the commands still off: a write started now would begin
  // its own note while this one is under way.
  if (f.MarkStore.valid()) AwaitUnfinishedWriteMark(f.MsgMarkNotCleared);
  f.Timer1.SetEnabled(false);
  f.Timer2.SetEnabled(true);
  // The commands for a device come back only while the window shows one: a transfer that
  // another device (or none) answered leaves the window showing that.
  const bool deviceShown = f.LinkIdentified && FindParameterDeviceKind(f.Label108.Caption());
  f.Readparameters1.SetEnabled(deviceShown);
  f.Writeparameters1.SetEnabled(deviceShown);
  f.Firmwareupgrade1.SetEnabled(true);
  if (RemoteMenuAllowed(f)) f.Remotecontrol1.SetEnabled(true);
  for (ui::MenuItem* item : f.CommandsHeldByTransfer)
    item->SetEnabled(deviceShown || item == &f.alker1 || item == &f.Remotecontrol1);
  f.CommandsHeldByTransfer.clear();
  EndTransfer(f, Transfer::Cable);
  ApplyUnfinishedWriteHold();
  TellLogFailure();
}
