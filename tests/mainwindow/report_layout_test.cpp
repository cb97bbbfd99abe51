#include "mainwindow/report_layout.h"

#include <gtest/gtest.h>

#include "platform/recording_printer.h"

using platform::printing::kBlue;
using platform::printing::kBold;
using platform::printing::kItalic;
using platform::printing::kRegular;
using platform::printing::kUnderline;
using platform::printing::kWhite;
using platform::printing::PrintOp;
using platform::printing::RecordingPrinter;

namespace {

const std::string kTitle = "Print settings of Alarm Rezi ruvuzazezodo";

// A layout on a 600 ppi printer with a printable area of 4800 x 6800 pixels.
struct Page600 {
  RecordingPrinter printer{600, 4800, 6800};
  ReportLayout layout{printer};
  Page600() { layout.Begin("Tessarin print", kTitle, "24.05.2024"); }
};

}  // namespace

TEST(ReportLayout, ColumnsAndFrameFollowResolutionAndWidth) {
  struct Case {
    int ppi, width, height;
    int labelMaxChars, headingX, labelX, valueX, numberX, check1X, check2X, line, limit;
    ReportLayout::Rect frame;
  };
  const Case cases[] = {
      {600, 4800, 6800, 53, 330, 472, 2588, 1796, 3356, 3711, 118, 6328, {236, 236, 4563, 6563}},
      {300, 2362, 3300, 52, 165, 236, 1275, 885, 1652, 1829, 59, 3064, {118, 118, 2243, 3181}},
      {1200, 9921, 14031, 55, 661, 944, 5338, 3700, 6928, 7637, 236, 13087,
       {472, 472, 9448, 13558}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppi);
    RecordingPrinter printer(c.ppi, c.width, c.height);
    ReportLayout layout(printer);
    layout.Begin("job", "title", "date");
    EXPECT_EQ(layout.LabelMaxChars, c.labelMaxChars);
    EXPECT_EQ(layout.HeadingX, c.headingX);
    EXPECT_EQ(layout.LabelX, c.labelX);
    EXPECT_EQ(layout.ValueX, c.valueX);
    EXPECT_EQ(layout.NumberX, c.numberX);
    EXPECT_EQ(layout.Check1X, c.check1X);
    EXPECT_EQ(layout.Check2X, c.check2X);
    EXPECT_EQ(layout.LineHeight, c.line);
    EXPECT_EQ(layout.PageLimit, c.limit);
    layout.End();
    const auto frames = printer.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].x, c.frame.left);
    EXPECT_EQ(frames[0].y, c.frame.top);
    EXPECT_EQ(frames[0].right, c.frame.right);
    EXPECT_EQ(frames[0].bottom, c.frame.bottom);
    EXPECT_EQ(frames[0].brushColor, kBlue);
  }
}

TEST(ReportLayout, FirstPageHeaderCarriesDateTitleAndPageNumber) {
  Page600 p;
  const auto texts = p.printer.Texts();
  ASSERT_EQ(texts.size(), 3u);

  EXPECT_EQ(texts[0].text, "24.05.2024");
  EXPECT_EQ(texts[0].x, 330);
  EXPECT_EQ(texts[0].fontSize, 9);
  EXPECT_EQ(texts[0].fontStyle, kRegular);

  // Centred on the value column: 41 characters of 12 points are 2050 pixels wide here.
  EXPECT_EQ(texts[1].text, kTitle);
  EXPECT_EQ(texts[1].x, 2588 - 2050 / 2 + 1);
  EXPECT_EQ(texts[1].fontSize, 12);
  EXPECT_EQ(texts[1].fontStyle, kBold);

  // Ends 15 mm from the right edge: 4800 - 354.33 - 458.
  EXPECT_EQ(texts[2].text, " Page - 1 -");
  EXPECT_EQ(texts[2].x, 3987);
  EXPECT_EQ(texts[2].fontSize, 10);
  EXPECT_EQ(texts[2].fontStyle, kBold);

  for (const PrintOp& t : texts) {
    EXPECT_EQ(t.y, 354);
    EXPECT_EQ(t.page, 1);
    EXPECT_EQ(t.brushColor, kWhite);
    EXPECT_EQ(t.brushStyle, platform::printing::BrushStyle::Solid);
    EXPECT_EQ(t.fontColor, platform::printing::kBlack);
  }
  EXPECT_EQ(p.layout.PrintY, 542);  // header line + 5 mm + 3 mm
  EXPECT_EQ(p.printer.ops.front().kind, PrintOp::Title);
  EXPECT_EQ(p.printer.ops.front().text, "Tessarin print");
}

