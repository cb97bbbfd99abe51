// painter_canvas.h - the page canvas over a QPainter: the printer's canvas, and any other
// paint device (an image) when a page is to be looked at on screen.
#pragma once

#include <QFont>

#include "platform/printing.h"

class QPainter;

namespace platform::printing {

class PainterCanvas : public Canvas {
 public:
  // `painter` must be active on its device for as long as the canvas is used.
  explicit PainterCanvas(QPainter& painter);

  void SetFontSize(int points) override;
  void SetFontStyle(unsigned styles) override;
  void SetFontColor(Rgb color) override { fontColor_ = color; }
  void SetBrushColor(Rgb color) override { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  void FrameRect(int left, int top, int right, int bottom) override;

 private:
  void ApplyFont();

  QPainter& painter_;
  QFont font_;
  Rgb fontColor_ = kBlack;
  Rgb brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
};

}  // namespace platform::printing
