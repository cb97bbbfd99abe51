/*
 * Builds the main window: binds its show, activate and close events, lets each part wire its own
 * handlers, assembles the main menu, then sets up the lux labels, the log's failure texts and a
 * watch on the technician's edits, which the destructor removes.
 */
#include "mainwindow/form1.h"

#include "link/kept_read.h"
#include "mainwindow/application_title.h"
#include "mainwindow/entry_rules.h"
#include "mainwindow/lux_label_design.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/page_handlers.h"
#include "mainwindow/startup_shutdown.h"
#include "mainwindow/topic_tree.h"
#include "mainwindow/report_command.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : ui::Form("Form1", kApplicationTitle) {
  OnShow = [this] { Forw(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  WireOverviewTwins(*this);
  WirePageHandlers(*this);
  WireTopicTree(*this);
  WireLinkHandlers();
  WireLanguageMenu();
  WireDocumentHandlers();
  WireReport(*this);
  WireEntryRules(*this);
  WireWindowCommands();
  WireRemoteHandlers();
  AssembleMainMenu();
  WireStartupShutdown(*this);
  SetUpLuxLabels(*this);
  LogText.UseFailureTexts(MsgCannotCreateLog, MsgCannotWriteLog);
  // The watch passes each control the technician edits to NoteUserEdit; its handle is kept so the
  // destructor can end it.
  userEdits_ = ui::WatchUserEdits([this](ui::Control& c) { NoteUserEdit(*this, c); });
}

// Ending the watch here keeps its callback, which holds this, from running after the window is
// gone.
TForm1::~TForm1() { ui::UnwatchUserEdits(userEdits_); }

void TForm1::AssembleMainMenu() {
  for (ui::MenuItem* menu : {&File1, &Communicator1, &Option1, &Remotecontrol1, &alker1, &Help1})
    MainMenu1.Add(menu);
  for (ui::MenuItem* item : {&New1, &Open1, &Save1, &Saveas1, &Print1}) File1.Add(item);
  Communicator1.Add(&Readparameters1);
  Communicator1.Add(&Writeparameters1);
  Communicator1.Add(&Uploadvoicemessages1);
  Communicator1.Add(&Devicerestarted1);
  // Exit1 still ends File1, after Print1, because it is appended to that menu's items.
  File1.Add(&Exit1);
  Option1.Add(&Sampleoftones1);
  Option1.Add(&Firmwareupgrade1);
  Option1.Add(&LogFile1);
  for (ui::MenuItem* item : {&Connect1, &readdata1, &Writedata1, &Unconnect1, &Compare1})
    Remotecontrol1.Add(item);
  // N8 and Connect2 become top-level menus after Help1.
  MainMenu1.Add(&N8);
  N8.Add(&imeofconnection1);
  MainMenu1.Add(&Connect2);
  Connect2.Add(&Numberofrepeat1);
  Help1.Add(&About1);
}
