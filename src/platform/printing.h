// printing.h - the few printing operations the parameter report uses: a printer with its
// resolution and printable area, a print job with pages, and a page canvas that writes text
// and frames rectangles. Positions are device pixels of the printable area, from its top-left.
//
// The real back end draws with QPainter on a QPrinter (a printer chosen in Qt's print dialog,
// which also offers printing to a PDF file, or a PDF file named directly); the recording back
// end of the tests (recording_printer.h) keeps every operation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::printing {

// A failure of the printing system (no printer, a file that cannot be written...).
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlue = 0x0000FF;

// Font styles, combined with |.
enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// Solid: text is drawn on an opaque background of the brush colour. Clear: text only.
enum class BrushStyle { Solid, Clear };

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetFontSize(int points) = 0;
  virtual void SetFontStyle(unsigned styles) = 0;
  virtual void SetFontColor(Rgb color) = 0;
  virtual void SetBrushColor(Rgb color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  // Draws `text` (UTF-8) with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Width of `text` in the current font, in device pixels.
  virtual int TextWidth(const std::string& text) = 0;
  // Outlines the rectangle with the brush colour, one device pixel wide; right and bottom
  // are the first pixels outside it.
  virtual void FrameRect(int left, int top, int right, int bottom) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Lets the user choose the printer; false when the choice was cancelled.
  virtual bool Choose() = 0;
  // Horizontal resolution in pixels per inch and the printable area in device pixels; a
  // printer may report 0 for either.
  virtual int ResolutionPpi() const = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // The job: BeginDoc opens the first page, NewPage the next ones. Each throws PrintError when
  // the printing system refuses.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // The canvas of the current page; valid between BeginDoc and EndDoc.
  virtual Canvas& GetCanvas() = 0;
};

// A printer driven through Qt. Without a file name Choose shows the print dialog (through
// platform::dialogs); with one, it prints straight into that PDF file.
std::unique_ptr<Printer> CreateQtPrinter(const std::string& pdfFileName = {});

// The printer the program's print command uses: by default a Qt printer with the dialog.
using PrinterFactory = std::function<std::unique_ptr<Printer>()>;
std::unique_ptr<Printer> CreatePrinter();
// Installs a factory (an empty one restores the default); returns the one it replaced.
PrinterFactory InstallPrinterFactory(PrinterFactory factory);

}  // namespace platform::printing
