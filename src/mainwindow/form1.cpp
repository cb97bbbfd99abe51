#include "mainwindow/form1.h"

#include "mainwindow/application_title.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/page_handlers.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : ui::Form("Form1", kApplicationTitle) {
  OnShow = [this] { Forw(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  WireOverviewTwins(*this);
  WirePageHandlers(*this);
  WireLinkHandlers();
}