TEST(ReportLayout, TheAdvanceThatReachesThePageLimitFramesThePageAndStartsTheNext) {
  Page600 p;
  // Rows at 542, 660, ... 6324 fit above the limit 6328: 50 of them.
  for (int row = 0; row < 50; ++row) {
    EXPECT_EQ(p.layout.PrintY, 542 + row * 118);
    p.layout.LabelRow("label", "value");
    p.layout.PrintNewLine();
  }
  EXPECT_EQ(p.printer.Pages(), 2);
  const auto frames = p.printer.Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].page, 1);
  EXPECT_EQ(frames[0].brushColor, kBlue);

  const PrintOp pageNumber = p.printer.FindText(" Page - 2 -");
  EXPECT_EQ(pageNumber.page, 2);
  EXPECT_EQ(pageNumber.y, 354);  // Trunc(15 mm)
  EXPECT_EQ(p.printer.FindText("24.05.2024").page, 1);
  EXPECT_EQ(p.layout.PrintY, 354 + 70 + 118);  // 3 mm + 5 mm below the header line
  EXPECT_EQ(p.layout.PrintPage, 2);
  EXPECT_EQ(p.layout.PageNumberText, " Page - 2 -");

  // The row after the break is body text again, on a white brush.
  p.layout.LabelRow("after", "break");
  const PrintOp after = p.printer.FindText("after");
  EXPECT_EQ(after.page, 2);
  EXPECT_EQ(after.fontSize, 9);
  EXPECT_EQ(after.fontStyle, kRegular);
  EXPECT_EQ(after.brushColor, kWhite);

  // The page number has no total; the end frames the last page and opens none.
  for (int row = 0; row < 50; ++row) p.layout.PrintNewLine();
  EXPECT_EQ(p.printer.FindText(" Page - 3 -").page, 3);
  p.layout.End();
  EXPECT_EQ(p.printer.Pages(), 3);
  EXPECT_EQ(p.printer.Frames().size(), 3u);
  EXPECT_EQ(p.printer.ops.back().kind, PrintOp::EndDoc);
}

TEST(ReportLayout, HeadingIsBoldItalicUnderlinedAndBodyFontFollows) {
  Page600 p;
  p.layout.Heading("Basic parameters");
  p.layout.LabelRow("Hang-up code", "###");
  const PrintOp heading = p.printer.FindText("Basic parameters");
  EXPECT_EQ(heading.x, 330);
  EXPECT_EQ(heading.fontSize, 10);
  EXPECT_EQ(heading.fontStyle, kBold | kItalic | kUnderline);
  const PrintOp label = p.printer.FindText("Hang-up code");
  const PrintOp value = p.printer.FindText("###");
  EXPECT_EQ(label.x, 472);
  EXPECT_EQ(value.x, 2588);
  EXPECT_EQ(label.y, value.y);
  EXPECT_EQ(value.fontSize, 9);
  EXPECT_EQ(value.fontStyle, kRegular);
}

TEST(ReportLayout, LongTextsStayInsideTheFrameAndAreCutOnWholeCharacters) {
  Page600 p;
  const int inside = 4563 - 23;  // frame right edge less 1 mm
  std::string longValue;
  for (int i = 0; i < 200; ++i) longValue += "\xC3\xA4";  // "ä"
  p.layout.LabelRow(std::string(300, 'L'), longValue);
  p.layout.TelephoneRow("number", std::string(300, '5'), "+", "-");

  for (const PrintOp& t : p.printer.Texts()) {
    SCOPED_TRACE(t.text.substr(0, 10));
    EXPECT_LE(t.x + p.printer.WidthOf(t.text, t.fontSize), inside);
  }
  const auto texts = p.printer.Texts();
  const PrintOp& cutValue = texts[4];
  ASSERT_EQ(cutValue.x, 2588);
  EXPECT_FALSE(cutValue.text.empty());
  EXPECT_EQ(cutValue.text.size() % 2, 0u);  // no "ä" split in two
  EXPECT_GT(cutValue.x + p.printer.WidthOf(cutValue.text + "\xC3\xA4", 9), inside);
}

