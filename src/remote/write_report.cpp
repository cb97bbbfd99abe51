/*
 * Writes the report of a remote write through a ReportFile: Create opens it and writes two header
 * lines, Line and Sent add lines, and Finish writes the closing line and closes it.
 */
#include "remote/write_report.h"

#include <QDateTime>
#include <QLocale>

#include "remote/programming_scripts.h"

std::string ReportDateTime() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  // The locale's short date and long time, for example "<date>-<time with seconds>".
  return locale.toString(now.date(), QLocale::ShortFormat).toStdString() + "-" +
         locale.toString(now.time(), QLocale::LongFormat).toStdString();
}

bool WriteReport::Create(const std::string& path, const std::string& telephoneNumber,
                         const std::string& parallelNumber, bool gsm) {
  // If creation fails, nothing is written and the caller gets false.
  if (!file_.Create(path)) return false;
  Line("Write report " + ReportDateTime());
  Line("Communicator on telephone number :" + telephoneNumber + "  - " +
       "number of communicator :" + parallelNumber + "  - " +
       (gsm ? "GSM connection" : "normal connection"));
  return true;
}

void WriteReport::Line(const std::string& text) {
  file_.Line(text);
}

// The command passes through MaskedCommand before it is written.
void WriteReport::Sent(const std::string& command) { Line("> " + MaskedCommand(command)); }

void WriteReport::Finish() {
  // A report that was never opened, or is already closed, gets no closing line.
  if (!file_.IsOpen()) return;
  Line("End of report " + ReportDateTime());
  Close();
}

void WriteReport::Close() { CloseReport(file_); }
