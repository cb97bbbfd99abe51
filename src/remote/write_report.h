// write_report.h - the plain-text report of a remote write ("LF-W-<date>-<time>.TXT"): lines
// ended by CR LF, commands and replies as they went over the line, the service password
// masked.
#pragma once

#include <string>

#include "remote/report_file.h"

class WriteReport {
 public:
  // Starts the report (readable by the user only; it replaces an old one, or a link, when it
  // is closed) and writes the two header lines. False when it cannot be created.
  bool Create(const std::string& path, const std::string& telephoneNumber,
              const std::string& parallelNumber, bool gsm);
  // One line; "> " + a command is written with the password masked.
  void Line(const std::string& text);
  void Sent(const std::string& command);
  // Writes "End of report ..." and closes; nothing when it is not open.
  void Finish();
  // Puts the report in place under its name; one that could not be written whole is named in
  // a message and the earlier report of that name is kept.
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

 private:
  ReportFile file_;
};

// The current date in the short date form and the time with seconds, joined by "-".
std::string ReportDateTime();
