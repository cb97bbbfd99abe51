/*
 * Answers from the override when one is set, and otherwise from Qt's arguments with the first, the
 * program name, dropped; without a QCoreApplication the list is empty.
 */
#include "platform/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

namespace platform {
namespace {
std::optional<std::vector<std::string>>& Override() {
  static std::optional<std::vector<std::string>> arguments;
  return arguments;
}
}  // namespace

std::vector<std::string> CommandLineArguments() {
  if (Override()) return *Override();
  std::vector<std::string> arguments;
  if (!QCoreApplication::instance()) return arguments;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  return arguments;
}

void SetCommandLineArguments(const std::vector<std::string>* arguments) {
  // The list is copied, so the caller's vector need not outlive the call.
  if (arguments)
    Override() = *arguments;
  else
    Override().reset();
}

}  // namespace platform