TEST(ReportLayout, PrinterFiguresThatCannotHoldAPageAreRefused) {
  struct Case {
    int ppi, width, height;
    bool usable;
  };
  const Case cases[] = {
      {600, 4800, 6800, true},
      {72, 595, 842, true},      // A4 at screen resolution
      {600, 945, 1063, true},    // 40 x 45 mm
      {0, 4800, 6800, false},    // no resolution: every millimetre would be a division by zero
      {-300, 4800, 6800, false},
      {5, 4800, 6800, false},    // a line would be 0 pixels high
      {600, 0, 6800, false},
      {600, 4800, 0, false},
      {600, -1, -1, false},
      {600, 900, 6800, false},   // narrower than 40 mm: no room for the value column
      {600, 4800, 1000, false},  // lower than 45 mm: a continued page would hold no row
      {2147483647, 2147483647, 2147483647, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ppi) + " " + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    const std::string refusal = ReportLayout::CheckPrinter(c.ppi, c.width, c.height);
    EXPECT_EQ(refusal.empty(), c.usable) << refusal;
    if (!c.usable) {
      EXPECT_NE(refusal.find(std::to_string(c.ppi) + " pixels per inch"), std::string::npos);
    }
  }
}

// A value too long for the room left to the frame goes on in its column on the next lines,
// broken after a blank; a word longer than the room is cut on whole characters. Nothing is
// drawn past the frame and nothing of the value is lost.
TEST(ReportLayout, LongValuesWrapInsideTheFrameAndKeepEveryWord) {
  const int inside = 4563 - 23;  // frame right edge less 1 mm
  struct Case {
    const char* name;
    std::string value;
    std::vector<std::string> lines;  // empty: only checked to stay inside and in order
  };
  const std::string radio = "Blocking of dialing from Pushbutton 2 is done by shorting the "
                            "terminals + send info";
  const Case cases[] = {
      {"fits", "0,5 s", {"0,5 s"}},
      {"words", radio,
       {"Blocking of dialing from Pushbutton 2 is done by", "shorting the terminals + send info"}},
      {"blanks at the break", "Blocking of dialing from Pushbutton 2 is done by     shorting",
       {"Blocking of dialing from Pushbutton 2 is done by", "shorting"}},
      {"one long word", std::string(120, 'W'), {std::string(52, 'W'), std::string(52, 'W'),
                                               std::string(16, 'W')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page600 p;
    const int y = p.layout.PrintY;
    p.layout.LabelRow("Label", c.value);
    p.layout.PrintNewLine();
    p.layout.LabelRow("Next", "1");
    std::vector<std::string> lines;
    std::vector<int> ys;
    for (const PrintOp& t : p.printer.Texts()) {
      EXPECT_LE(t.x + p.printer.WidthOf(t.text, t.fontSize), inside) << t.text;
      if (t.x == 2588 && t.text != "1") {
        lines.push_back(t.text);
        ys.push_back(t.y);
      }
    }
    EXPECT_EQ(lines, c.lines);
    for (size_t n = 0; n < ys.size(); ++n) EXPECT_EQ(ys[n], y + static_cast<int>(n) * 118);
    // The next row comes below the value's last line.
    EXPECT_EQ(p.printer.FindText("Next").y, y + static_cast<int>(lines.size()) * 118);
  }
}

// A lone label (the serial-number and model lines) wraps the same way, and the lines that
// reach the page limit go on on the next page inside its frame.
TEST(ReportLayout, AWrappedLineThatReachesThePageLimitGoesOnOnTheNextPage) {
  Page600 p;
  while (p.layout.PrintY + 118 < p.layout.PageLimit) p.layout.PrintNewLine();
  std::string words;
  for (int i = 0; i < 40; ++i) words += (i ? " word" : "word") + std::to_string(i);
  p.layout.LabelOnly(words);
  p.layout.End();
  std::string printed;
  for (const PrintOp& t : p.printer.Texts()) {
    if (t.x != 472) continue;
    EXPECT_LE(t.x + p.printer.WidthOf(t.text, t.fontSize), 4563 - 23) << t.text;
    printed += t.text + " ";
  }
  EXPECT_EQ(printed, words + " ");
  EXPECT_EQ(p.printer.Pages(), 2);
  EXPECT_EQ(p.printer.Frames().size(), 2u);
}
