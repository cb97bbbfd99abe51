#include "firmware/firmware_log.h"

#include <QDateTime>
#include <QLocale>

#include <chrono>

FirmwareLogFile::~FirmwareLogFile() {
  Close();
  Stored();
}

bool FirmwareLogFile::Start(const std::string& path) {
  Close();
  // A closed log still being stored has its temporary beside the name, where a new log
  // removes the ones a killed run left: it is not one of them.
  const bool storing =
      storing_.valid() && storing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  lines_.clear();
  out_ = std::make_unique<ReportFile>();
  return out_->Create(path, !storing);
}

void FirmwareLogFile::WriteLine(const std::string& line) {
  // The lines as the file, read back, gives them: cut at each LF, one CR before it dropped.
  const std::string text = line + "\r\n";
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines_.emplace_back(text, at, end - at - (end > at && text[end - 1] == '\r' ? 1 : 0));
  if (!held_) {
    if (out_) out_->Line(line);
    return;
  }
  if (!heldText_.empty()) heldText_ += "\r\n";
  heldText_ += line;
}

void FirmwareLogFile::Release() {
  held_ = false;
  if (!heldText_.empty() && out_) out_->Line(heldText_);
  heldText_.clear();
}

void FirmwareLogFile::Close() {
  Release();
  if (!IsOpen()) {
    out_.reset();
    return;
  }
  // After the log before, so that the newer log is the one left under the name.
  storing_ = std::async(std::launch::async,
                        [before = std::move(storing_), file = std::move(out_)]() mutable {
                          if (before.valid()) before.wait();
                          return file->Close();
                        });
}

bool FirmwareLogFile::Stored() { return !storing_.valid() || storing_.get(); }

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
