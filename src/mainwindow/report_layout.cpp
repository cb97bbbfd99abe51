/*
 * Lays out the printed parameter report in printer pixels. ComputeColumns derives the columns,
 * line height, page limit and frame from the page width and PixelsPerMm. Begin opens the job and
 * draws the first header. PrintNewLine advances PrintY and, on reaching PageLimit, frames the page
 * and opens the next with its header. Every text goes through Draw, which FitWidth cuts at the
 * frame; DrawWrapped breaks long values into lines with WrapWidth and advances between them.
 * canvas_ is set only between Begin and End.
 */
#include "mainwindow/report_layout.h"

#include <cmath>
#include <vector>

#include "mainwindow/report_text.h"
#include "platform/added_texts.h"

using namespace platform::printing;

namespace {

constexpr int kBodySize = 9;
constexpr int kTitleSize = 12;
constexpr int kPageNumberSize = 10;
constexpr int kHeadingSize = 10;

// Cuts toward zero, as the layout rules do.
int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

// Printer pixels per millimetre: 600 ppi gives 600 × 10 / 254 ≈ 23.62.
double PixelsPerMmOf(int pixelsPerInch) { return pixelsPerInch * 10.0 / 254.0; }

// The smallest page in millimetres: labels of at least one character and a value column inside
// the frame; on a continued page the header, one row and the bottom margin (15 + 3 + 5 mm
// above the row, 15 + 5 mm below it).
constexpr double kMinWidthMm = 40;
constexpr double kMinHeightMm = 45;

}  // namespace

ReportLayout::ReportLayout(Printer& printer) : printer_(printer) {}

std::string ReportLayout::CheckPrinter(int pixelsPerInch, int width, int height) {
  const platform::AddedTexts& texts = platform::Added();
  const std::string figures =
      platform::Fill(texts.ReportPrinterFigures, std::to_string(pixelsPerInch),
                     std::to_string(width), std::to_string(height));
  // Below 6 pixels per inch a line would be 0 pixels high.
  if (pixelsPerInch < 6 || width <= 0 || height <= 0) return figures + ".";
  const double k = PixelsPerMmOf(pixelsPerInch);
  if (width / k < kMinWidthMm || height / k < kMinHeightMm)
    return figures + texts.ReportPageTooSmall;
  return {};
}

int ReportLayout::Mm(double millimetres) const { return Trunc(millimetres * PixelsPerMm); }

void ReportLayout::ComputeColumns() {
  const double k = PixelsPerMm;
  const double w = width_ / k;
  HeadingX = Trunc(14 * k);
  LabelX = Trunc(20 * k);
  // Halfway across the width less 20 mm, plus 18 mm: 113 mm on a 210 mm page.
  ValueX = Trunc(((w - 20) / 2 + 18) * k);
  // A third of the width less 20 mm, plus 10 mm (73.3 mm on a 210 mm page). Each part of a check
  // column is truncated on its own, so Check1X, which is 2 × Trunc(t), may differ by a pixel from
  // Trunc(2t).
  const double t = ((w - 20) / 3 + 10) * k;
  NumberX = Trunc(t + 5 * k);
  Check1X = 2 * Trunc(t);
  Check2X = Trunc(t) + Trunc(t + 15 * k);
  LineHeight = Trunc(5 * k);
  // At 600 ppi LineHeight is Trunc(118.1) = 118 and the margin is Trunc(354.3) = 354, so a page
  // 6600 pixels high gets a PageLimit of 6128.
  PageLimit = height_ - Trunc(15 * k) - LineHeight;
  Frame = {Trunc(10 * k), Trunc(10 * k), Trunc((w - 10) * k), Trunc((height_ / k - 10) * k)};
}

void ReportLayout::Begin(const std::string& jobTitle, const std::string& pageTitle,
                         const std::string& date) {
  width_ = printer_.PageWidth();
  height_ = printer_.PageHeight();
  PixelsPerMm = PixelsPerMmOf(printer_.ResolutionPpi());
  // Allows 46 characters per 75 mm of half the width less 30 mm: a 210 mm page gives Trunc(90 / 75
  // × 46) = 55.
  LabelMaxChars = Trunc((width_ / PixelsPerMm - 30) / 2 / 75 * 46);
  pageTitle_ = pageTitle;
  date_ = date;

  printer_.SetTitle(jobTitle);
  printer_.BeginDoc();
  canvas_ = &printer_.GetCanvas();
  PrintPage = 1;
  PrintY = Mm(10);
  PrintNewLine();  // columns; the header line, which cannot break the page
  canvas_->SetFontColor(kBlack);
  canvas_->SetBrushStyle(BrushStyle::Solid);
  canvas_->SetBrushColor(kWhite);
  PageHeader();
  // This advance and 3 mm more leave PrintY on the first row; Body restores the body font after
  // the title fonts.
  PrintNewLine();
  Body();
  AddSpace(3);
}

void ReportLayout::PrintNewLine() {
  ComputeColumns();
  PrintY += LineHeight;
  if (PrintY < PageLimit) return;
  // The old page is framed before NewPage and the canvas is fetched again after it. The page
  // number is raised before PageHeader prints it. The next row lands 15 + 3 mm plus one line below
  // the top.
  ClosePage();
  printer_.NewPage();
  canvas_ = &printer_.GetCanvas();
  PrintY = Mm(15);
  ++PrintPage;
  PageHeader();
  Body();
  PrintY += Mm(3) + LineHeight;
}

