// Pages of the basic parameters: dialling and passwords, parallel mode, confirm codes.
#include <QPlainTextEdit>

#include "mainwindow/form1.h"
#include "mainwindow/views/bound_controls.h"
#include "ui/views/bind.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

// Runs in both passes: in the first, each call only gives its control a design caption; in the
// second, it makes and binds the widgets. Each Group starts a new frame, so the Radio, Row and
// Check calls after it land in that frame's grid.
void BuildBasicPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox1, "41 Dial");
  b.Radio(f.RadioButton1, "Tone (DTMF)");
  b.Radio(f.RadioButton2, "Pulse");
  // Row with only a caption cell: columns 1 to 3 stay empty, so the text sits in the stretching
  // column 0 and can wrap there.
  b.Row({f.Label225, "Dialing mode is fixed to DTMF. Pulse dialing is no longer supported!"});
  b.Group(f.GroupBox6, "Hang up from phone");
  b.Row({f.Label13, "43 Hang up by code from telephone:"}, f.Edit2);
  b.Group(f.GroupBox3, "42 Prolong conversation");
  b.Radio(f.RadioButton5, "*    - star");
  b.Radio(f.RadioButton6, "#    - hash");
  b.Group(f.GroupBox5, "Password");
  b.Row({f.Label10, "44 Password for access to programming from a phone:"}, f.Edit1);
  b.Group(f.GroupBox17, "Device");
  b.Check(f.CheckBox144, "011 EN81-28 mode");
}

// The memo's widget is made by hand rather than through a Cell, so this function checks the pass
// itself.
void BuildParallelPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox10, "Parallel mode");
  b.Check(f.CheckBox1, "45 Activate parallel mode");
  b.Row({f.Label2, "46 Number of communicator or number of rings:"}, f.ComboBox16);
  b.Row({f.Label3,
         "4* Constant time detection (waiting time t) for DTMF answer select communicator "
         "(No 1-5):"},
        f.ComboBox18, {f.Label56, "sec"});
  // In the first pass the builder has no parent, so there would be nowhere to put the memo; Memo1
  // has no design caption, so that pass has nothing else to do for it.
  if (!b.MakesWidgets()) return;
  // RowParent is the frame of the current group, so the memo sits inside the Parallel mode box
  // rather than on the page.
  auto* memo = new QPlainTextEdit(b.RowParent());
  // Twelve text lines high at the current font, so it keeps its room when the layout is squeezed.
  memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 12);
  ui::Bind(f.Memo1, memo);
  // The Bind and Bound().Add steps are the same ones the builder's own cells take, so the memo is
  // recorded like every other bound widget.
  b.Bound().Add(f.Memo1, memo);
  b.Wide(memo);
}

// The confirm-code rows pass three cells. The edit is in the unit slot, so the middle label is
// right-aligned in column 1, next to its edit in column 2.
void BuildConfirmCodesPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox23, "First character of confirm code");
  b.Row({f.Label109, "4# First character of confirm code:"}, f.ComboBox45);
  b.Group(f.LuxGroupBox9, "Confirm codes");
  b.Row({f.Label9, "47 Confirm ID - return serial number:"}, f.Label12, f.Edit3);
  b.Row({f.Label14, "48 Confirm ID - return counter of INP3 (Option):"}, f.Label15, f.Edit4);
  b.Row({f.Label16, "49 Confirm ID - start call back as Emergency call:"}, f.Label17, f.Edit5);
  b.Row({f.Label18,
         "40 Confirm ID - return last two dialled telephone numbers (separated by \"D\" - DTMF):"},
        f.Label19, f.Edit6);
  b.Row({f.Label44, "07 Confirm ID - start call back Service call:"}, f.Label116, f.Edit22);
  b.Group(f.LuxGroupBox49, "Automated confirmation:");
  b.Check(f.CheckBox146, "41 Confirmation by line polarity change:");
}

}  // namespace mainwindow::views
