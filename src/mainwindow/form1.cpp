#include "mainwindow/form1.h"

#include "mainwindow/application_title.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : ui::Form("Form1", kApplicationTitle) {
  OnShow = [this] { Forw(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
}
