// The report printed through Qt into a PDF file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/report_command.h"
#include "platform/printing.h"
#include "platform/recording_printer.h"

namespace {

// Reads the file as raw bytes; a file that cannot be opened gives an empty string, because both
// stream iterators are then at the end at once.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Page objects of a PDF: "/Type /Page" not followed by "s" (that is the page tree).
int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  const std::string key = "/Type /Page";
  // Each search starts one byte past the last hit. A match that ends exactly at the end of the
  // data has nothing after it, so it also counts as a page.
  for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
    if (at + key.size() >= pdf.size() || pdf[at + key.size()] != 's') ++pages;
  return pages;
}

}  // namespace

// The report is printed twice: first into a recording printer with the PDF printer's resolution
// and page size, then into the PDF. The recorder's page count is what the PDF must match.
TEST(ReportPdf, TheWholeReportPrintsIntoAPdfWithTheLayoutsPageCount) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("report.pdf").toStdString();
  TForm1 form;
  form.SetDefaultParameters();
  form.NewProtocol = true;
  form.NewGeneration = true;

  auto pdf = platform::printing::CreateQtPrinter(path);
  ASSERT_TRUE(pdf->Choose());
  ASSERT_GT(pdf->ResolutionPpi(), 0);
  platform::printing::RecordingPrinter recorded(pdf->ResolutionPpi(), pdf->PageWidth(),
                                                pdf->PageHeight());
  recorded.chooseAnswer = true;
  PrintReport(form, recorded, "24.05.2024");
  PrintReport(form, *pdf, "24.05.2024");
  // The printer is released before the file is read back.
  pdf.reset();

  const std::string bytes = ReadAll(path);
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_GE(recorded.Pages(), 2);
  EXPECT_EQ(PdfPageCount(bytes), recorded.Pages());
}

// A folder that does not exist makes PrintReport throw PrintError.
TEST(ReportPdf, AFileThatCannotBeWrittenIsAPrintErrorNotACrash) {
  TForm1 form;
  auto pdf = platform::printing::CreateQtPrinter("/nonexistent-folder/for/report.pdf");
  EXPECT_THROW(PrintReport(form, *pdf, "date"), platform::printing::PrintError);
}
