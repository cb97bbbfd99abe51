// The three pages of the 2017 devices that no tree node reaches: input, failures and the
// repetition counts.
#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

// ComboBox80 fills the unit slot, so ComboBox79 is right-aligned in column 1 against it.
void BuildNewerInputPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox4, "03 Input ");
  b.Row({f.Label157, "09* Filter Input  (time delay for change):"}, f.ComboBox79, f.ComboBox80);
  b.Radio(f.RadioButton40, "Not call if Input changed");
  b.Radio(f.RadioButton41, "Call if Input is close");
  b.Radio(f.RadioButton42, "Call if Input is open");
  b.Radio(f.RadioButton43, "Call if Input is changed");
}

void BuildFailuresPage(TForm1& f, PageBuilder& b) {
  // Groups are stacked in the column, not nested. GroupBox9 gets no rows of its own before
  // GroupBox13 starts below it.
  b.Group(f.GroupBox9, "Failures ");
  b.Group(f.GroupBox13, "091 Call failure ");
  b.Check(f.CheckBox39, "If failure, so LED flashes according to the new standard");
  b.Check(f.CheckBox40, "Failure");
  b.Group(f.GroupBox12, "092 Call disconnect line ");
  b.Radio(f.RadioButton48, "If disconned telephone line - not call");
  b.Radio(f.RadioButton49, "After connect again disconned line - call (external power)");
  b.Group(f.GroupBox7, "04 External power 12V ");
  b.Radio(f.RadioButton44, "Present external  power not call");
  b.Radio(f.RadioButton45, "Call if external power disconnect (1min timeout)");
  b.Radio(f.RadioButton46, "Call if external power connect (1min timeout)");
  b.Radio(f.RadioButton47, "Call if external power is changed (1min timeout)");
}

void BuildRepetitionCountsPage(TForm1& f, PageBuilder& b) {
  // A frame with a fixed title, bound to no control: it is not recorded in BoundControls and keeps
  // this text in every language.
  b.Group("Repeat of call");
  b.Row({f.Label136, "35 Number of repetition cycles of emergency calls:"}, f.ComboBox69);
  b.Row({f.Label137, "38 Number of repetition cycles of service call:"}, f.ComboBox71);
  b.Row({f.Label150, "098 Number of repetition cycles of call Service call error:"}, f.ComboBox72);
  b.Row({f.Label151, "093 Number of repetition cycles of input call:"}, f.ComboBox73);
  b.Row({f.Label152, "096 Number of repetition cycles of engineer in cabin calls:"}, f.ComboBox74);
  b.Row({f.Label153, "097 Number of repetition cycles of end of alarm call:"}, f.ComboBox75);
  b.Row({f.Label154, "094 Number of repetition cycles of permanent activate button call:"},
        f.ComboBox76);
  b.Row({f.Label155, "095 Number of repetition cycles of acoustic test call:"}, f.ComboBox77);
  // Every row pairs a bound caption label with a combo box. In the first pass each box's longest
  // item is noted, so it keeps that width in the second.
  b.Row({f.Label156, "37 Number of repetition cycles of first connect call:"}, f.ComboBox78);
  b.Row({f.Label188, "099 Number of repetition cycles of call Power error:"}, f.ComboBox81);
  b.Row({f.Label189, "090 Number of repetition cycles of call Connect line error:"}, f.ComboBox82);
}

}  // namespace mainwindow::views
