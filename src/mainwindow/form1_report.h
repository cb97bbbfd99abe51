// form1_report.h - the main window's print command (File menu) for the parameter report.
#pragma once

#include "ui/menu_item.h"

class TForm1Report {
 public:
  TForm1Report() { Print1.SetCaption("Print"); }
  virtual ~TForm1Report() = default;
  TForm1Report(const TForm1Report&) = delete;
  TForm1Report& operator=(const TForm1Report&) = delete;

  ui::MenuItem Print1{"Print1"};
};
