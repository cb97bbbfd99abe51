/*
 * Describes the printed report as a table of blocks. Each block is tied to a tree node whose text
 * becomes its heading and holds lines whose labels and values are read from the main window's
 * controls by small functions. A block and each of its lines carry a condition on protocol,
 * generation or RadioButton14. PrintReportContents filters the table by those conditions and then
 * prints headings and lines through the layout, with a new line between items but none after the
 * last. The table is built on first use and kept for the rest of the run.
 */
#include "mainwindow/report_contents.h"

#include <initializer_list>

#include "mainwindow/form1.h"
#include "mainwindow/report_layout.h"
#include "mainwindow/report_text.h"

namespace {

using W = ReportWhen;
using L = ReportLine;
using RadioMember = ui::RadioButton TForm1Parameters::*;

// Column headings of the telephone tables keep this many characters.
constexpr int kColumnHeadingChars = 15;

// The overloads pick a control's Text or its Caption by type, so the macros below can apply Shown
// to edits, combos and labels alike.
std::string Shown(const ui::Edit& edit) { return edit.Text(); }
std::string Shown(const ui::ComboBox& combo) { return combo.Text(); }
std::string Shown(const ui::CaptionControl& control) { return control.Caption(); }
// A check box prints as "+" when checked and "-" when not.
std::string CheckMark(const ui::CheckBox& box) { return box.Checked() ? "+" : "-"; }

// The caption of the checked button, whole: the value column wraps a long one, and a cut
// would print two choices that differ only at their ends alike. With `elseLast`, the last
// button counts as checked when none before it is; without, no checked button prints nothing.
ReportSource Radio(std::initializer_list<RadioMember> buttons, bool elseLast = false) {
  // The buttons are copied into a vector because the array behind an initializer_list ends with
  // the call, while the returned function is kept in the static table.
  std::vector<RadioMember> list(buttons);
  return [list, elseLast](const TForm1& f) -> std::string {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ui::RadioButton& button = f.*list[i];
      // With elseLast and two buttons, neither checked prints the second button's caption, while
      // the first checked prints the first. Without elseLast, no checked button falls through to
      // the empty string.
      if (button.Checked() || (elseLast && i + 1 == list.size()))
        return button.Caption();
    }
    return {};
  };
}
// Names the elseLast argument at the call sites in the table.
constexpr bool kElse = true;

// Sources named after the control they read.
#define CAPTION(c) ReportSource([](const TForm1& f) { return Shown(f.c); })
// Cuts the caption to its first kColumnHeadingChars characters through LeadingCharacters.
#define CAPTION15(c) \
  ReportSource([](const TForm1& f) { return LeadingCharacters(Shown(f.c), kColumnHeadingChars); })
#define TEXT(c) ReportSource([](const TForm1& f) { return Shown(f.c); })
#define CHECK(c) ReportSource([](const TForm1& f) { return CheckMark(f.c); })
// Joins two shown texts with one space, so a value "5" and a unit label "min" print as "5 min".
#define PAIR(a, b) ReportSource([](const TForm1& f) { return Shown(f.a) + " " + Shown(f.b); })
#define VOLTS(c) ReportSource([](const TForm1& f) { return Shown(f.c) + " V"; })
// Prints the edit's text after a "# " prefix.
#define PASSWORD(c) ReportSource([](const TForm1& f) { return "# " + Shown(f.c); })
// Reads a text member of the form rather than a control.
#define FIELD(t) ReportSource([](const TForm1& f) { return f.t; })
// Builds a pointer to the numbered RadioButton member, as Radio expects.
#define RB(n) &TForm1Parameters::RadioButton##n
// A check box labelled by its own caption.
#define CHECKROW(cut, c, ...) Row(cut, CAPTION(c), CHECK(c) __VA_OPT__(, ) __VA_ARGS__)

// A label source that prints nothing, for rows whose value stands alone.
const ReportSource kEmpty = [](const TForm1&) { return std::string(); };

