/*
 * Implements the printer on a QPrinter, reached either through the print dialog or by writing
 * straight into a PDF file, and decides which printer the print command gets. A job runs BeginDoc,
 * which starts the painter and makes the canvas over it, then NewPage for each further page, then
 * EndDoc, which drops the canvas before ending the painter. The destructor does the same for a job
 * cut short by a PrintError. CreatePrinter uses an installed factory when there is one, else a Qt
 * printer with the dialog.
 */
#include "platform/printing.h"

#include <QPainter>
#include <QPrinter>

#include "platform/dialogs.h"
#include "platform/painter_canvas.h"
#include "platform/added_texts.h"

namespace platform::printing {

namespace {

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(const std::string& pdfFileName)
      : printer_(QPrinter::HighResolution), pdfFileName_(pdfFileName) {
    if (!pdfFileName_.empty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(QString::fromStdString(pdfFileName_));
    }
  }

  ~QtPrinter() override {
    // A job that ended in an error is closed, so the spooler or the file is not left open.
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
  }

  bool Choose() override {
    if (!pdfFileName_.empty()) return true;
    return dialogs::ChoosePrinter(&printer_);
  }

  int ResolutionPpi() const override { return printer_.logicalDpiX(); }
  int PageWidth() const override { return printer_.width(); }
  int PageHeight() const override { return printer_.height(); }

  void SetTitle(const std::string& title) override {
    printer_.setDocName(QString::fromStdString(title));
  }

  void BeginDoc() override {
    if (!painter_.begin(&printer_)) {
      const QString file = printer_.outputFileName();
      // An empty output file name means a real printer; a PDF job has a file name, and that name
      // goes into the message.
      throw PrintError(file.isEmpty() ? Added().PrinterCannotStart
                                      : Fill(Added().PrintFileCannotBeWritten, file.toStdString()));
    }
    canvas_ = std::make_unique<PainterCanvas>(painter_);
  }

  void NewPage() override {
    if (!painter_.isActive() || !printer_.newPage())
      throw PrintError(Added().PrinterCannotStartPage);
  }

  void EndDoc() override {
    canvas_.reset();
    if (painter_.isActive() && !painter_.end())
      throw PrintError(Added().PrinterCannotFinish);
  }

  Canvas& GetCanvas() override {
    if (!canvas_) throw PrintError("No print job is running.");
    return *canvas_;
  }

 private:
  // The painter is destroyed before the printer it paints on, since members are destroyed in the
  // reverse of this order.
  QPrinter printer_;
  std::string pdfFileName_;
  QPainter painter_;
  std::unique_ptr<PainterCanvas> canvas_;
};

PrinterFactory& Factory() {
  // Starts empty, so CreatePrinter falls back to the Qt printer until a factory is installed.
  static PrinterFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<Printer> CreateQtPrinter(const std::string& pdfFileName) {
  return std::make_unique<QtPrinter>(pdfFileName);
}

std::unique_ptr<Printer> CreatePrinter() {
  if (Factory()) return Factory()();
  return CreateQtPrinter();
}

PrinterFactory InstallPrinterFactory(PrinterFactory factory) {
  // The swap puts the new factory in place and leaves the old one in the parameter, which is
  // returned; installing an empty factory restores the fallback.
  std::swap(factory, Factory());
  return factory;
}

}  // namespace platform::printing
