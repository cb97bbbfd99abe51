// prefix_folder.h - the folder a TLuxPathPrefix stands for.
#pragma once

#include <string>

#include "controls/ini_ctrl.h"

namespace controls {

// ppWindows: the user's settings folder; ppSystem: the system's settings folder; ppProgram:
// the program folder; ppFixed: empty. With withSeparator exactly one trailing "/", else none.
std::string PrefixFolder(TLuxPathPrefix prefix, bool withSeparator);

}  // namespace controls
