/*
 * Turns a colour value into the text that stored layouts and summaries use. ColorToString scans
 * the fixed table of named colours in order and returns the first name whose value matches. Any
 * other value is written as "$" followed by all 32 bits as eight upper-case hex digits.
 */
#include "controls/color_names.h"

#include <cstdio>

namespace controls {
namespace {

struct NamedColor {
  TColor value;
  const char* name;
};

// Holds both plain RGB values and system colours built with SystemColor, so a system colour is
// matched by its stored value without asking the theme for RGB.
constexpr NamedColor kNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {SystemColor(kScrollBar), "clScrollBar"}, {SystemColor(kBackground), "clBackground"},
    {SystemColor(kActiveCaption), "clActiveCaption"}, {SystemColor(kInactiveCaption), "clInactiveCaption"},
    {SystemColor(kMenu), "clMenu"}, {SystemColor(kWindow), "clWindow"},
    {SystemColor(kWindowFrame), "clWindowFrame"}, {SystemColor(kMenuText), "clMenuText"},
    {SystemColor(kWindowText), "clWindowText"}, {SystemColor(kCaptionText), "clCaptionText"},
    {SystemColor(kActiveBorder), "clActiveBorder"}, {SystemColor(kInactiveBorder), "clInactiveBorder"},
    {SystemColor(kAppWorkSpace), "clAppWorkSpace"}, {SystemColor(kHighlight), "clHighlight"},
    {SystemColor(kHighlightText), "clHighlightText"}, {SystemColor(kBtnFace), "clBtnFace"},
    {SystemColor(kBtnShadow), "clBtnShadow"}, {SystemColor(kGrayText), "clGrayText"},
    {SystemColor(kBtnText), "clBtnText"}, {SystemColor(kInactiveCaptionText), "clInactiveCaptionText"},
    {SystemColor(kBtnHighlight), "clBtnHighlight"}, {SystemColor(k3DDkShadow), "cl3DDkShadow"},
    {SystemColor(k3DLight), "cl3DLight"}, {SystemColor(kInfoText), "clInfoText"},
    {SystemColor(kInfoBk), "clInfoBk"}, {SystemColor(kHotLight), "clHotLight"},
    {SystemColor(27), "clGradientActiveCaption"}, {SystemColor(28), "clGradientInactiveCaption"},
    {SystemColor(29), "clMenuHighlight"}, {SystemColor(30), "clMenuBar"},
    {clNone, "clNone"}, {0x20000000, "clDefault"},
};

}  // namespace

std::string ColorToString(TColor color) {
  for (const NamedColor& named : kNames)
    if (named.value == color) return named.name;
  // Sixteen bytes hold "$", eight digits and the terminator. RGB(1, 2, 3) is 0x00030201, has no
  // row, and becomes "$00030201". An unlisted system colour such as SystemColor(25) gives
  // "$FF000019".
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

}  // namespace controls
