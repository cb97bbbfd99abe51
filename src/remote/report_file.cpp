#include "remote/report_file.h"

#include <unistd.h>

#include "platform/atomic_file.h"

ReportFile::~ReportFile() { Close(); }

bool ReportFile::Create(const std::string& path) {
  Close();
  fd_ = platform::CreatePrivateFile(path);
  return fd_ >= 0;
}

void ReportFile::Line(const std::string& text) {
  if (fd_ >= 0) platform::WriteAllTo(fd_, text + "\r\n");
}

void ReportFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}
