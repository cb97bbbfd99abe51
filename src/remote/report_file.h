// report_file.h - a remote read or write report while it is written: created anew under its
// name and readable by the user only (it records the call), each line on disk at once.
#pragma once

#include <string>

class ReportFile {
 public:
  ReportFile() = default;
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Replaces whatever the name held (a planted link is replaced, not followed); false when the
  // file cannot be created.
  bool Create(const std::string& path);
  // `text` and CR LF; nothing when closed.
  void Line(const std::string& text);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
