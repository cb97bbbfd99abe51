// button_face.h - the face of a push button in one of fourteen looks, themed or classic.
#pragma once

#include "controls/canvas.h"

namespace controls {

enum TLuxUserButtonStyle {
  ubsWin31, ubsWin40, ubsDelphi, ubsDelphiFlat, ubsFlat, ubsFlatUnColored, ubsNavigator, ubsExplorer,
  ubsExplorerColored, ubsIntegrated, ubsCombo, ubsOffice, ubsOfficeTransp, ubsWin40Ext
};

bool IsFlatButtonStyle(TLuxUserButtonStyle style);

// Face flags.
namespace face_flag {
constexpr unsigned kRoundCorners = 1, kFocusAndFrame = 2, kDoubleRaised = 4, kSunkenWhenPressed = 8,
                   kFillDefaultFrame = 0x10, kOuterFrame = 0x20, kHot = 0x40, kSplit = 0x80,
                   kSplitDropDown = 0x100, kThemed = 0x200;
}

// Button states: 1 disabled, 3 latched down, 4 and 6 pressed, 7 disabled and down, else up.
bool IsDownState(int state);

// Paints the face into rect and leaves rect as the content area. Returns whether the face was
// drawn through the theme or classically (false only for the office looks).
bool DrawButtonFace(Canvas& canvas, bool hot, TColor color, unsigned flags, int state,
                    TLuxUserButtonStyle style, Rect& rect);
bool DrawClassicButtonFace(Canvas& canvas, bool hot, Rect& rect, TColor color, unsigned flags, int state,
                           TLuxUserButtonStyle style);

}  // namespace controls
