// report_contents.h - what the printed parameter report lists: the serial-number and model
// lines, then one block per topic of the tree, each line a label against a value read from
// the main window's controls as they stand. The blocks are a table; one loop prints it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TForm1;
class ReportLayout;

// When a block or line is printed, by the generation flags NewProtocol (P) and NewGeneration
// (G), or by the voice module being connected (any voice-module button but the first).
enum class ReportWhen { Always, P, NotP, G, NotG, NotPNotG, VoiceModuleConnected };

// A text read from the main window when its line is printed.
using ReportSource = std::function<std::string(const TForm1&)>;

struct ReportLine {
  enum Form {
    Group,      // a group caption at the heading column; column headings in check1/check2
    Row,        // label against value
    LabelOnly,  // label, no value
    Telephone,  // label, number (value) and one or two check marks
  };
  enum LabelCut { Full, Cut };  // Cut: the label keeps only LabelMaxChars characters
  Form form;
  LabelCut cut;
  ReportSource label;
  ReportSource value;
  ReportSource check1;
  ReportSource check2;
  ReportWhen when;
};

struct ReportBlock {
  int node;  // tree node whose text heads the block (tree order, children counted)
  ReportWhen when;
  std::vector<ReportLine> lines;
};

// Every block in the order of printing; the generation flags pick which of them print.
const std::vector<ReportBlock>& ReportBlocks();

bool ReportWhenHolds(ReportWhen when, const TForm1& form);

// The first two lines of the report.
std::string ReportSerialNumberLine(const TForm1& form);
std::string ReportModelLine(const TForm1& form);

// Prints everything below the first page header. Every line is followed by a line advance
// except the last one, which the end of the job follows directly.
void PrintReportContents(const TForm1& form, ReportLayout& layout);
