// recording_printer.h - a printer for the tests: it keeps every operation of a print job, with
// the font and brush in force for each text and frame, and measures text by a fixed rule.
#pragma once

#include <string>
#include <vector>

#include "platform/printing.h"

namespace platform::printing {

struct PrintOp {
  enum Kind {
    Title, BeginDoc, NewPage, EndDoc,
    FontSize, FontStyle, FontColor, BrushColor, BrushStyleSet,
    Text, Frame
  };
  Kind kind = Text;
  int page = 0;  // page the operation reached (1 = first); 0 before the job
  // Text: x, y and text. Frame: x, y, right, bottom. Title: text.
  int x = 0, y = 0, right = 0, bottom = 0;
  std::string text;
  // Canvas state when the operation ran.
  int fontSize = 10;
  unsigned fontStyle = kRegular;
  Rgb fontColor = kBlack;
  Rgb brushColor = kWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
};

class RecordingPrinter : public Printer, private Canvas {
 public:
  RecordingPrinter(int ppi, int width, int height) : ppi_(ppi), width_(width), height_(height) {}

  bool chooseAnswer = true;   // what the printer choice returns
  int failOnNewPage = 0;      // when set, the NewPage that would open this page throws
  std::vector<PrintOp> ops;   // every operation, in order

  bool Choose() override { return chooseAnswer; }
  int ResolutionPpi() const override { return ppi_; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  void SetTitle(const std::string& title) override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  Canvas& GetCanvas() override;

  // Pages begun; the texts and frames drawn, in order.
  int Pages() const { return page_; }
  bool Ended() const { return ended_; }
  std::vector<PrintOp> Texts() const;
  std::vector<PrintOp> Frames() const;
  // The first text equal to `text`; a Text op with an empty text and page 0 when none is.
  PrintOp FindText(const std::string& text) const;

  // The width rule: half an em per character (UTF-8 code point) at the font size.
  int WidthOf(const std::string& text, int points) const;

 private:
  void SetFontSize(int points) override;
  void SetFontStyle(unsigned styles) override;
  void SetFontColor(Rgb color) override;
  void SetBrushColor(Rgb color) override;
  void SetBrushStyle(BrushStyle style) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override { return WidthOf(text, state_.fontSize); }
  void FrameRect(int left, int top, int right, int bottom) override;

  PrintOp& Record(PrintOp::Kind kind);
  void RequireJob() const;

  int ppi_, width_, height_;
  int page_ = 0;
  bool ended_ = false;
  PrintOp state_{};
};

}  // namespace platform::printing