void ReportLayout::AddSpace(int millimetres) { PrintY += Mm(millimetres); }

void ReportLayout::End() {
  ClosePage();
  printer_.EndDoc();
  canvas_ = nullptr;
}

void ReportLayout::ClosePage() {
  // The frame is drawn with a blue brush, which then goes back to the white that Begin set.
  canvas_->SetBrushColor(kBlue);
  canvas_->FrameRect(Frame.left, Frame.top, Frame.right, Frame.bottom);
  canvas_->SetBrushColor(kWhite);
}

void ReportLayout::PageHeader() {
  Body();
  Draw(HeadingX, date_);

  canvas_->SetFontSize(kTitleSize);
  canvas_->SetFontStyle(kBold);
  const std::string title = FitWidth(pageTitle_, Frame.right - Frame.left - Mm(2));
  // Centred on ValueX: with ValueX 2669, a title 1000 pixels wide starts at Trunc(2669 − 500 + 1)
  // = 2170.
  const int titleX = Trunc(ValueX - canvas_->TextWidth(title) / 2.0 + 1);
  Draw(titleX, title);

  canvas_->SetFontSize(kPageNumberSize);
  PageNumberText = " Page - " + std::to_string(PrintPage) + " -";
  // Ends 15 mm from the page's right edge, 5 mm inside the frame.
  Draw(Trunc(width_ - 15 * PixelsPerMm - canvas_->TextWidth(PageNumberText)), PageNumberText);
}

void ReportLayout::Body() {
  canvas_->SetFontSize(kBodySize);
  canvas_->SetFontStyle(kRegular);
}

void ReportLayout::Heading(const std::string& text) {
  canvas_->SetFontSize(kHeadingSize);
  canvas_->SetFontStyle(kBold | kItalic | kUnderline);
  Draw(HeadingX, text);
  Body();
}

void ReportLayout::GroupLine(const std::string& caption, const std::string& check1Heading,
                             const std::string& check2Heading) {
  Draw(HeadingX, caption);
  if (!check1Heading.empty()) Draw(Check1X, check1Heading);
  if (!check2Heading.empty()) Draw(Check2X, check2Heading);
}

void ReportLayout::LabelRow(const std::string& label, const std::string& value) {
  Draw(LabelX, label);
  DrawWrapped(ValueX, value);
}

void ReportLayout::LabelOnly(const std::string& label) { DrawWrapped(LabelX, label); }

void ReportLayout::TelephoneRow(const std::string& label, const std::string& number,
                                const std::string& check1, const std::string& check2) {
  Draw(LabelX, label);
  Draw(NumberX, number);
  Draw(Check1X, check1);
  if (!check2.empty()) Draw(Check2X, check2);
}

void ReportLayout::Draw(int x, const std::string& text) {
  if (text.empty()) return;
  // At an x past 1 mm inside the frame, room is not positive, FitWidth returns nothing and nothing
  // is drawn.
  const int room = Frame.right - Mm(1) - x;
  const std::string fitted = FitWidth(text, room);
  if (!fitted.empty()) canvas_->TextOut(x, PrintY, fitted);
}

void ReportLayout::DrawWrapped(int x, const std::string& text) {
  const std::vector<std::string> lines = WrapWidth(text, Frame.right - Mm(1) - x);
  for (size_t n = 0; n < lines.size(); ++n) {
    // A page break may fall between the lines of one value; the caller makes the advance after the
    // last line.
    if (n > 0) PrintNewLine();
    Draw(x, lines[n]);
  }
}

std::vector<std::string> ReportLayout::WrapWidth(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty()) {
    if (canvas_->TextWidth(rest) <= width) {
      lines.push_back(rest);
      break;
    }
    std::string line = FitWidth(rest, width);
    if (line.empty()) break;  // not one character fits: Draw would show nothing either
    size_t next = line.size();
    // Break after the last blank of what fits, unless what fits ends a word already.
    if (rest[next] != ' ') {
      const size_t blank = line.find_last_of(' ');
      if (blank != std::string::npos && line.find_first_not_of(' ') < blank) {
        line.erase(blank);
        next = blank;
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    // Blanks at the break are skipped, so the next line starts on a word.
    next = rest.find_first_not_of(' ', next);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  return lines;
}

std::string ReportLayout::FitWidth(const std::string& text, int width) {
  if (width <= 0) return {};
  if (canvas_->TextWidth(text) <= width) return text;
  // The longest start of the text that fits: widths grow with every character.
  int fits = 0;
  int tooMany = CharacterCount(text);
  // The first fits characters fit and the first tooMany do not. With 10 characters: 5 fits, 7 does
  // not, 6 fits, so 6 are kept. If even one character is too wide, nothing is kept.
  while (tooMany - fits > 1) {
    const int middle = (fits + tooMany) / 2;
    if (canvas_->TextWidth(LeadingCharacters(text, middle)) <= width)
      fits = middle;
    else
      tooMany = middle;
  }
  return LeadingCharacters(text, fits);
}
