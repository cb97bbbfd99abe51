// colors.h - colour values of the control library.
//
// A colour is 32 bits: red in the low byte, then green and blue, or a system colour (high byte
// 0xFF, index in the low byte) that the current theme resolves. clNone marks "no colour".
#pragma once

#include <cstdint>

#include <QColor>

namespace controls {

using TColor = uint32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor kSystemColorBase = 0xFF000000;

// System colour indices (the classic desktop's numbering, kept so stored layouts stay valid).
enum SystemColorIndex : int {
  kScrollBar = 0, kBackground = 1, kActiveCaption = 2, kInactiveCaption = 3, kMenu = 4, kWindow = 5,
  kWindowFrame = 6, kMenuText = 7, kWindowText = 8, kCaptionText = 9, kActiveBorder = 10,
  kInactiveBorder = 11, kAppWorkSpace = 12, kHighlight = 13, kHighlightText = 14, kBtnFace = 15,
  kBtnShadow = 16, kGrayText = 17, kBtnText = 18, kInactiveCaptionText = 19, kBtnHighlight = 20,
  k3DDkShadow = 21, k3DLight = 22, kInfoText = 23, kInfoBk = 24, kHotLight = 26,
  kSystemColorCount = 31
};

constexpr TColor SystemColor(int index) { return kSystemColorBase | static_cast<TColor>(index); }
constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;

constexpr TColor clWindow = SystemColor(kWindow), clWindowFrame = SystemColor(kWindowFrame),
                 clWindowText = SystemColor(kWindowText), clActiveBorder = SystemColor(kActiveBorder),
                 clHighlight = SystemColor(kHighlight), clHighlightText = SystemColor(kHighlightText),
                 clBtnFace = SystemColor(kBtnFace), clBtnShadow = SystemColor(kBtnShadow),
                 clGrayText = SystemColor(kGrayText), clBtnText = SystemColor(kBtnText),
                 clBtnHighlight = SystemColor(kBtnHighlight), cl3DDkShadow = SystemColor(k3DDkShadow),
                 cl3DLight = SystemColor(k3DLight), clInfoBk = SystemColor(kInfoBk),
                 clInfoText = SystemColor(kInfoText);

inline bool IsSystemColor(TColor c) { return (c & 0xFF000000) == kSystemColorBase; }

// A plain RGB value for any colour; system colours come from the current theme.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

inline int RedOf(TColor c) { return c & 0xFF; }
inline int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
inline int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

}  // namespace controls
