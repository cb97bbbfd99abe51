/*
 * Keeps one process-wide registry of named face states, seeded with eight standard states, and
 * matches a control's flags against it in registry order. It also gives the summary texts of the
 * colour and control-settings objects.
 */
#include "controls/face_states.h"

#include "controls/color_names.h"
#include "controls/lux_errors.h"

namespace controls {

std::string TLuxCtlSettings::SummaryText() const {
  return std::string("Transp.: ") + (transparent_ ? "True" : "False") + ", CtlXP: " + (ctlXP_ ? "True" : "False");
}

namespace {

// A function-local static, built on first use. A deque's push_back leaves references to existing
// elements valid, so references from FaceStateAt and MatchFaceState survive RegisterFaceState.
std::deque<NamedFaceState>& Registry() {
  // focused, mouseAbove, down, modified, readOnly, wrongData, disabled
  static std::deque<NamedFaceState> registry = {
      {{0, 0, 0, 0, 0, 0, 1}, "Disabled"}, {{0, 0, 0, 0, 0, 1, 2}, "Error"},
      {{1, 0, 0, 0, 0, 2, 2}, "Focused"},  {{2, 0, 0, 0, 1, 2, 2}, "ReadOnly"},
      {{2, 1, 0, 0, 2, 2, 2}, "Hot"},      {{2, 2, 1, 0, 2, 2, 2}, "Pressed"},
      {{2, 2, 2, 1, 2, 2, 2}, "Modified"}, {{2, 2, 2, 2, 2, 2, 2}, "Normal"},
  };
  return registry;
}

}  // namespace

std::string TLuxColorObject::SummaryText() const { return ColorToString(color_); }

const std::deque<NamedFaceState>& FaceStates() { return Registry(); }

void RegisterFaceState(const FaceState& state, const std::string& name) { Registry().push_back({state, name}); }

int FaceStateCount() { return static_cast<int>(Registry().size()); }

const NamedFaceState& FaceStateAt(int index) {
  if (index < 0 || index >= FaceStateCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return Registry()[static_cast<size_t>(index)];
}

bool SameFaceState(const FaceState& a, const FaceState& b) { return a == b; }

const NamedFaceState& MatchFaceState(bool disabled, bool wrongData, bool focused, bool readOnly, bool mouseAbove,
                                     bool down, bool modified) {
  // Flags map onto the state encoding: true 1, false 2.
  auto v = [](bool b) { return b ? 1 : 2; };
  const FaceState c{v(focused), v(mouseAbove), v(down), v(modified), v(readOnly), v(wrongData), v(disabled)};
  // A wanted value of 0 accepts either.
  auto fits = [](int want, int have) { return want == 0 || want == have; };
  // The first fit wins, so order decides. A focused control under the mouse gets "Focused", not
  // "Hot", because Focused ignores mouseAbove and comes first.
  for (const NamedFaceState& s : FaceStates()) {
    const FaceState& f = s.state;
    if (fits(f.focused, c.focused) && fits(f.mouseAbove, c.mouseAbove) && fits(f.down, c.down) &&
        fits(f.modified, c.modified) && fits(f.readOnly, c.readOnly) && fits(f.wrongData, c.wrongData) &&
        fits(f.disabled, c.disabled))
      return s;
  }
  // Only a registry whose states leave some case out gets here.
  static const NamedFaceState kNormal{{2, 2, 2, 2, 2, 2, 2}, "Normal"};
  // Static, so the returned reference outlives the call.
  return kNormal;
}

}  // namespace controls
