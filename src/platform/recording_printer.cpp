/*
 * Records a print job for tests instead of printing it. Each call appends a PrintOp that starts as
 * a copy of state_, which holds the font and brush set so far, stamped with the kind and the
 * current page. Drawing calls then fill in coordinates and text on the op that Record returns.
 * page_ and ended_ enforce the order BeginDoc, then NewPage, GetCanvas and drawing, then EndDoc,
 * and throw PrintError when it is broken.
 */
#include "platform/recording_printer.h"
#include "platform/added_texts.h"

namespace platform::printing {

// The returned reference points into ops and is valid only until the next push_back, so each
// caller fills it at once.
PrintOp& RecordingPrinter::Record(PrintOp::Kind kind) {
  PrintOp op = state_;
  op.kind = kind;
  op.page = page_;
  // Settings ops carry no text; only Title and Text fill it afterwards.
  op.text.clear();
  ops.push_back(op);
  return ops.back();
}

void RecordingPrinter::RequireJob() const {
  // Page 0 means BeginDoc has not run. After EndDoc the job is over as well, so both states block
  // drawing and new pages.
  if (page_ == 0 || ended_) throw PrintError("No print job is running.");
}

void RecordingPrinter::SetTitle(const std::string& title) { Record(PrintOp::Title).text = title; }

void RecordingPrinter::BeginDoc() {
  // page_ stays nonzero after EndDoc, so a second BeginDoc on the same printer throws too.
  if (page_ != 0) throw PrintError("The print job has already begun.");
  page_ = 1;
  Record(PrintOp::BeginDoc);
}

void RecordingPrinter::NewPage() {
  RequireJob();
  // failOnNewPage names the page that must fail. With 2, the first NewPage after BeginDoc throws
  // and page_ stays 1.
  if (failOnNewPage == page_ + 1) throw PrintError(Added().PrinterCannotStartPage);
  ++page_;
  Record(PrintOp::NewPage);
}

void RecordingPrinter::EndDoc() {
  RequireJob();
  Record(PrintOp::EndDoc);
  ended_ = true;
}

Canvas& RecordingPrinter::GetCanvas() {
  RequireJob();
  return *this;
}

// Font and brush setters need no running job; before BeginDoc they record with page 0.
void RecordingPrinter::SetFontSize(int points) {
  state_.fontSize = points;
  Record(PrintOp::FontSize);
}

void RecordingPrinter::SetFontStyle(unsigned styles) {
  state_.fontStyle = styles;
  Record(PrintOp::FontStyle);
}

void RecordingPrinter::SetFontColor(Rgb color) {
  state_.fontColor = color;
  Record(PrintOp::FontColor);
}

void RecordingPrinter::SetBrushColor(Rgb color) {
  state_.brushColor = color;
  Record(PrintOp::BrushColor);
}

void RecordingPrinter::SetBrushStyle(BrushStyle style) {
  state_.brushStyle = style;
  Record(PrintOp::BrushStyleSet);
}

void RecordingPrinter::TextOut(int x, int y, const std::string& text) {
  RequireJob();
  PrintOp& op = Record(PrintOp::Text);
  op.x = x;
  op.y = y;
  op.text = text;
}

void RecordingPrinter::FrameRect(int left, int top, int right, int bottom) {
  RequireJob();
  PrintOp& op = Record(PrintOp::Frame);
  op.x = left;
  op.y = top;
  op.right = right;
  op.bottom = bottom;
}

std::vector<PrintOp> RecordingPrinter::Texts() const {
  std::vector<PrintOp> texts;
  for (const PrintOp& op : ops)
    if (op.kind == PrintOp::Text) texts.push_back(op);
  return texts;
}

std::vector<PrintOp> RecordingPrinter::Frames() const {
  std::vector<PrintOp> frames;
  for (const PrintOp& op : ops)
    if (op.kind == PrintOp::Frame) frames.push_back(op);
  return frames;
}

PrintOp RecordingPrinter::FindText(const std::string& text) const {
  for (const PrintOp& op : ops)
    if (op.kind == PrintOp::Text && op.text == text) return op;
  return PrintOp{};
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), then allows half an em for
// each. At 12 points and 600 ppi, "abc" is 3*12*600/144 = 150. Integer division truncates.
int RecordingPrinter::WidthOf(const std::string& text, int points) const {
  int characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;
  return characters * points * ppi_ / 144;
}

}  // namespace platform::printing
