// face_states.h - colour and control settings for faces, and the named face states a control
// is matched against (disabled, error, focused, read-only, hot, pressed, modified, normal).
#pragma once

#include <string>
#include <deque>

#include "controls/colors.h"
#include "controls/lux_object.h"

namespace controls {

class TLuxColorObject : public TLuxObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor v) { SetField(color_, v); }
  void Assign(const TLuxColorObject& s) { color_ = s.color_; Change(); }
  // The colour's name ("clBtnFace", or "$" and eight hex digits).
  std::string SummaryText() const override;

 private:
  TColor color_ = clBtnFace;
};

class TLuxCtlSettings : public TLuxObject {
 public:
  // Index 0 Transparent, 1 CtlXP; any other index reads false and sets nothing.
  bool Setting(int index) const { return index == 0 ? transparent_ : index == 1 && ctlXP_; }
  void SetSetting(int index, bool v) {
    if (index == 0) SetField(transparent_, v);
    else if (index == 1) SetField(ctlXP_, v);
  }
  bool Transparent() const { return Setting(0); }
  void SetTransparent(bool v) { SetSetting(0, v); }
  bool CtlXP() const { return Setting(1); }
  void SetCtlXP(bool v) { SetSetting(1, v); }
  std::string SummaryText() const override;

 private:
  bool transparent_ = false;
  bool ctlXP_ = true;
};

// Each condition: 0 any, 1 must be true, 2 must be false.
struct FaceState {
  int focused = 0, mouseAbove = 0, down = 0, modified = 0, readOnly = 0, wrongData = 0, disabled = 0;
  friend bool operator==(const FaceState&, const FaceState&) = default;
};

struct NamedFaceState {
  FaceState state;
  std::string name;
};

// The registry, in matching order: filled with the eight standard states at start-up
// ("Disabled", "Error", "Focused", "ReadOnly", "Hot", "Pressed", "Modified", "Normal").
const std::deque<NamedFaceState>& FaceStates();
// Appends a copy of state under name; it is matched after every state registered before it.
void RegisterFaceState(const FaceState& state, const std::string& name);
int FaceStateCount();
// EListError "List index out of bounds (<index>)" for an index outside the registry.
const NamedFaceState& FaceStateAt(int index);
bool SameFaceState(const FaceState& a, const FaceState& b);
// The first registered state that fits the control's conditions ("Normal" when none does).
const NamedFaceState& MatchFaceState(bool disabled, bool wrongData, bool focused, bool readOnly,
                                     bool mouseAbove, bool down, bool modified);

}  // namespace controls
