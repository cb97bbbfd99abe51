// version_text.h - the program's version as the about window and the main window's caption
// show it: product version fields as "%d.%02d.%02d.%02d" (1.2.3.4 gives "1.02.03.04").
#pragma once

#include <string>

#include "platform/version.h"

// The version text of a program file; only this program's own file carries one, any other
// file (or none at all) gives the empty text.
std::string GetVersion(const std::string& fileName);

// The path of this program's own file.
std::string ProgramFileName();

// Formats the four product version fields.
std::string FormatVersion(const platform::version::Fields& fields);
