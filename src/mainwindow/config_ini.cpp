#include "mainwindow/config_ini.h"

#include "mainwindow/application_title.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/profile_document.h"

namespace config_ini {

namespace {
constexpr const char* kInfoKeyPrefix = "Config file with basic setting of program ";
}

std::string PathIn(const std::string& programDir) {
  if (auto found = platform::FindFileIgnoringCase(programDir, kFileName)) return *found;
  return programDir + kFileName;
}

bool ExistsIn(const std::string& programDir) {
  return platform::FindFileIgnoringCase(programDir, kFileName).has_value();
}

SizeTexts ReadSize(const platform::profile::ProfileFile& file, const SizeTexts& defaults) {
  SizeTexts size;
  size.top = file.ReadString("SIZE", "Top", defaults.top);
  size.left = file.ReadString("SIZE", "Left", defaults.left);
  size.height = file.ReadString("SIZE", "Height", defaults.height);
  size.width = file.ReadString("SIZE", "Width", defaults.width);
  return size;
}

int Bound(const std::string& text, const std::string& defaultText) {
  if (auto value = platform::profile::ParseInteger(text)) return *value;
  return platform::profile::ParseInteger(defaultText).value_or(0);
}

Setup ReadSetup(const platform::profile::ProfileFile& file) {
  Setup setup;
  setup.languageName = file.ReadString("Setup", "Lang", "English.lng");
  setup.logOn = file.ReadInteger("Setup", "LOGFILE", 1) == 1;
  setup.newGeneration = file.ReadInteger("Setup", "NEW-QRT", 1) == 1;
  const std::string pace = file.ReadString("Setup", "PACE", "");
  setup.classicPace = !pace.empty() && pace != "0";
  return setup;
}

bool Write(platform::profile::ProfileFile& file, const Written& values) {
  return file.WriteString("Info", std::string(kInfoKeyPrefix) + kApplicationTitle, "OK") &&
         file.WriteString("-", "-", "-") &&
         file.WriteInteger("Setup", "USB", 1) &&
         file.WriteString("Setup", "Lang", values.languageName) &&
         file.WriteInteger("Setup", "LOGFILE", values.logOn ? 1 : 0) &&
         file.WriteInteger("Setup", "NEW-QRT", values.newGeneration ? 1 : 0) &&
         file.WriteString("SIZE", "Left", std::to_string(values.left)) &&
         file.WriteString("SIZE", "Top", std::to_string(values.top)) &&
         file.WriteString("SIZE", "Height", std::to_string(values.height)) &&
         file.WriteString("SIZE", "Width", std::to_string(values.width));
}

std::string NamePart(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowWriteError(const std::string& path) {
  platform::dialogs::MessageBox("Unable to write to " + path,
                                platform::dialogs::ApplicationTitle(),
                                platform::dialogs::Buttons::Ok, platform::dialogs::Icon::Error);
}

}  // namespace config_ini
