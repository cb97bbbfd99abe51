#include "firmware/firmware_log.h"

#include <QDateTime>
#include <QLocale>
#include <cstdio>

bool FirmwareLogFile::Start(const std::string& path) {
  Close();
  path_ = path;
  std::remove(path.c_str());
  out_.open(path, std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void FirmwareLogFile::WriteLine(const std::string& line) {
  if (out_.is_open()) out_ << line << "\r\n" << std::flush;
}

void FirmwareLogFile::Close() {
  if (out_.is_open()) out_.close();
}

std::vector<std::string> FirmwareLogFile::ReadLines() const {
  std::vector<std::string> lines;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string FirmwareLogTimeStamp() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  return (locale.toString(now.date(), QLocale::ShortFormat) + "-" +
          locale.toString(now.time(), QLocale::LongFormat))
      .toStdString();
}
