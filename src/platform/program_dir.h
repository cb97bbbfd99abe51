// program_dir.h - the folder of the executable, where the program keeps "Config.ini", its
// logs, and finds its language files, help text and logo. Paths are joined with "/".
#pragma once

#include <string>

namespace platform {

// With a trailing "/".
std::string ProgramDir();
// Makes ProgramDir() answer `folder` (a trailing "/" is added); empty restores the real one.
void SetProgramDir(std::string folder);

}  // namespace platform
