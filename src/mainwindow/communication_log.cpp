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
  file_.open(path_, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!file_.is_open()) throw std::runtime_error("Cannot create the log file " + path_);
  WriteLine(">>>> Start Report <<<<");
  WriteLine("========================");
  WriteLine(caption);
  WriteLine(LogDateTimeLine());
}

void CommunicationLog::WriteLine(const std::string& line) {
  if (!file_.is_open()) return;
  file_ << line << "\r\n";
  if (!file_) {
    file_.close();
    throw std::runtime_error("Cannot write the log file " + path_);
  }
}

void CommunicationLog::Close() {
  if (file_.is_open()) file_.close();
}

std::string LogDateTimeLine() {
  const QLocale locale = QLocale::system();
  const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString time = QTime::currentTime().toString("HH:mm:ss");
  return (date + "-" + time).toStdString();
}
