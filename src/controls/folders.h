// folders.h - the folders the library finds its files in. Paths are joined with "/".
#pragma once

#include <string>

namespace controls {

enum TLuxPathPrefix { ppWindows, ppSystem, ppProgram, ppFixed };

// The user's settings folder, where the desktop keeps per-user configuration files.
std::string WindowsFolder();
// The folder of the system's shared libraries.
std::string SystemFolder();
// The folder of the running program.
std::string ProgramFolder();
// The folder of prefix with exactly one trailing "/" when withSeparator, else none; ppFixed
// gives an empty text (the file name is taken as it stands).
std::string PrefixFolder(TLuxPathPrefix prefix, bool withSeparator);

}  // namespace controls
