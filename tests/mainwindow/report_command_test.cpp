/*
 * Tests the File menu's Print command. Clicking Print1 makes the command take a printer from the
 * printer factory, which the fixture has replaced. That factory hands out a BorrowedPrinter, which
 * passes every call to the fixture's RecordingPrinter and notes whether Print1 was enabled when
 * the job began. The tests then check the recorded operations, the messages the scripted dialogs
 * collected, and that Print1 is enabled again afterwards. The fixture puts the previous factory
 * back when it is destroyed.
 */
#include "mainwindow/report_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "../support/scripted_dialogs.h"
#include "mainwindow/form1.h"
#include "platform/recording_printer.h"

using platform::printing::Canvas;
using platform::printing::PrintOp;
using platform::printing::Printer;
using platform::printing::RecordingPrinter;

namespace {

// Hands the command a printer the test keeps, and notes whether Print1 was enabled while the
// job ran.
class BorrowedPrinter : public Printer {
 public:
  // The printer, form and flag are held by reference, so the fixture must outlive each
  // BorrowedPrinter the factory hands out.
  BorrowedPrinter(RecordingPrinter& target, const TForm1& form, bool& enabledDuringJob)
      : target_(target), form_(form), enabledDuringJob_(enabledDuringJob) {}
  bool Choose() override { return target_.Choose(); }
  int ResolutionPpi() const override { return target_.ResolutionPpi(); }
  int PageWidth() const override { return target_.PageWidth(); }
  int PageHeight() const override { return target_.PageHeight(); }
  void SetTitle(const std::string& title) override { target_.SetTitle(title); }
  void BeginDoc() override {
    // Read as the job begins, so a test can see that the command disables Print1 while it prints.
    enabledDuringJob_ = form_.Print1.Enabled();
    target_.BeginDoc();
  }
  void NewPage() override { target_.NewPage(); }
  void EndDoc() override { target_.EndDoc(); }
  Canvas& GetCanvas() override { return target_.GetCanvas(); }

 private:
  RecordingPrinter& target_;
  const TForm1& form_;
  bool& enabledDuringJob_;
};

class PrintCommand : public ::testing::Test {
 protected:
  PrintCommand() {
    f->SetDefaultParameters();
    // Every printer the factory makes wraps the same recorder, so a job's operations all gather in
    // `printer`.
    previous_ = platform::printing::InstallPrinterFactory([this] {
      return std::make_unique<BorrowedPrinter>(printer, *f, enabledDuringJob);
    });
  }
  ~PrintCommand() override { platform::printing::InstallPrinterFactory(previous_); }

  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> f = std::make_unique<TForm1>();
  // 600 ppi with a 4800 x 6800 pixel page, that is 8 by about 11.3 inches.
  RecordingPrinter printer{600, 4800, 6800};
  // Starts true, so reading false afterwards proves BeginDoc ran while Print1 was disabled.
  bool enabledDuringJob = true;

 private:
  platform::printing::PrinterFactory previous_;
};

}  // namespace

TEST_F(PrintCommand, IsTheFileMenusPrintItem) {
  const auto& items = f->File1.Items();
  EXPECT_NE(std::find(items.begin(), items.end(), &f->Print1), items.end());
  EXPECT_EQ(f->Print1.Caption(), "Print");
}

TEST_F(PrintCommand, PrintsTheJobWithItsTitlesAndRestoresTheCommand) {
  f->Print1.Click();
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_TRUE(printer.Ended());
  EXPECT_FALSE(enabledDuringJob);
  EXPECT_TRUE(f->Print1.Enabled());
  EXPECT_EQ(printer.ops.front().text, "Tessarin print");
  EXPECT_EQ(printer.FindText("Print settings of Alarm Rezi ruvuzazezodo").page, 1);
  EXPECT_EQ(printer.FindText(ReportDate()).x, 330);
  EXPECT_GE(printer.Pages(), 2);
}

TEST_F(PrintCommand, ACancelledPrinterChoicePrintsNothing) {
  printer.chooseAnswer = false;
  f->Print1.Click();
  EXPECT_TRUE(printer.ops.empty());
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_TRUE(f->Print1.Enabled());
}

TEST_F(PrintCommand, APrinterWithoutResolutionOrPageGetsAMessageInsteadOfAJob) {
  // Each array gives resolution, page width and page height: first a zero resolution, then a
  // zero-sized page.
  for (auto figures : {std::array{0, 4800, 6800}, std::array{600, 0, 0}}) {
    RecordingPrinter bad(figures[0], figures[1], figures[2]);
    ScriptedDialogs messages;
    PrintReport(*f, bad, "date");
    EXPECT_TRUE(bad.ops.empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("cannot be printed"), std::string::npos);
  }
}

TEST_F(PrintCommand, AnErrorOfThePrinterEndsTheJobWithAMessageAndRestoresTheCommand) {
  // The second NewPage fails, so only one page is recorded and EndDoc is never reached.
  printer.failOnNewPage = 2;
  f->Print1.Click();
  EXPECT_EQ(printer.Pages(), 1);
  EXPECT_FALSE(printer.Ended());
  ASSERT_EQ(dialogs.Texts().size(), 1u);
  EXPECT_EQ(dialogs.Texts()[0], "The printer cannot start a new page.");
  EXPECT_TRUE(f->Print1.Enabled());
}
