/*
 * Wraps an owner-only replacement file as a report: each line goes out with CR LF, and Close
 * commits the replacement, so the name takes the report only when it was written whole.
 */
#include "remote/report_file.h"

#include "mainwindow/form1.h"
#include "platform/dialogs.h"

ReportFile::~ReportFile() { Close(); }

bool ReportFile::Create(const std::string& path, bool removeStale) {
  Close();
  return file_.Create(path, removeStale);
}

void ReportFile::Line(const std::string& text) { file_.Write(text + "\r\n"); }

// With no file open this counts as success; otherwise it returns the commit's result.
bool ReportFile::Close() { return !file_.IsOpen() || file_.Commit(); }

void CloseReport(ReportFile& report) {
  // The path is copied first so the message can still name it after Close.
  const std::string path = report.Path();
  if (!report.Close() && Form1) platform::dialogs::ShowMessage(Form1->MsgCannotWriteReport + path);
}
