#include "mainwindow/form1.h"

#include "mainwindow/application_title.h"
#include "mainwindow/entry_rules.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/page_handlers.h"
#include "mainwindow/report_command.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : ui::Form("Form1", kApplicationTitle) {
  OnShow = [this] { Forw(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  WireOverviewTwins(*this);
  WirePageHandlers(*this);
  WireLinkHandlers();
  WireReport(*this);
  WireEntryRules(*this);
  AssembleMainMenu();
}

void TForm1::AssembleMainMenu() {
  for (ui::MenuItem* menu : {&File1, &Communicator1, &Option1, &Remotecontrol1, &alker1, &Help1})
    MainMenu1.Add(menu);
  File1.Add(&Print1);
  Communicator1.Add(&Readparameters1);
  Communicator1.Add(&Writeparameters1);
  Communicator1.Add(&Uploadvoicemessages1);
  Option1.Add(&Firmwareupgrade1);
  Option1.Add(&LogFile1);
}
