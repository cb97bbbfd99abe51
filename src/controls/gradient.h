// gradient.h - the gradient option object with its ready colour table, and the gradient fill.
#pragma once

#include <string>
#include <vector>

#include "controls/canvas.h"
#include "controls/lux_object.h"

namespace controls {

enum TLuxGradientStyle {
  gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight, gstBottomLeft,
  gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal
};

class TLuxGradient : public TLuxObject {
 public:
  TLuxGradient() { Rebuild(); }

  int ColorCount() const { return colorCount_; }
  // 2..236; values outside are kept at the nearest end.
  void SetColorCount(int v) { SetField(colorCount_, v < 2 ? 2 : v > 236 ? 236 : v); }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { SetField(color_, v); }
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor v) { SetField(endColor_, v); }
  bool PaletteRealize() const { return paletteRealize_; }
  void SetPaletteRealize(bool v) { SetField(paletteRealize_, v); }
  TLuxGradientStyle Style() const { return style_; }
  void SetStyle(TLuxGradientStyle v) { SetField(style_, v); }
  bool TwoColors() const { return twoColors_; }
  void SetTwoColors(bool v) { SetField(twoColors_, v); }
  const std::vector<TColor>& ColorList() const { return colorList_; }
  void SetColorList(const std::vector<TColor>& colors) { SetField(colorList_, colors); }

  // The colour table, first entry painted first (plain RGB values).
  const std::vector<TColor>& Colors() const { return colors_; }

  void Assign(const TLuxGradient& source);
  void Change() override;
  std::string SummaryText() const override;

 private:
  void Rebuild();

  int colorCount_ = 16;
  TColor color_ = clBlue;
  TColor endColor_ = clBlack;
  bool paletteRealize_ = false;
  TLuxGradientStyle style_ = gstVertical;
  bool twoColors_ = true;
  std::vector<TColor> colorList_;
  std::vector<TColor> colors_;
};

// Appends count colours from start to end (count - 1 without clear: the start colour is already
// the last entry of the previous run). A run of one colour is its start colour.
void BuildGradientColors(TColor start, TColor end, int count, bool clear, std::vector<TColor>& list);

namespace gradient_flag {
// kClip: only inside rect moved by the offset; kBuffered: painted into a bitmap of rect's size
// first, which is then drawn at rect's top-left. Colours are true colour, so a palette has no
// part in the fill.
constexpr unsigned kClip = 1, kBuffered = 4;
}  // namespace gradient_flag

// Paints rect with the colour table, never outside rect; nothing for an empty table or an
// empty rect.
void FillGradient(Canvas& canvas, const Rect& rect, TLuxGradientStyle style, const std::vector<TColor>& colors);
// As above; offset packs a horizontal shift in its low 16 bits and a vertical one in its high
// 16 bits (both signed), used by kClip.
void FillGradient(Canvas& canvas, const Rect& rect, TLuxGradientStyle style, unsigned offset, unsigned flags,
                  const std::vector<TColor>& colors);

// a * b / c rounded to nearest, as the platform's helper; 0 for c == 0 instead of a failure.
int MulDiv(int a, int b, int c);

}  // namespace controls
