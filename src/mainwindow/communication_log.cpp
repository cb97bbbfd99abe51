#include "mainwindow/communication_log.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cstdio>
#include <stdexcept>

void CommunicationLog::Open(const std::string& folder, const std::string& caption) {
  Close();
  path_ = folder + kFileName;
  std::remove(path_.c_str());  // every opening starts afresh
  if (!file_.Create(path_)) throw std::runtime_error("Cannot create the log file " + path_);
  WriteLine(">>>> Start Report <<<<");
  WriteLine("========================");
  WriteLine(caption);
  WriteLine(LogDateTimeLine());
}

void CommunicationLog::WriteLine(const std::string& line) {
  if (!file_.IsOpen()) return;
  if (!file_.Write(line + "\r\n")) {
    file_.Close();  // one message; the rest of the session goes unlogged
    throw std::runtime_error("Cannot write the log file " + path_);
  }
}

void CommunicationLog::Close() {
  file_.Close();
}

std::string LogDateTimeLine() {
  const QLocale locale = QLocale::system();
  const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString time = QTime::currentTime().toString("HH:mm:ss");
  return (date + "-" + time).toStdString();
}
