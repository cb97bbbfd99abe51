#include "mainwindow/report_contents.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/report_layout.h"
#include "mainwindow/text_table.h"
#include "platform/recording_printer.h"

using platform::printing::kBold;
using platform::printing::kItalic;
using platform::printing::kUnderline;
using platform::printing::PrintOp;
using platform::printing::RecordingPrinter;

namespace {

class ReportContents : public ::testing::Test {
 protected:
  ReportContents() {
    f->SetDefaultParameters();
    for (int n = static_cast<int>(f->TreeView1.AllNodes().size()); n < 14; ++n)
      f->TreeView1.AddRoot("Node " + std::to_string(n));
  }

  void SetFlags(bool p, bool g) {
    f->NewProtocol = p;
    f->NewGeneration = g;
  }

  // Prints the whole report on a 600 ppi page of `width` x `height` pixels.
  std::unique_ptr<RecordingPrinter> Print(int height = 6800, int width = 4800) {
    auto printer = std::make_unique<RecordingPrinter>(600, width, height);
    ReportLayout layout(*printer);
    layout.Begin("job", "title", "date");
    PrintReportContents(*f, layout);
    layout.End();
    return printer;
  }

  std::vector<std::string> Headings(const RecordingPrinter& printer) {
    std::vector<std::string> headings;
    for (const PrintOp& t : printer.Texts())
      if (t.fontStyle == (kBold | kItalic | kUnderline)) headings.push_back(t.text);
    return headings;
  }

  std::string NodeText(int node) { return f->TreeView1.AllNodes()[node]->Text(); }

  // The text printed at `x` on the line of `label`; "(none)" when nothing is.
  static std::string Beside(const RecordingPrinter& printer, const std::string& label, int x) {
    const PrintOp at = printer.FindText(label);
    if (at.page == 0) return "(no label " + label + ")";
    for (const PrintOp& t : printer.Texts())
      if (t.page == at.page && t.y == at.y && t.x == x) return t.text;
    return "(none)";
  }
  static constexpr int kValueX = 2588;

  std::unique_ptr<TForm1> f = std::make_unique<TForm1>();
};

}  // namespace

TEST_F(ReportContents, SerialNumberAndModelLinesComeFirst) {
  f->Label5.SetCaption("0012345");
  f->StatusBar1.SetPanelText(1, "Firmware: 2.14");
  f->StatusBar1.SetPanelText(3, "Reset: 7");
  for (bool g : {false, true}) {
    SetFlags(false, g);
    auto printer = Print();
    const auto texts = printer->Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::string gap(15, ' ');
    EXPECT_EQ(texts[3].text, "         SNo: 0012345" + gap + "Firmware: 2.14" + gap + "Reset: 7");
    EXPECT_EQ(texts[3].x, 472);
    EXPECT_EQ(texts[3].y, 542);
    EXPECT_EQ(texts[4].text, g ? "MODEL: VZ-5100" : "MODEL: VZ-4100");
    EXPECT_EQ(texts[4].y, 660);
    // 3 mm more space before the first block heading.
    EXPECT_EQ(texts[5].text, NodeText(0));
    EXPECT_EQ(texts[5].y, 660 + 118 + 70);
  }
}

TEST_F(ReportContents, BlockOrderFollowsTheGenerationFlags) {
  struct Case {
    bool p, g;
    std::vector<int> nodes;
  };
  const Case cases[] = {
      {true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10}},
      {true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10}},
      {false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("P=") + (c.p ? "1" : "0") + " G=" + (c.g ? "1" : "0"));
    SetFlags(c.p, c.g);
    std::vector<std::string> expected;
    for (int node : c.nodes) expected.push_back(NodeText(node));
    EXPECT_EQ(Headings(*Print()), expected);
  }
}

