// settings_argument.h - the settings file named on the command line.
#pragma once

#include <string>

// What a start-up argument names.
enum class SettingsArgument {
  TooShort,     // fewer than 8 characters: no file chosen
  NotSettings,  // its extension is not "GDL"
  SettingsFile,
};

// The extension as the check takes it: the text after the last "." of the whole argument
// (the whole argument when it has none), blanks and control characters trimmed, upper case.
std::string ArgumentExtension(const std::string& argument);
SettingsArgument ClassifySettingsArgument(const std::string& argument);
// The name to open: trailing blanks and control characters dropped, as Windows drops them from
// a file name, so an argument with a trailing blank still opens its file.
std::string SettingsFileNameFromArgument(const std::string& argument);
