// face_states.h - colour and control settings for faces, and the named face states a control
// is matched against (disabled, error, focused, read-only, hot, pressed, modified, normal).
#pragma once

#include <string>
#include <vector>

#include "controls/colors.h"
#include "controls/lux_object.h"

namespace controls {

class TLuxColorObject : public TLuxObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor v) { SetField(color_, v); }
  void Assign(const TLuxColorObject& s) { color_ = s.color_; Change(); }

 private:
  TColor color_ = clBtnFace;
};

class TLuxCtlSettings : public TLuxObject {
 public:
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { SetField(transparent_, v); }
  bool CtlXP() const { return ctlXP_; }
  void SetCtlXP(bool v) { SetField(ctlXP_, v); }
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

// The registry, in matching order.
const std::vector<NamedFaceState>& FaceStates();
bool SameFaceState(const FaceState& a, const FaceState& b);
// The first registered state that fits the control's conditions.
const NamedFaceState& MatchFaceState(bool disabled, bool wrongData, bool focused, bool readOnly,
                                     bool mouseAbove, bool down, bool modified);

}  // namespace controls
