#include "mainwindow/config_ini.h"

#include "mainwindow/application_title.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/profile_document.h"

namespace config_ini {

namespace {
constexpr const char* kInfoKeyPrefix = "Config file with basic setting of program ";
constexpr const char* kUnfinishedWriteKey = "UNFINISHED-WRITE";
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
  // Only the file name counts: the language files sit beside the program.
  setup.languageName = NamePart(file.ReadString("Setup", "Lang", "English.lng"));
  setup.logOn = file.ReadInteger("Setup", "LOGFILE", 1) == 1;
  setup.newGeneration = file.ReadInteger("Setup", "NEW-QRT", 1) == 1;
  const std::string pace = file.ReadString("Setup", "PACE", "");
  setup.classicPace = !pace.empty() && pace != "0";
  setup.unfinishedWrite = file.ReadInteger("Setup", kUnfinishedWriteKey, 0) == 1;
  return setup;
}

bool Write(platform::profile::ProfileFile& file, const Written& values) {
  // One file with every key, or the old one: never a mix of old and new keys.
  std::vector<platform::profile::ProfileFile::Entry> entries{
      {"Info", std::string(kInfoKeyPrefix) + kApplicationTitle, "OK"},
      {"-", "-", "-"},
      {"Setup", "USB", "1"},
      {"Setup", "Lang", values.languageName},
      {"Setup", "LOGFILE", values.logOn ? "1" : "0"},
      {"Setup", "NEW-QRT", values.newGeneration ? "1" : "0"},
      {"SIZE", "Left", std::to_string(values.left)},
      {"SIZE", "Top", std::to_string(values.top)},
      {"SIZE", "Height", std::to_string(values.height)},
      {"SIZE", "Width", std::to_string(values.width)},
  };
  // Only a program that left a write unfinished needs the key; once there, it follows.
  if (values.unfinishedWrite || !file.ReadString("Setup", kUnfinishedWriteKey, "").empty())
    entries.push_back({"Setup", kUnfinishedWriteKey, values.unfinishedWrite ? "1" : "0"});
  return file.WriteStrings(entries);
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
