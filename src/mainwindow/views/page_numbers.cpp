// Pages of the telephone numbers: the older page by call type, the newer one by event.
#include <QLabel>

#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"
#include "mainwindow/views/phone_rows.h"

namespace mainwindow::views {

void BuildNumbersPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox5, "Emergency call");
  b.Row({f.Label26, "11 Telephone number 1:"}, f.Edit8, {f.CheckBox2, "Confirming"});
  b.Row({f.Label27, "12 Telephone number 2:"}, f.Edit9, {f.CheckBox5, "Confirming"});
  b.Row({f.Label28, "13 Telephone number 3:"}, f.Edit10, {f.CheckBox6, "Confirming"});
  b.Row({f.Label29, "14 Telephone number 4:"}, f.Edit11, {f.CheckBox7, "Confirming"});
  b.Row({f.Label30, "15 Telephone number 5:"}, f.Edit12, {f.CheckBox13, "Confirming"});
  b.Row({f.Label31, "16 Telephone number 6:"}, f.Edit13, {f.CheckBox14, "Confirming"});
  b.Group(f.LuxGroupBox6, "Service call");
  b.Row({f.Label32, "22 Telephone number:"}, f.Edit14, {f.CheckBox15, "Confirming"});
  b.Group(f.LuxGroupBox7, "Technical call");
  b.Row({f.Label33, "21 Telephone number:"}, f.Edit15, {f.CheckBox16, "Confirming"});
  b.Group(f.LuxGroupBox8, "Call from counter INP3");
  b.Row({f.Label34, "23 Telephone number:"}, f.Edit16, {f.CheckBox17, "Confirming"});
}

void BuildNewerNumbersPage(TForm1& f, PageBuilder& b) {
  // With a larger desktop font a caption takes a second line rather than push the check boxes
  // out of sight; never a third.
  b.SetShortestCaptionLine(12);
  b.SetMostCaptionLines(2);
  b.Group("Telephone numbers");
  b.Row("", "", {f.StaticText17, "Confirm"}, {f.StaticText18, "Enable"});
  for (const PhoneRow& row : PhoneRows(f))
    b.Row({*row.pageCaption, row.caption}, *row.number, *row.confirm, *row.enabled);
}

}  // namespace mainwindow::views