// The factories fill a ReportLine in the order form, cut, label, value, first check, second check,
// condition. Sources a form does not use stay empty, and Text turns them into empty strings.
ReportLine Row(L::LabelCut cut, ReportSource label, ReportSource value, W when = W::Always) {
  return {L::Row, cut, std::move(label), std::move(value), {}, {}, when};
}
ReportLine Only(L::LabelCut cut, ReportSource label, W when = W::Always) {
  return {L::LabelOnly, cut, std::move(label), {}, {}, {}, when};
}
ReportLine Group(ReportSource caption, ReportSource check1 = {}, ReportSource check2 = {},
                 W when = W::Always) {
  return {L::Group, L::Full, std::move(caption), {}, std::move(check1), std::move(check2), when};
}
// Telephone lines always cut their label and always print once their block prints.
ReportLine Phone(ReportSource label, ReportSource number, ReportSource check1,
                 ReportSource check2 = {}) {
  return {L::Telephone, L::Cut, std::move(label), std::move(number), std::move(check1),
          std::move(check2), W::Always};
}

constexpr L::LabelCut C = L::Cut;
constexpr L::LabelCut F = L::Full;

// Each block's first number is the index of the tree node whose text heads it, and its second
// value is the block's condition.
std::vector<ReportBlock> BuildBlocks() {
  // Blocks print in the order listed, not by node, so under the newer protocol node 13 prints
  // before node 10. Nodes 9 to 12 each have two blocks with opposite protocol conditions, so at
  // most one of each pair prints. Node 13's older block needs the older generation too, so under
  // the older protocol with the newer generation node 13 has no block. The older telephone groups
  // take their column heading from CheckBox2's caption.
  return {
      {0, W::Always, {
           Row(F, CAPTION(GroupBox1), FIELD(TxtDialingModeFixedDTMF), W::P),
           Row(F, CAPTION(GroupBox1), Radio({RB(1), RB(2)}, kElse), W::NotP),
           Row(C, CAPTION(Label13), TEXT(Edit2)),
           Row(F, CAPTION(GroupBox3), Radio({RB(5), RB(6)}, kElse)),
           Row(C, CAPTION(Label10), PASSWORD(Edit1)),
       }},
      {1, W::Always, {
           CHECKROW(C, CheckBox1),
           Row(C, CAPTION(Label2), TEXT(ComboBox16)),
           Row(C, CAPTION(Label3), TEXT(ComboBox18)),
       }},
      {2, W::Always, {
           Row(C, CAPTION(Label109), TEXT(ComboBox45)),
           Row(C, CAPTION(Label9), PAIR(Label12, Edit3)),
           Row(C, CAPTION(Label14), PAIR(Label15, Edit4)),
           Row(C, CAPTION(Label16), PAIR(Label17, Edit5)),
           Row(C, CAPTION(Label18), PAIR(Label19, Edit6)),
           Row(C, CAPTION(Label44), PAIR(Label116, Edit22)),
           CHECKROW(C, CheckBox146, W::P),
       }},
      {3, W::Always, {
           Row(C, CAPTION(Label122), TEXT(ComboBox15)),
           CHECKROW(C, CheckBox8),
           CHECKROW(C, CheckBox9),
           CHECKROW(C, CheckBox10, W::NotP),
           CHECKROW(C, CheckBox21),
           CHECKROW(C, CheckBox22),
           Row(F, kEmpty, Radio({RB(33), RB(34), RB(35)})),
           CHECKROW(C, CheckBox11),
           CHECKROW(C, CheckBox12),
           CHECKROW(C, CheckBox19, W::NotP),
           CHECKROW(C, CheckBox20, W::NotP),
           CHECKROW(C, CheckBox36, W::NotPNotG),
       }},
      {4, W::Always, {
           Row(F, CAPTION(GroupBox14), Radio({RB(8), RB(9), RB(22), RB(36), RB(37)})),
           Row(F, CAPTION(GroupBox10), Radio({RB(12), RB(13)}, kElse)),
           Row(F, CAPTION(LuxGroupBox22), Radio({RB(3), RB(4)}, kElse)),
           Row(F, CAPTION(GroupBox11), Radio({RB(7), RB(10), RB(11)}, kElse)),
           Row(C, CAPTION(Label22), TEXT(ComboBox24)),
           CHECKROW(F, CheckBox143, W::P),
           CHECKROW(F, CheckBox142, W::P),
       }},
      {5, W::Always, {
           Row(C, CAPTION(Label136), TEXT(ComboBox69), W::G),
           Row(C, CAPTION(Label137), TEXT(ComboBox71), W::G),
           Row(C, CAPTION(Label150), TEXT(ComboBox72), W::G),
           Row(C, CAPTION(Label151), TEXT(ComboBox73), W::G),
           Row(C, CAPTION(Label152), TEXT(ComboBox74), W::G),
           Row(C, CAPTION(Label153), TEXT(ComboBox75), W::G),
           Row(C, CAPTION(Label154), TEXT(ComboBox76), W::G),
           Row(C, CAPTION(Label155), TEXT(ComboBox77), W::G),
           Row(C, CAPTION(Label156), TEXT(ComboBox78), W::G),
           Row(C, CAPTION(Label188), TEXT(ComboBox81), W::G),
           Row(C, CAPTION(Label189), TEXT(ComboBox82), W::G),
           Row(C, CAPTION(Label20), TEXT(ComboBox19), W::NotG),
           Row(C, CAPTION(Label21), TEXT(ComboBox31), W::NotG),
           Row(C, CAPTION(Label23), TEXT(ComboBox20), W::NotG),
           Row(C, CAPTION(Label24), TEXT(ComboBox21), W::NotG),
       }},
      {6, W::Always, {
           Row(C, CAPTION(Label61), PAIR(ComboBox17, Label245)),
           Row(C, CAPTION(Label62), PAIR(ComboBox22, Label25)),
           Row(C, CAPTION(Label221), PAIR(ComboBox88, Label222)),
           Row(C, CAPTION(Label63), PAIR(ComboBox23, Label246)),
           Row(C, CAPTION(Label117), PAIR(ComboBox60, Label120)),
           Row(C, CAPTION(Label64), PAIR(ComboBox25, Label247)),
           Row(C, CAPTION(Label65), PAIR(ComboBox26, Label248)),
           Row(C, CAPTION(Label66), TEXT(ComboBox32)),
           Row(C, CAPTION(Label59), PAIR(ComboBox42, Label105)),
           Row(C, CAPTION(Label103), PAIR(ComboBox43, Label106)),
           Row(C, CAPTION(Label104), PAIR(ComboBox44, Label107)),
       }},
      {7, W::Always, {
           Row(C, CAPTION(Label72), PAIR(ComboBox27, Label76)),
           Row(C, CAPTION(Label73), PAIR(ComboBox28, Label77)),
           Row(C, CAPTION(Label74), PAIR(ComboBox29, Label78), W::NotP),
           Row(C, CAPTION(Label75), PAIR(ComboBox30, Label79)),
           Row(C, CAPTION(Label83), PAIR(ComboBox4, Label80), W::NotP),
           Row(C, CAPTION(Label84), PAIR(ComboBox5, Label81), W::NotP),
           Row(C, CAPTION(Label85), PAIR(ComboBox6, Label82), W::NotP),
           Row(C, CAPTION(Label67), PAIR(ComboBox1, Label70)),
           Row(C, CAPTION(Label68), TEXT(ComboBox2)),
           Row(C, CAPTION(Label69), PAIR(ComboBox3, Label71)),
       }},
      {8, W::Always, {
           Row(C, CAPTION(Label86), TEXT(ComboBox7)),
           Row(C, CAPTION(Label87), TEXT(ComboBox8)),
           Row(C, CAPTION(Label88), TEXT(ComboBox9)),
           Row(C, CAPTION(Label89), PAIR(ComboBox10, Label90), W::NotP),
           CHECKROW(C, CheckBox3, W::NotP),
           CHECKROW(C, CheckBox4, W::NotP),
           Row(C, CAPTION(Label91), PAIR(ComboBox11, Label94), W::NotP),
           Row(C, CAPTION(Label92), PAIR(ComboBox12, Label95), W::NotP),
           Row(C, CAPTION(Label93), PAIR(ComboBox13, Label96), W::NotP),
           Row(C, CAPTION(Label97), PAIR(ComboBox14, Label98), W::NotP),
           CHECKROW(C, CheckBox18, W::NotP),
       }},
      // Telephone numbers of the newer protocol: number, confirm and enabled columns.
      {9, W::P, {
           Group(CAPTION(GroupBox15), CAPTION15(StaticText17), CAPTION15(StaticText18)),
           Phone(CAPTION(StaticText16), TEXT(Edit71), CHECK(CheckBox111), CHECK(CheckBox112)),
           Phone(CAPTION(StaticText1), TEXT(Edit36), CHECK(CheckBox41), CHECK(CheckBox96)),
           Phone(CAPTION(StaticText2), TEXT(Edit37), CHECK(CheckBox42), CHECK(CheckBox97)),
           Phone(CAPTION(StaticText3), TEXT(Edit39), CHECK(CheckBox43), CHECK(CheckBox98)),
           Phone(CAPTION(StaticText4), TEXT(Edit38), CHECK(CheckBox44), CHECK(CheckBox99)),
           Phone(CAPTION(StaticText5), TEXT(Edit40), CHECK(CheckBox48), CHECK(CheckBox100)),
           Phone(CAPTION(StaticText15), TEXT(Edit65), CHECK(CheckBox70), CHECK(CheckBox110)),
           Phone(CAPTION(StaticText7), TEXT(Edit42), CHECK(CheckBox46), CHECK(CheckBox108)),
           Phone(CAPTION(StaticText6), TEXT(Edit41), CHECK(CheckBox47), CHECK(CheckBox101)),
           Phone(CAPTION(StaticText8), TEXT(Edit43), CHECK(CheckBox45), CHECK(CheckBox107)),
           Phone(CAPTION(StaticText13), TEXT(Edit44), CHECK(CheckBox53), CHECK(CheckBox104)),
           Phone(CAPTION(StaticText11), TEXT(Edit46), CHECK(CheckBox51), CHECK(CheckBox106)),
           Phone(CAPTION(StaticText10), TEXT(Edit47), CHECK(CheckBox50), CHECK(CheckBox105)),
           Phone(CAPTION(StaticText12), TEXT(Edit45), CHECK(CheckBox52), CHECK(CheckBox103)),
           Phone(CAPTION(StaticText19), TEXT(Edit72), CHECK(CheckBox113), CHECK(CheckBox114)),
           Phone(CAPTION(StaticText14), TEXT(Edit64), CHECK(CheckBox69), CHECK(CheckBox109)),
           Phone(CAPTION(StaticText21), TEXT(Edit74), CHECK(CheckBox117), CHECK(CheckBox118)),
           Phone(CAPTION(StaticText9), TEXT(Edit48), CHECK(CheckBox49), CHECK(CheckBox102)),
           Phone(CAPTION(StaticText20), TEXT(Edit73), CHECK(CheckBox115), CHECK(CheckBox116)),
           Phone(CAPTION(StaticText22), TEXT(Edit75), CHECK(CheckBox119), CHECK(CheckBox120)),
       }},
      // Telephone numbers of the older protocol: four groups, a confirm column only.
      {9, W::NotP, {
           Group(CAPTION(LuxGroupBox5), CAPTION15(CheckBox2)),
           Phone(CAPTION(Label26), TEXT(Edit8), CHECK(CheckBox2)),
           Phone(CAPTION(Label27), TEXT(Edit9), CHECK(CheckBox5)),
           Phone(CAPTION(Label28), TEXT(Edit10), CHECK(CheckBox6)),
           Phone(CAPTION(Label29), TEXT(Edit11), CHECK(CheckBox7)),
           Phone(CAPTION(Label30), TEXT(Edit12), CHECK(CheckBox13)),
           Phone(CAPTION(Label31), TEXT(Edit13), CHECK(CheckBox14)),
           Group(CAPTION(LuxGroupBox6), CAPTION15(CheckBox2)),
           Phone(CAPTION(Label32), TEXT(Edit14), CHECK(CheckBox15)),
           Group(CAPTION(LuxGroupBox7), CAPTION15(CheckBox2)),
           Phone(CAPTION(Label33), TEXT(Edit15), CHECK(CheckBox16)),
           Group(CAPTION(LuxGroupBox8), CAPTION15(CheckBox2)),
           Phone(CAPTION(Label34), TEXT(Edit16), CHECK(CheckBox17)),
       }},
      // Newer protocol: tests and power, input / output, voice messages, device.
      {11, W::P, {
           Group(CAPTION(LuxGroupBox46)),
           CHECKROW(F, CheckBox138),
           CHECKROW(F, CheckBox139),
           CHECKROW(F, CheckBox137),
           Group(CAPTION(LuxGroupBox47)),
           Row(F, CAPTION(Label211), VOLTS(Edit84)),
           Row(F, CAPTION(Label212), VOLTS(Edit85)),
           Row(F, CAPTION(Label213), VOLTS(Edit86)),
           CHECKROW(F, CheckBox140),
           CHECKROW(F, CheckBox141),
       }},
      {12, W::P, {
           Group(CAPTION(LuxGroupBox42)),
           Row(F, CAPTION(Label206), TEXT(Edit80)),
           Row(F, CAPTION(Label207), TEXT(Edit81)),
           Row(F, FIELD(TxtTimeSwitchOutputCode051), PAIR(Edit82, Label209)),
           Group(CAPTION(LuxGroupBox39)),
           Row(F, CAPTION(Label162), TEXT(ComboBox83)),
           Row(F, CAPTION(Label163), PAIR(Edit76, Label164)),
           Row(F, CAPTION(Label158), TEXT(Edit77)),
           Row(F, CAPTION(Label159), TEXT(Edit78)),
           Group(CAPTION(LuxGroupBox43)),
           Row(F, CAPTION(Label210), TEXT(Edit83)),
       }},
      {13, W::P, {
           CHECKROW(F, CheckBox128),
           Group(CAPTION(LuxGroupBox45)),
           CHECKROW(F, CheckBox129),
           CHECKROW(F, CheckBox130),
           CHECKROW(F, CheckBox131),
           CHECKROW(F, CheckBox132),
           CHECKROW(F, CheckBox133),
           CHECKROW(F, CheckBox134),
           CHECKROW(F, CheckBox135),
           CHECKROW(F, CheckBox136),
       }},
      {10, W::P, {
           Group(CAPTION(LuxGroupBox40)),
           Row(F, CAPTION(Label160), CAPTION(Label169)),
           Row(F, CAPTION(Label168), CAPTION(Label170)),
           Row(F, CAPTION(Label198), CAPTION(Label199)),
           Row(F, CAPTION(Label161), CAPTION(Label186)),
           Row(F, CAPTION(Label166), CAPTION(Label187)),
           Row(F, CAPTION(Label200), CAPTION(Label201)),
           Row(F, CAPTION(Label165), CAPTION(Label197)),
           CHECKROW(F, CheckBox121),
           CHECKROW(F, CheckBox122),
           CHECKROW(F, CheckBox123),
           CHECKROW(F, CheckBox124),
           CHECKROW(F, CheckBox125),
           CHECKROW(F, CheckBox126),
           CHECKROW(F, CheckBox127),
           Group(CAPTION(LuxGroupBox41)),
           Row(F, CAPTION(Label202), TEXT(ComboBox85)),
           Row(F, CAPTION(Label203), TEXT(ComboBox86)),
           Row(F, CAPTION(Label204), TEXT(Edit79)),
       }},
      // Older protocol: option module, inputs, outputs, input 3 and output 3.
      {10, W::NotP, {
           Row(F, CAPTION(LuxGroupBox25),
               Radio({RB(14), RB(15), RB(16), RB(17), RB(18), RB(19), RB(20), RB(21)})),
           Only(C, CAPTION(Label121), W::VoiceModuleConnected),
           Only(C, CAPTION(Label124), W::VoiceModuleConnected),
           Only(C, CAPTION(Label125), W::VoiceModuleConnected),
           Row(C, CAPTION(Label40), TEXT(Edit17)),
       }},
      {11, W::NotP, {
           Row(C, CAPTION(Label157), PAIR(ComboBox79, ComboBox80), W::G),
           Row(F, CAPTION(GroupBox4), Radio({RB(40), RB(41), RB(42), RB(43)}), W::G),
           Row(C, CAPTION(Label41), PAIR(ComboBox34, ComboBox52), W::NotG),
           Row(C, CAPTION(Label43), PAIR(ComboBox35, ComboBox53), W::NotG),
           Row(C, CAPTION(Label114), PAIR(ComboBox47, ComboBox54), W::NotG),
           Row(C, CAPTION(Label115), PAIR(ComboBox48, ComboBox55), W::NotG),
           Row(C, CAPTION(Label118), PAIR(ComboBox49, ComboBox56), W::NotG),
           Row(C, CAPTION(Label119), PAIR(ComboBox50, ComboBox57), W::NotG),
           Row(C, CAPTION(Label123), PAIR(ComboBox51, ComboBox58), W::NotG),
       }},
      {12, W::NotP, {
           Only(F, CAPTION(GroupBox13), W::G),
           CHECKROW(C, CheckBox39, W::G),
           CHECKROW(C, CheckBox40, W::G),
           Row(F, CAPTION(GroupBox12), Radio({RB(48), RB(49)}), W::G),
           Row(F, CAPTION(GroupBox7), Radio({RB(44), RB(45), RB(46), RB(47)}), W::G),
           Group(CAPTION(LuxGroupBox17), {}, {}, W::NotG),
           Row(C, CAPTION(Label45), TEXT(Edit20), W::NotG),
           Row(C, CAPTION(Label46), TEXT(Edit21), W::NotG),
           Row(C, CAPTION(Label47), PAIR(ComboBox33, Label51), W::NotG),
           Group(CAPTION(LuxGroupBox18), {}, {}, W::NotG),
           Row(C, CAPTION(Label48), TEXT(Edit23), W::NotG),
           Row(C, CAPTION(Label49), TEXT(Edit24), W::NotG),
           Row(C, CAPTION(Label50), PAIR(ComboBox36, Label52), W::NotG),
           Group(CAPTION(LuxGroupBox16), {}, {}, W::NotG),
           Row(C, CAPTION(Label110), TEXT(Edit7), W::NotG),
           Row(C, CAPTION(Label111), TEXT(Edit18), W::NotG),
           Row(C, CAPTION(Label112), PAIR(ComboBox46, Label51), W::NotG),
       }},
      {13, W::NotPNotG, {
           Row(C, CAPTION(Label54), PAIR(ComboBox37, ComboBox59)),
           Row(C, CAPTION(Label58), TEXT(ComboBox38)),
           Row(C, CAPTION(Label60), TEXT(Edit30)),
           Row(C, CAPTION(Label99), PAIR(ComboBox39, Label100)),
           Row(C, CAPTION(Label101), PAIR(ComboBox40, Label102)),
           Group(CAPTION(LuxGroupBox19)),
           Row(C, CAPTION(Label53), TEXT(Edit26)),
           Row(C, CAPTION(Label42), TEXT(Edit19)),
           Row(C, CAPTION(Label55), PAIR(ComboBox41, Label57)),
       }},
  };
}