TEST_F(ReportContents, BasicParametersBlockByProtocol) {
  f->GroupBox1.SetCaption("Dialling mode");
  f->RadioButton1.SetCaption("Tone");
  f->RadioButton2.SetCaption("Pulse");
  f->Label10.SetCaption("Service password");
  f->Edit1.SetText("4711");
  f->Label13.SetCaption("Hang-up code");
  f->Edit2.SetText("");

  SetFlags(false, false);
  f->RadioButton2.SetChecked(true);
  auto older = Print();
  EXPECT_EQ(Beside(*older, "Dialling mode", kValueX), "Pulse");
  EXPECT_EQ(Beside(*older, "Service password", kValueX), "# 4711");
  // An empty edit prints no value, but its row and line are still there.
  EXPECT_EQ(Beside(*older, "Hang-up code", kValueX), "(none)");
  EXPECT_EQ(older->FindText("Hang-up code").y - older->FindText("Dialling mode").y, 118);

  // Neither button checked: "else" takes the last one.
  f->RadioButton2.SetChecked(false);
  f->RadioButton1.SetChecked(false);
  EXPECT_EQ(Beside(*Print(), "Dialling mode", kValueX), "Pulse");

  SetFlags(true, false);
  EXPECT_EQ(Beside(*Print(), "Dialling mode", kValueX), "Dialing mode is fixed to DTMF.");
}

TEST_F(ReportContents, CutLabelsKeepLabelMaxCharsAndRadioCaptionsPrintWhole) {
  const std::string longText(70, 'x');
  f->Label13.SetCaption("A" + longText);         // cut label
  f->GroupBox3.SetCaption("B" + longText);       // full label
  f->RadioButton5.SetCaption("C" + longText);    // radio choice
  f->RadioButton5.SetChecked(true);
  f->CheckBox8.SetCaption("D" + longText);       // cut check-box label
  f->CheckBox8.SetChecked(true);
  SetFlags(false, false);
  auto printer = Print();

  EXPECT_EQ(printer->FindText(("A" + longText).substr(0, 53)).x, 472);
  EXPECT_EQ(printer->FindText("B" + longText).x, 472);
  // A check box prints its mark as the value, never its caption.
  EXPECT_EQ(Beside(*printer, ("D" + longText).substr(0, 53), kValueX), "+");

  // On a page wide enough for all of it, the radio caption prints whole on one line.
  auto wide = Print(6800, 9600);
  const int wideValueX = 4988;  // ((406.4 mm - 20) / 2 + 18) mm in pixels
  EXPECT_EQ(Beside(*wide, "B" + longText, wideValueX), "C" + longText);
}

// A long choice no longer runs into the frame: it goes on in the value column on the next
// line, and no text of the whole report is drawn past the frame, in either generation.
TEST_F(ReportContents, LongValuesWrapAndNothingIsDrawnPastTheFrame) {
  const std::string caption =
      "Blocking of dialing from Pushbutton 2 is done by shorting the terminals";
  f->GroupBox14.SetCaption("Blocking");
  f->RadioButton8.SetCaption(caption);
  f->RadioButton8.SetChecked(true);
  for (const bool p : {false, true}) {
    SCOPED_TRACE(p);
    SetFlags(p, p);
    auto printer = Print();
    const int inside = 4563 - 23;  // the frame's right edge less 1 mm
    for (const PrintOp& t : printer->Texts())
      EXPECT_LE(t.x + printer->WidthOf(t.text, t.fontSize), inside) << t.text;
    const PrintOp label = printer->FindText("Blocking");
    ASSERT_NE(label.page, 0);
    std::vector<std::string> lines;
    for (const PrintOp& t : printer->Texts())
      if (t.page == label.page && t.x == kValueX && (t.y == label.y || t.y == label.y + 118))
        lines.push_back(t.text);
    // The whole caption, on two lines broken after a word.
    EXPECT_EQ(lines, (std::vector<std::string>{"Blocking of dialing from Pushbutton 2 is done by",
                                               "shorting the terminals"}));
  }
}

