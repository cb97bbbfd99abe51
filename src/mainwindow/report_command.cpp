/*
 * Runs the printed report. First comes the printer choice, then a check of the printer's
 * resolution and page size, then a ReportLayout whose pages PrintReportContents fills between
 * Begin and End. The menu handler wraps the job in a busy cursor and keeps Print1 disabled while
 * it runs.
 */
#include "mainwindow/report_command.h"

#include <QDate>
#include <QLocale>

#include "mainwindow/form1.h"
#include "mainwindow/report_contents.h"
#include "mainwindow/report_layout.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"

void PrintReport(const TForm1& form, platform::printing::Printer& printer,
                 const std::string& date) {
  // A cancelled choice returns before anything is checked or printed.
  if (!printer.Choose()) return;
  const std::string refusal = ReportLayout::CheckPrinter(
      printer.ResolutionPpi(), printer.PageWidth(), printer.PageHeight());
  // A non-empty string from CheckPrinter is the refusal text to show; an empty one lets the job go
  // on.
  if (!refusal.empty()) {
    platform::dialogs::ShowMessage(refusal);
    return;
  }
  ReportLayout layout(printer);
  layout.Begin(form.MsgPrintJobTitle, form.TxtPrint + form.MsgPrintReportTitle, date);
  PrintReportContents(form, layout);
  layout.End();
}

void PrintReport(const TForm1& form) {
  std::unique_ptr<platform::printing::Printer> printer = platform::printing::CreatePrinter();
  PrintReport(form, *printer, ReportDate());
}

std::string ReportDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void Print1Click(TForm1& form) {
  platform::BusyCursor hourglass;
  // The guard's destructor re-enables Print1 on any exit, including a thrown PrintError. It is
  // declared after the hourglass, so it is destroyed first.
  struct Reenable {
    ui::MenuItem& item;
    ~Reenable() { item.SetEnabled(true); }
  } reenable{form.Print1};
  form.Print1.SetEnabled(false);
  PrintReport(form);
}

void WireReport(TForm1& form) {
  form.Print1.OnClick = [&form] { Print1Click(form); };
}
