// The main window's start-up, activation and shut-down handlers.
#include "link/usb_link.h"
#include "mainwindow/factory_defaults.h"
#include "mainwindow/form1.h"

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

  // The window is idle once it is shown, so the status poll may ask whatever device it finds.
  // (Only a successful first connection opened the poll before: a cable plugged in after the
  // program had started was then never identified.)
  ConnectUsbLink(*this);
  PollEnabled = true;
}

void TForm1::FormActivate() {}

void TForm1::FormClose() {}
