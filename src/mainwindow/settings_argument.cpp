/*
 * Decides from a start-up argument's length and extension whether it names a settings file, and
 * gives the name to open it by. Blank counts every byte up to the space, control characters
 * included.
 */
#include "mainwindow/settings_argument.h"

#include <cctype>

namespace {
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string ArgumentExtension(const std::string& argument) {
  const auto dot = argument.rfind('.');
  // The last dot of the whole argument counts, even one inside a folder name: "C:\a.b\file" gives
  // "B\FILE".
  std::string extension = dot == std::string::npos ? argument : argument.substr(dot + 1);
  while (!extension.empty() && Blank(extension.back())) extension.pop_back();
  std::size_t first = 0;
  while (first < extension.size() && Blank(extension[first])) ++first;
  extension.erase(0, first);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

SettingsArgument ClassifySettingsArgument(const std::string& argument) {
  if (argument.size() < 8) return SettingsArgument::TooShort;
  if (ArgumentExtension(argument) != "GDL") return SettingsArgument::NotSettings;
  return SettingsArgument::SettingsFile;
}

std::string SettingsFileNameFromArgument(const std::string& argument) {
  std::string name = argument;
  while (!name.empty() && Blank(name.back())) name.pop_back();
  return name;
}
