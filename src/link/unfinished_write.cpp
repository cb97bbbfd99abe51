// A parameter write that ended without the device's "Z" or "E" may have left the device in the
// middle of its write: it then takes every byte it gets as the next element and, at the last
// one, keeps the whole block. So while WriteUnfinished is set nothing is sent at all: the poll
// asks nothing and every command that would use the cable is off. Only the technician can say
// that the device was switched off and on; after that the poll asks again, and a device still
// in its write answers "D" and is held again (the poll looks for it).
#include <string>

#include "mainwindow/form1.h"
#include "platform/dialogs.h"

std::string TForm1Link::UnfinishedWriteText() {
  TForm1& f = Self();
  return f.MsgUnfinishedWrite + "\r\n\r\n" + f.MsgUnfinishedWriteSteps;
}

void TForm1Link::ApplyUnfinishedWriteHold() {
  TForm1& f = Self();
  f.Devicerestarted1.SetVisible(f.WriteUnfinished);
  f.Devicerestarted1.SetEnabled(f.WriteUnfinished);
  if (!f.WriteUnfinished) return;
  for (ui::MenuItem* item :
       {&f.Readparameters1, &f.Writeparameters1, &f.Firmwareupgrade1, &f.Uploadvoicemessages1,
        &f.alker1, &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1, &f.Remotecontrol1})
    item->SetEnabled(false);
  f.StatusBar1.SetPanelText(0, f.TxtIncompleteWriteStatus);
}

void TForm1Link::Devicerestarted1Click() {
  TForm1& f = Self();
  if (!f.WriteUnfinished) return;
  const auto answer = platform::dialogs::AskDefaultNo(
      f.MsgDeviceRestartedQuestion + "\r\n\r\n" + f.MsgDeviceRestartedOnlyThen,
      f.MsgIncompleteWriteCaption);
  if (answer != platform::dialogs::Answer::Yes) return;
  f.WriteUnfinished = false;
  f.WriteLog("Device switched off and on: the poll resumes");
  ApplyUnfinishedWriteHold();
  f.StatusBar1.SetPanelText(0, "USB: " + f.UsbStateText);
}