#undef CAPTION
#undef CAPTION15
#undef TEXT
#undef CHECK
#undef PAIR
#undef VOLTS
#undef PASSWORD
#undef FIELD
#undef RB
#undef CHECKROW

// An empty source gives an empty string instead of calling an empty std::function.
std::string Text(const ReportSource& source, const TForm1& form) {
  return source ? source(form) : std::string();
}

std::string NodeText(const TForm1& form, int node) {
  // Nodes are counted in AllNodes order; an index outside the list gives an empty heading rather
  // than a failed lookup.
  const std::vector<ui::TreeNode*> nodes = form.TreeView1.AllNodes();
  return node >= 0 && node < static_cast<int>(nodes.size()) ? nodes[node]->Text() : std::string();
}

void PrintLine(const ReportLine& line, const TForm1& form, ReportLayout& layout) {
  std::string label = Text(line.label, form);
  // A Cut label is truncated to the layout's LabelMaxChars, while a Full label is passed whole and
  // left for the layout to place.
  if (line.cut == L::Cut) label = LeadingCharacters(label, layout.LabelMaxChars);
  // Each line form maps to one layout call. Only Group and Telephone lines read the check sources,
  // and only Row and Telephone lines read the value.
  switch (line.form) {
    case L::Group:
      layout.GroupLine(label, Text(line.check1, form), Text(line.check2, form));
      break;
    case L::Row:
      layout.LabelRow(label, Text(line.value, form));
      break;
    case L::LabelOnly:
      layout.LabelOnly(label);
      break;
    case L::Telephone:
      layout.TelephoneRow(label, Text(line.value, form), Text(line.check1, form),
                          Text(line.check2, form));
      break;
  }
}

}  // namespace

