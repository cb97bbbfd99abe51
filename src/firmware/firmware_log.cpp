#include "firmware/firmware_log.h"

#include <QDateTime>
#include <QLocale>
#include <fstream>

bool FirmwareLogFile::Start(const std::string& path) {
  Close();
  path_ = path;
  return out_.Create(path);
}

void FirmwareLogFile::WriteLine(const std::string& line) {
  if (!held_) {
    out_.Line(line);
    return;
  }
  if (!heldText_.empty()) heldText_ += "\r\n";
  heldText_ += line;
}

void FirmwareLogFile::Release() {
  held_ = false;
  if (!heldText_.empty()) out_.Line(heldText_);
  heldText_.clear();
}

void FirmwareLogFile::Close() {
  Release();
  out_.Close();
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
