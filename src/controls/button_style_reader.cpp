/*
 * Translates between button style values and the names layouts store. Reading tries the three
 * legacy themed names first, which map onto existing styles and set the themed-look flag, then the
 * plain names, whose position in kNames is the style value.
 */
#include "controls/button_style_reader.h"

#include <iterator>

namespace controls {
namespace {

// Position k here is style value k in both directions, so the order must follow
// TLuxUserButtonStyle.
constexpr std::string_view kNames[] = {"ubsWin31",   "ubsWin40",          "ubsDelphi",     "ubsDelphiFlat",
                                       "ubsFlat",    "ubsFlatUnColored",  "ubsNavigator",  "ubsExplorer",
                                       "ubsExplorerColored", "ubsIntegrated", "ubsCombo", "ubsOffice",
                                       "ubsOfficeTransp", "ubsWin40Ext"};

struct Legacy {
  std::string_view name;
  TLuxUserButtonStyle style;
};
constexpr Legacy kThemedNames[] = {{"ubsWinXP", ubsWin40}, {"ubsWinXPCombo", ubsCombo}, {"ubsWinXPTool", ubsExplorer}};

}  // namespace

std::string_view ButtonStyleName(TLuxUserButtonStyle style) {
  // Negative values and values of 14 or more give an empty view.
  return style >= 0 && style < int(std::size(kNames)) ? kNames[style] : std::string_view();
}

bool ReadButtonStyle(std::string_view identifier, TLuxUserButtonStyle& style, bool& xpLook) {
  for (const auto& legacy : kThemedNames) {
    if (identifier == legacy.name) {
      style = legacy.style;
      xpLook = true;
      return true;
    }
  }
  for (size_t k = 0; k < std::size(kNames); ++k) {
    if (identifier == kNames[k]) {
      style = static_cast<TLuxUserButtonStyle>(k);
      xpLook = false;
      return true;
    }
  }
  return false;
}

}  // namespace controls
