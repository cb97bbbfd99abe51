// button_style_reader.h - button style names as layouts store them, with the legacy names of
// the themed looks.
#pragma once

#include <string_view>

#include "controls/button_face.h"

namespace controls {

// "ubsWinXP" gives ubsWin40, "ubsWinXPCombo" ubsCombo and "ubsWinXPTool" ubsExplorer, each with
// xpLook true; any other identifier is one of the style names (xpLook false). False, and
// nothing set, for an unknown identifier.
bool ReadButtonStyle(std::string_view identifier, TLuxUserButtonStyle& style, bool& xpLook);
// The stored name of a style.
std::string_view ButtonStyleName(TLuxUserButtonStyle style);

}  // namespace controls
