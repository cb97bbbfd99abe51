/*
 * Resolves the folder each path prefix stands for, trimming trailing slashes so PrefixFolder can
 * add exactly one when asked.
 */
#include "controls/folders.h"

#include <QStandardPaths>

#include "platform/program_dir.h"

namespace controls {
namespace {

std::string WithoutSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string WindowsFolder() {
  return WithoutSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
}

std::string SystemFolder() { return "/usr/lib"; }

std::string ProgramFolder() { return WithoutSeparator(platform::ProgramDir()); }

std::string PrefixFolder(TLuxPathPrefix prefix, bool withSeparator) {
  std::string folder;
  switch (prefix) {
    case ppWindows: folder = WindowsFolder(); break;
    case ppSystem: folder = SystemFolder(); break;
    case ppProgram: folder = ProgramFolder(); break;
    case ppFixed: return {};
  }
  // An empty folder also gets the separator, giving "/".
  if (withSeparator && (folder.empty() || folder.back() != '/')) folder += '/';
  return folder;
}

}  // namespace controls
