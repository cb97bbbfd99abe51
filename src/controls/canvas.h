// canvas.h - the drawing surface of the controls, over QPainter, with the pixel rules the
// drawing routines were made for: lines leave out their end pixel, frames are one pixel wide
// inside the rectangle, rectangles exclude their right and bottom edges. Antialiasing is off
// and everything is drawn in device pixels.
#pragma once

#include <string>
#include <vector>

#include <QFont>

#include "controls/colors.h"
#include "controls/geometry.h"

class QPainter;

namespace controls {

// Text format flags of the text routine.
namespace dt {
constexpr unsigned kLeft = 0, kCenter = 1, kRight = 2, kVCenter = 4, kBottom = 8, kWordBreak = 0x10,
                   kSingleLine = 0x20, kExpandTabs = 0x40, kNoClip = 0x100, kCalcRect = 0x400,
                   kNoPrefix = 0x800, kEditControl = 0x2000, kPathEllipsis = 0x4000,
                   kEndEllipsis = 0x8000, kRtlReading = 0x20000;
}

// Edge kinds and side flags of the edge routine.
namespace edge {
constexpr unsigned kRaisedOuter = 1, kSunkenOuter = 2, kRaisedInner = 4, kSunkenInner = 8;
constexpr unsigned kRaised = kRaisedOuter | kRaisedInner, kSunken = kSunkenOuter | kSunkenInner,
                   kEtched = kSunkenOuter | kRaisedInner, kBump = kRaisedOuter | kSunkenInner;
constexpr unsigned kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kTopLeft = 3, kBottomRight = 12,
                   kAll = 15, kMiddle = 0x800, kSoft = 0x1000, kAdjust = 0x2000;
}  // namespace edge

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

class Canvas {
 public:
  explicit Canvas(QPainter& painter);
  QPainter& Painter() { return painter_; }

  void SetPenColor(TColor c) { penColor_ = c; }
  TColor PenColor() const { return penColor_; }
  void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  void SetPenStyle(PenStyle s) { penStyle_ = s; }
  void SetBrushColor(TColor c) { brushColor_ = c; brushStyle_ = BrushStyle::Solid; }
  TColor BrushColor() const { return brushColor_; }
  void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
  BrushStyle GetBrushStyle() const { return brushStyle_; }

  void SetFont(const QFont& font);
  const QFont& Font() const { return font_; }
  void SetFontColor(TColor c) { fontColor_ = c; }
  TColor FontColor() const { return fontColor_; }
  // Extra pixels after every character (0 = none).
  void SetCharSpacing(int pixels) { charSpacing_ = pixels; }
  int CharSpacing() const { return charSpacing_; }

  // Drawing position and lines; LineTo leaves out the end point (Windows' GDI rule, which the
  // controls' drawing coordinates count on).
  void MoveTo(int x, int y) { posX_ = x; posY_ = y; }
  void LineTo(int x, int y);
  void SetPixel(int x, int y, TColor c);

  void FillRect(const Rect& r);                        // with the brush colour
  void FillRect(const Rect& r, TColor c);
  void FrameRect(const Rect& r);                       // one-pixel frame in the brush colour
  void Rectangle(const Rect& r);                       // pen outline, brush inside
  void Polygon(const std::vector<Point>& points);      // brush fill, pen outline
  void Ellipse(const Rect& r);
  // The edge routine: outer and inner edges in the classic 3D colours; adjusts r with kAdjust.
  bool DrawEdge(Rect& r, unsigned edges, unsigned flags);

  // Text in the font colour through the text routine's format flags; with kCalcRect only
  // measures (r's right and bottom become the text's extent). Returns the text height.
  int DrawText(const std::string& text, Rect& r, unsigned format);
  // Text with its top-left at (x, y), turned counter-clockwise by angle degrees.
  void TextOut(int x, int y, const std::string& text, int angle = 0);
  // The text drawn as an outline (stroked, not filled) with the pen, placed as DrawText would.
  void StrokeText(const std::string& text, const Rect& r, unsigned format);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  void SetClipRect(const Rect& r);
  void ClearClip();

 private:
  QFont EffectiveFont() const;
  int QtTextFlags(unsigned format) const;

  QPainter& painter_;
  TColor penColor_ = clBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  TColor brushColor_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  QFont font_;
  TColor fontColor_ = clWindowText;
  int charSpacing_ = 0;
  int posX_ = 0, posY_ = 0;
};

}  // namespace controls
