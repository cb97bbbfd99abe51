// color_names.h - a colour as the stored layouts and the design-time summaries name it: the
// standard and system colours by their names, any other value as "$" and eight hex digits.
#pragma once

#include <string>

#include "controls/colors.h"

namespace controls {

std::string ColorToString(TColor color);

}  // namespace controls
