/*
 * Sets the captions of the main window's menu commands and their starting state: the voice-module
 * menu and the power-cycle confirmation start hidden, and the device commands start disabled.
 */
#include "mainwindow/form1_menus.h"

TForm1Menus::TForm1Menus() {
  File1.SetCaption("File");
  Option1.SetCaption("Option");
  Help1.SetCaption("Help");
  Remotecontrol1.SetCaption("Remote");
  alker1.SetCaption("Dozozu");
  alker1.SetVisible(false);
  Readparameters1.SetCaption("Read parameters");
  Writeparameters1.SetCaption("Write parameters");
  Firmwareupgrade1.SetCaption("Firmware upgrade");
  Uploadvoicemessages1.SetCaption("Upload voice messages");
  Devicerestarted1.SetCaption("Device switched off and on");
  Devicerestarted1.SetVisible(false);
  // The log starts switched off, so its caption starts with the off wording; this caption is the
  // Option menu's only sign of the log state.
  LogFile1.SetCaption("LogFile is disable");
  dELETE1.SetCaption("Delete time of service call");
  Deleteresets1.SetCaption("Delete resets");
  Defaultvalue1.SetCaption("Default value");
  // Device commands wait for the first poll that finds a device.
  Readparameters1.SetEnabled(false);
  Writeparameters1.SetEnabled(false);
  Uploadvoicemessages1.SetEnabled(false);
}
