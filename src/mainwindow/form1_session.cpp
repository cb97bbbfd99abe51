/*
 * Writes log lines only while logging is enabled; a failing write closes the log, keeping the
 * first failure's reason.
 */
#include "mainwindow/form1_session.h"

#include <exception>

void TForm1Session::WriteLog(const std::string& line) {
  if (!LogEnabled) return;
  try {
    LogText.WriteLine(line);
  } catch (const std::exception& e) {
    LogEnabled = false;
    LogText.Close();
    if (LogFailure.empty()) LogFailure = e.what();
  }
}
