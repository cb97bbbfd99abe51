/*
 * Starts the communication log afresh with a header of marker line, rule, caption and timestamp,
 * then appends CR LF lines until it is closed or a write fails.
 */
#include "mainwindow/communication_log.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cstdio>
#include <stdexcept>

void CommunicationLog::Open(const std::string& folder, const std::string& caption) {
  // Closing first means a second Open never keeps the earlier file held.
  Close();
  path_ = folder + kFileName;
  std::remove(path_.c_str());  // every opening starts afresh
  if (!file_.Create(path_)) throw std::runtime_error(CannotCreate() + path_);
  WriteLine(">>>> Start Report <<<<");
  WriteLine("========================");
  WriteLine(caption);
  WriteLine(LogDateTimeLine());
}

void CommunicationLog::WriteLine(const std::string& line) {
  if (!file_.IsOpen()) return;
  if (!file_.Write(line + "\r\n")) {
    file_.Close();  // one message; the rest of the session goes unlogged
    throw std::runtime_error(CannotWrite() + path_);
  }
}

std::string CommunicationLog::CannotCreate() const {
  // Until UseFailureTexts is called, the built-in English wording is used.
  return cannotCreate_ ? *cannotCreate_ : "Cannot create the log file ";
}

std::string CommunicationLog::CannotWrite() const {
  return cannotWrite_ ? *cannotWrite_ : "Cannot write the log file ";
}

void CommunicationLog::Close() {
  file_.Close();
}

std::string LogDateTimeLine() {
  const QLocale locale = QLocale::system();
  const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  // The time is always 24-hour with seconds, as "14:05:09", while the date follows the system
  // locale.
  const QString time = QTime::currentTime().toString("HH:mm:ss");
  return (date + "-" + time).toStdString();
}