const std::vector<ReportBlock>& ReportBlocks() {
  // Built once on the first call; a function-local static is initialised once even if threads race
  // to it.
  static const std::vector<ReportBlock> blocks = BuildBlocks();
  return blocks;
}

// P stands for the newer protocol and G for the newer generation; NotPNotG needs both to be the
// older ones.
bool ReportWhenHolds(ReportWhen when, const TForm1& form) {
  const bool p = form.NewProtocol;
  const bool g = form.NewGeneration;
  switch (when) {
    case W::Always: return true;
    case W::P: return p;
    case W::NotP: return !p;
    case W::G: return g;
    case W::NotG: return !g;
    case W::NotPNotG: return !p && !g;
    // Holds only while RadioButton14 is unchecked.
    case W::VoiceModuleConnected: return !form.RadioButton14.Checked();
  }
  // Reached only for a value outside the listed cases, which then never prints.
  return false;
}

std::string ReportSerialNumberLine(const TForm1& form) {
  // The line is nine spaces, "SNo: ", Label5's caption, fifteen spaces, status panel 1, fifteen
  // spaces and status panel 3. With caption "123" it starts "         SNo: 123" followed by the
  // gap.
  const std::string gap(15, ' ');
  return std::string(9, ' ') + "SNo: " + form.Label5.Caption() + gap +
         form.StatusBar1.PanelText(1) + gap + form.StatusBar1.PanelText(3);
}