// Every choice of the report's lists, with its English caption (several are longer than a
// line of the value column): each prints whole, on as many lines as it takes, and unlike every
// other choice of its list.
TEST_F(ReportContents, EveryChoiceOfAListPrintsWholeAndDistinct) {
  // The English captions, the lists' choices and the labels of the rows around them.
  for (const TextRow& row : TextTable()) {
    if (row.target.kind != TextTargetKind::Caption || std::string(row.target.window) != "TForm1")
      continue;
    if (auto* control = dynamic_cast<ui::CaptionControl*>(row.target.control(*f)))
      control->SetCaption(ComposeText(row, row.english));
  }
  using Button = ui::RadioButton TForm1Parameters::*;
  struct List {
    const char* label;
    ui::CaptionControl* box;
    bool g;  // printed under the newer generation only
    std::vector<Button> buttons;
  };
#define RB(n) &TForm1Parameters::RadioButton##n
  const List lists[] = {
      {"Blocking list", &f->GroupBox14, false, {RB(8), RB(9), RB(22), RB(36), RB(37)}},
      {"Service call list", &f->GroupBox11, false, {RB(7), RB(10), RB(11)}},
      {"Pushbutton 2 list", &f->GroupBox10, false, {RB(12), RB(13)}},
      {"Pushbutton 1 list", &f->LuxGroupBox22, false, {RB(3), RB(4)}},
      {"Line lost list", &f->GroupBox12, true, {RB(48), RB(49)}},
      {"External power list", &f->GroupBox7, true, {RB(44), RB(45), RB(46), RB(47)}},
  };
#undef RB
  for (const List& list : lists) list.box->SetCaption(list.label);
  for (const List& list : lists) {
    SCOPED_TRACE(list.label);
    SetFlags(false, list.g);
    std::set<std::string> printed;
    for (Button button : list.buttons) {
      const std::string caption = ((*f).*button).Caption();
      ASSERT_FALSE(caption.empty());
      ((*f).*button).SetChecked(true);
      // A page tall enough that no value is split by a page break.
      auto printer = Print(68000);
      const PrintOp label = printer->FindText(list.label);
      ASSERT_NE(label.page, 0);
      // The value's lines: the label's own, then those holding nothing but the value column.
      std::string value;
      for (int y = label.y;; y += 118) {
        std::string line;
        bool other = false;
        for (const PrintOp& t : printer->Texts()) {
          if (t.page != label.page || t.y != y) continue;
          if (t.x == kValueX)
            line = t.text;
          else if (y != label.y)
            other = true;
        }
        if (line.empty() || other) break;
        value += (value.empty() ? "" : " ") + line;
      }
      EXPECT_EQ(value, caption);
      printed.insert(value);
    }
    EXPECT_EQ(printed.size(), list.buttons.size());
  }
}

TEST_F(ReportContents, RepeatBlockAndModelFollowTheGeneration) {
  f->Label136.SetCaption("Emergency repetitions (new)");
  f->ComboBox69.SetText("5");
  f->Label20.SetCaption("Emergency repetitions (old)");
  f->ComboBox19.SetText("3");
  f->CheckBox36.SetCaption("LED by the 2017 norm");

  SetFlags(true, false);  // newer protocol, older generation
  auto mixed = Print();
  EXPECT_EQ(Beside(*mixed, "Emergency repetitions (old)", kValueX), "3");
  EXPECT_EQ(mixed->FindText("Emergency repetitions (new)").page, 0);
  EXPECT_EQ(mixed->FindText("LED by the 2017 norm").page, 0);
  EXPECT_NE(mixed->FindText("MODEL: VZ-4100").page, 0);

  SetFlags(false, true);
  auto newer = Print();
  EXPECT_EQ(Beside(*newer, "Emergency repetitions (new)", kValueX), "5");
  EXPECT_EQ(newer->FindText("Emergency repetitions (old)").page, 0);
  EXPECT_EQ(newer->FindText("LED by the 2017 norm").page, 0);

  SetFlags(false, false);
  EXPECT_NE(Print()->FindText("LED by the 2017 norm").page, 0);
}

TEST_F(ReportContents, TimeValuesPrintWithTheirUnits) {
  f->Label61.SetCaption("Maximum call duration");
  ASSERT_GT(f->ComboBox17.Count(), 2);
  f->ComboBox17.SetItemIndex(2);
  f->Label245.SetCaption("s");
  EXPECT_EQ(Beside(*Print(), "Maximum call duration", kValueX), f->ComboBox17.Items()[2] + " s");
}

