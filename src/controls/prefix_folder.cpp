/*
 * Turns a path prefix into a folder: the user's settings folder from XDG_CONFIG_HOME, else HOME
 * plus /.config, else /tmp; /etc for the system; the program directory for ppProgram.
 */
#include "controls/prefix_folder.h"

#include <cstdlib>

#include "platform/program_dir.h"

namespace controls {
namespace {

std::string UserSettingsFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config";
  return "/tmp";
}

}  // namespace

std::string PrefixFolder(TLuxPathPrefix prefix, bool withSeparator) {
  std::string folder;
  switch (prefix) {
    case ppWindows: folder = UserSettingsFolder(); break;
    case ppSystem: folder = "/etc"; break;
    case ppProgram: folder = platform::ProgramDir(); break;
    case ppFixed: return {};
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The loop above has already cut trailing slashes, keeping only a lone root, so "/etc//" became
  // "/etc" and now gets one "/", while "/" gets no second one.
  if (withSeparator && folder != "/") folder += '/';
  return folder;
}

}  // namespace controls
