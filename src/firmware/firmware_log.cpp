#include "firmware/firmware_log.h"

#include <QDateTime>
#include <QLocale>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

bool FirmwareLogFile::Start(const std::string& path) {
  Close();
  path_ = path;
  std::remove(path.c_str());
  // The log names the device and its firmware: for the user's eyes only.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) ::close(fd);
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

namespace {

QString TimeFormatWithoutZone(const QString& format) {
  // Qt's long time format ends in the time zone ("t"); the log's time is the clock's alone.
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') continue;
    kept += c;
  }
  return kept.simplified();
}

}  // namespace

std::string FirmwareLogTimeStamp(const QDateTime& when, const QLocale& locale) {
  return (locale.toString(when.date(), QLocale::ShortFormat) + "-" +
          locale.toString(when.time(),
                          TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat))))
      .toStdString();
}

std::string FirmwareLogTimeStamp() {
  return FirmwareLogTimeStamp(QDateTime::currentDateTime(), QLocale());
}
