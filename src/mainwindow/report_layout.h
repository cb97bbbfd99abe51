// report_layout.h - page geometry of the printed parameter report: millimetres to printer
// pixels, the columns, the line advance, the page break with its blue frame and page header.
//
// Positions are printer pixels of the printable area. PixelsPerMm comes from the printer's
// horizontal resolution and serves both axes. Every column is cut to whole pixels exactly
// where the layout rules cut it, so a page comes out the same on every run.
#pragma once

#include <string>
#include <vector>

#include "platform/printing.h"

class ReportLayout {
 public:
  explicit ReportLayout(platform::printing::Printer& printer);

  // Why the printer's figures cannot hold the report (no resolution, no printable area, a
  // page too small for a header and one row); empty when they can.
  static std::string CheckPrinter(int pixelsPerInch, int width, int height);

  // Starts the job: job title, first page and its header; leaves PrintY at the first row (the
  // serial-number line). Call only when CheckPrinter found nothing.
  void Begin(const std::string& jobTitle, const std::string& pageTitle, const std::string& date);
  // Advances one line; a line that reaches the page limit closes the page with its frame and
  // opens the next one with its header.
  void PrintNewLine();
  // Extra space below the current line.
  void AddSpace(int millimetres);
  // Closes the last page with its frame (never opening another) and ends the job.
  void End();

  // One line each, at PrintY; the caller advances. Every text is kept inside the frame.
  void Heading(const std::string& text);            // block heading
  void GroupLine(const std::string& caption, const std::string& check1Heading = {},
                 const std::string& check2Heading = {});
  // A value (or a lone label) too long for the room left to the frame goes on in its column on
  // the next lines, broken after a blank (a word longer than the room on whole characters);
  // the caller advances after its last line.
  void LabelRow(const std::string& label, const std::string& value);
  void LabelOnly(const std::string& label);
  void TelephoneRow(const std::string& label, const std::string& number, const std::string& check1,
                    const std::string& check2);

  // Report state (printer pixels).
  double PixelsPerMm = 0;
  int PrintY = 0;
  int PrintPage = 0;
  std::string PageNumberText;
  int HeadingX = 0;
  int LabelX = 0;
  int ValueX = 0;
  int NumberX = 0;
  int Check1X = 0;
  int Check2X = 0;
  int LabelMaxChars = 0;
  int LineHeight = 0;
  int PageLimit = 0;  // a line advance that reaches it breaks the page
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  Rect Frame;

 private:
  void ComputeColumns();
  void PageHeader();
  void ClosePage();
  void Body();
  // Draws `text` at (x, PrintY), cut where it would cross the frame's right edge.
  void Draw(int x, const std::string& text);
  std::string FitWidth(const std::string& text, int width);
  // Draws `text` at x from PrintY down, a line at a time (see LabelRow).
  void DrawWrapped(int x, const std::string& text);
  // The lines `text` takes in `width` pixels.
  std::vector<std::string> WrapWidth(const std::string& text, int width);
  int Mm(double millimetres) const;

  platform::printing::Printer& printer_;
  platform::printing::Canvas* canvas_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string pageTitle_;
  std::string date_;
};
