/*
 * Gives the running program's version text. GetVersion formats the product version fields only
 * when the named file resolves to this program's own file; it gives the empty text for any other
 * file, an empty name, or when no application object exists yet.
 */
#include "mainwindow/version_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

std::string FormatVersion(const platform::version::Fields& f) {
  char text[64];
  std::snprintf(text, sizeof text, "%d.%02d.%02d.%02d", f.major, f.minor, f.release, f.build);
  return text;
}

std::string ProgramFileName() {
  if (!QCoreApplication::instance()) return {};
  return QCoreApplication::applicationFilePath().toStdString();
}

std::string GetVersion(const std::string& fileName) {
  const std::string own = ProgramFileName();
  if (fileName.empty() || own.empty()) return {};
  const QFileInfo asked(QString::fromStdString(fileName));
  const QFileInfo program(QString::fromStdString(own));
  // Comparing canonical paths lets a relative or linked name of the program match. The exists
  // check comes first because a missing file has an empty canonical path.
  if (!asked.exists() || asked.canonicalFilePath() != program.canonicalFilePath()) return {};
  return FormatVersion(platform::version::Product());
}
