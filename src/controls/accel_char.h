// accel_char.h - the accelerator of a caption: the character after a single '&'.
#pragma once

#include <string>

namespace controls {

// Whether key (either case) is the caption's accelerator; "&&" is a plain ampersand.
bool IsAccel(char key, const std::string& caption);

}  // namespace controls
