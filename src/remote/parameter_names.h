// parameter_names.h - a readable name for each of the 256 bytes of the Alarm image, taken from
// the captions the main window shows at this moment, for the compare window's listing.
#pragma once

#include <string>
#include <vector>

class TForm1;

// Every name is exactly this many characters wide (not bytes), blank-padded on the right.
inline constexpr int kParameterNameWidth = 50;

// Names of bytes 1..256 (element 0 is unused and empty), in the layout of the window's
// generation (NewGeneration).
std::vector<std::string> BuildParameterNames(const TForm1& form);
