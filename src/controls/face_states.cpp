#include "controls/face_states.h"

namespace controls {

std::string TLuxCtlSettings::SummaryText() const {
  return std::string("Transp.: ") + (transparent_ ? "True" : "False") + ", CtlXP: " + (ctlXP_ ? "True" : "False");
}

const std::vector<NamedFaceState>& FaceStates() {
  // focused, mouseAbove, down, modified, readOnly, wrongData, disabled
  static const std::vector<NamedFaceState> kStates = {
      {{0, 0, 0, 0, 0, 0, 1}, "Disabled"}, {{0, 0, 0, 0, 0, 1, 2}, "Error"},
      {{1, 0, 0, 0, 0, 2, 2}, "Focused"},  {{2, 0, 0, 0, 1, 2, 2}, "ReadOnly"},
      {{2, 1, 0, 0, 2, 2, 2}, "Hot"},      {{2, 2, 1, 0, 2, 2, 2}, "Pressed"},
      {{2, 2, 2, 1, 2, 2, 2}, "Modified"}, {{2, 2, 2, 2, 2, 2, 2}, "Normal"},
  };
  return kStates;
}

bool SameFaceState(const FaceState& a, const FaceState& b) { return a == b; }

const NamedFaceState& MatchFaceState(bool disabled, bool wrongData, bool focused, bool readOnly, bool mouseAbove,
                                     bool down, bool modified) {
  auto v = [](bool b) { return b ? 1 : 2; };
  const FaceState c{v(focused), v(mouseAbove), v(down), v(modified), v(readOnly), v(wrongData), v(disabled)};
  auto fits = [](int want, int have) { return want == 0 || want == have; };
  for (const NamedFaceState& s : FaceStates()) {
    const FaceState& f = s.state;
    if (fits(f.focused, c.focused) && fits(f.mouseAbove, c.mouseAbove) && fits(f.down, c.down) &&
        fits(f.modified, c.modified) && fits(f.readOnly, c.readOnly) && fits(f.wrongData, c.wrongData) &&
        fits(f.disabled, c.disabled))
      return s;
  }
  return FaceStates().back();
}

}  // namespace controls