std::string ReportModelLine(const TForm1& form) {
  // The model printed depends only on NewGeneration.
  return std::string("MODEL: ") + (form.NewGeneration ? "VZ-5100" : "VZ-4100");
}

void PrintReportContents(const TForm1& form, ReportLayout& layout) {
  layout.LabelOnly(ReportSerialNumberLine(form));
  layout.PrintNewLine();
  layout.LabelOnly(ReportModelLine(form));
  layout.PrintNewLine();
  // Three units of extra space separate the header lines from the first block.
  layout.AddSpace(3);

  // Which lines print is settled first, so that the last one can go without its advance: an
  // advance there could only open a page holding nothing but its header.
  struct Item {
    const ReportBlock* block;
    const ReportLine* line;  // null: the block heading
  };
  // A block whose condition fails drops all of its lines whatever their own conditions. A kept
  // block adds its heading item first, then each line whose condition holds.
  std::vector<Item> items;
  for (const ReportBlock& block : ReportBlocks()) {
    if (!ReportWhenHolds(block.when, form)) continue;
    items.push_back({&block, nullptr});
    for (const ReportLine& line : block.lines)
      if (ReportWhenHolds(line.when, form)) items.push_back({&block, &line});
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].line == nullptr)
      layout.Heading(NodeText(form, items[i].block->node));
    else
      PrintLine(*items[i].line, form, layout);
    // Every item but the last is followed by a new line, so the report ends on the last printed
    // line.
    if (i + 1 < items.size()) layout.PrintNewLine();
  }
}
