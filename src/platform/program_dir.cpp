/*
 * Gives the program's folder, always ending in '/': the folder set by SetProgramDir when there is
 * one, else Qt's application folder, else the folder of /proc/self/exe, else the working folder.
 */
#include "platform/program_dir.h"

#include <QCoreApplication>
#include <filesystem>

namespace platform {
namespace {

std::string& Override() {
  static std::string folder;
  return folder;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string ExecutableFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error).string();
  return exe.parent_path().string();
}

}  // namespace

std::string ProgramDir() {
  if (!Override().empty()) return Override();
  return WithSlash(ExecutableFolder());
}

// An empty folder clears the override, so ProgramDir goes back to finding the executable's folder.
void SetProgramDir(std::string folder) { Override() = folder.empty() ? folder : WithSlash(folder); }

}  // namespace platform