TEST_F(ReportContents, TelephoneTableOfTheNewerProtocol) {
  SetFlags(true, true);
  f->GroupBox15.SetCaption("Numbers table");  // the topic heading says "Telephone numbers"
  f->StaticText17.SetCaption("Confirmation required");
  f->StaticText18.SetCaption("Enabled");
  f->StaticText1.SetCaption("Emergency number 1");
  f->Edit36.SetText("0000111222333");
  f->CheckBox41.SetChecked(true);
  f->CheckBox96.SetChecked(false);
  auto printer = Print();

  EXPECT_EQ(printer->FindText("Numbers table").x, 330);
  EXPECT_EQ(Beside(*printer, "Numbers table", 3356), "Confirmation re");  // 15 characters
  EXPECT_EQ(Beside(*printer, "Numbers table", 3711), "Enabled");
  EXPECT_EQ(printer->FindText("Emergency number 1").x, 472);
  EXPECT_EQ(Beside(*printer, "Emergency number 1", 1796), "0000111222333");
  EXPECT_EQ(Beside(*printer, "Emergency number 1", 3356), "+");
  EXPECT_EQ(Beside(*printer, "Emergency number 1", 3711), "-");
}

TEST_F(ReportContents, TelephoneGroupsOfTheOlderProtocolHaveOneCheckColumn) {
  SetFlags(false, false);
  f->LuxGroupBox6.SetCaption("Service call");
  f->CheckBox2.SetCaption("Confirmation required");
  f->Label32.SetCaption("Telephone number");
  f->Edit14.SetText("112");
  f->CheckBox15.SetChecked(true);
  auto printer = Print();
  EXPECT_EQ(Beside(*printer, "Service call", 3356), "Confirmation re");
  EXPECT_EQ(Beside(*printer, "Service call", 3711), "(none)");
  EXPECT_EQ(Beside(*printer, "Telephone number", 1796), "112");
  EXPECT_EQ(Beside(*printer, "Telephone number", 3356), "+");
  EXPECT_EQ(Beside(*printer, "Telephone number", 3711), "(none)");
}

TEST_F(ReportContents, VoiceMessageLinesOnlyWithTheVoiceModuleConnected) {
  SetFlags(false, false);
  f->Label121.SetCaption("H1 says the lift address");
  f->RadioButton14.SetChecked(true);
  EXPECT_EQ(Print()->FindText("H1 says the lift address").page, 0);
  f->RadioButton17.SetChecked(true);
  EXPECT_NE(Print()->FindText("H1 says the lift address").page, 0);
}

TEST_F(ReportContents, NewerProtocolBlocksPrintFullLabelsVoltsAndLanguageTexts) {
  SetFlags(true, true);
  f->Label211.SetCaption("Reference voltage of the external power supply, measured at the input");
  f->Edit84.SetText("12,0");
  f->Edit82.SetText("10");
  f->Label209.SetCaption("s");
  auto printer = Print();
  EXPECT_EQ(Beside(*printer,
                   "Reference voltage of the external power supply, measured at the input",
                   kValueX),
            "12,0 V");
  EXPECT_EQ(Beside(*printer, "051 Time to switch ON the output:", kValueX), "10 s");
}

TEST(ReportContentsWithoutTree, MissingTreeNodesLeaveEmptyHeadings) {
  TForm1 form;
  form.SetDefaultParameters();
  const std::size_t nodes = form.TreeView1.AllNodes().size();
  RecordingPrinter printer(600, 4800, 6800);
  ReportLayout layout(printer);
  layout.Begin("job", "title", "date");
  PrintReportContents(form, layout);
  layout.End();
  EXPECT_TRUE(printer.Ended());
  std::size_t headings = 0;
  for (const PrintOp& t : printer.Texts())
    if (t.fontStyle == (kBold | kItalic | kUnderline)) ++headings;
  EXPECT_LE(headings, nodes);
}

TEST_F(ReportContents, TheLastLineIsNeverFollowedByAPageOfItsOwn) {
  // The last lines of the three orders, given texts so they leave a trace on their page.
  f->Edit79.SetText("SN-LAST");
  f->RadioButton44.SetCaption("External power");
  f->RadioButton44.SetChecked(true);
  for (auto flags : {std::pair{true, true}, std::pair{false, true}, std::pair{false, false}}) {
    SetFlags(flags.first, flags.second);
    // One line height's worth of page heights meets every position of the last line.
    for (int height = 3000; height < 3000 + 118; ++height) {
      auto printer = Print(height);
      int textsOnLastPage = 0;
      for (const PrintOp& t : printer->Texts())
        if (t.page == printer->Pages()) ++textsOnLastPage;
      ASSERT_GT(textsOnLastPage, 3) << "height " << height;  // more than date, title, number
      ASSERT_EQ(static_cast<int>(printer->Frames().size()), printer->Pages());
    }
  }
}
