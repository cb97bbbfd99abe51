// Pages of the option module: voice module, inputs, outputs, input 3 and output 3.
#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

// Builds the page that pages.h lists as index 10: the option module group, the input status query
// code in one edit, then the voice message choice as eight radio buttons followed by three
// caption-only rows.
void BuildOptionPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox13, "Option module");
  b.Group(f.LuxGroupBox14, "Status of inputs");
  b.Row({f.Label40,
         "08 Code to query the status of the inputs, answer is  in order in a row "
         "1-2-3-4-5-6-7-8 tone signaled:"},
        f.Edit17);
  // The eight radio buttons are "not connected" plus each combination of H1, H2 and H3. That is
  // two to the power of three, so adding a fourth message would double the choices.
  b.Group(f.LuxGroupBox25, "01 Conection Dozozu for voice message");
  b.Radio(f.RadioButton14, "Dozozu is not connected");
  b.Radio(f.RadioButton15, "H1 message");
  b.Radio(f.RadioButton16, "H2 message)");
  b.Radio(f.RadioButton17, "H1 + H2 messages");
  b.Radio(f.RadioButton18, "H3 message");
  b.Radio(f.RadioButton19, "H1 + H3 messages");
  b.Radio(f.RadioButton20, "H2 + H3 messages");
  b.Radio(f.RadioButton21, "H1 + H2 + H3 messages");
  // These rows pass only a label and its caption, with no control. They spell out the H1, H2 and
  // H3 used in the radio captions above.
  b.Row({f.Label121, " H1 = messsage  to cabin (waiting)"});
  b.Row({f.Label124, " H2 = messsage  to line (place)"});
  b.Row({f.Label125, " H3 = messsage  end of call (end)"});
}

// Lists inputs 1, 2 and 4 to 8, and each row is a label with two combo boxes. Input 3's filter row
// is built by BuildInput3Page together with its INP3 counter rows, so it is absent here.
void BuildInputsPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox15, "Inputs");
  b.Row({f.Label41, "O 0961 Filter Input 1 (time delay for change):"}, f.ComboBox34, f.ComboBox52);
  b.Row({f.Label43, "O 0962 Filter Input 2 (time delay for change):"}, f.ComboBox35, f.ComboBox53);
  b.Row({f.Label114, "O 0964 Filter Input 4 (time delay for change):"}, f.ComboBox47, f.ComboBox54);
  b.Row({f.Label115, "O 0965 Filter Input 5 (time delay for change):"}, f.ComboBox48, f.ComboBox55);
  b.Row({f.Label118, "O 0966 Filter Input 6 (time delay for change):"}, f.ComboBox49, f.ComboBox56);
  b.Row({f.Label119, "O 0967 Filter Input 7 (time delay for change):"}, f.ComboBox50, f.ComboBox57);
  b.Row({f.Label123, "O 0968 Filter Input 8 (time delay for change):"}, f.ComboBox51, f.ComboBox58);
}

// Shows outputs 1, 2 and 4. Each has a switch-on code edit, a switch-off code edit, and an on-time
// combo box with a unit label. Output 3 is built by BuildInput3Page instead.
void BuildOutputsPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox17, "Output 1");
  b.Row({f.Label45, "031 Code for switch on the output:"}, f.Edit20);
  b.Row({f.Label46, "041 Code for switch off the output:"}, f.Edit21);
  // The trailing {label, text} pair after the combo box puts the unit caption, here seconds,
  // beside it.
  b.Row({f.Label47, "O 091 Time switch on the otput (0=permanent state):"}, f.ComboBox33,
        {f.Label51, "sec"});
  b.Group(f.LuxGroupBox18, "Output 2");
  b.Row({f.Label48, "032 Code for switch on the output:"}, f.Edit23);
  b.Row({f.Label49, "042 Code for switch off the output:"}, f.Edit24);
  b.Row({f.Label50, "O 092 Time switch on the otput (0=permanent state):"}, f.ComboBox36,
        {f.Label52, "sec"});
  b.Group(f.LuxGroupBox16, "Output 4");
  b.Row({f.Label110, "034 Code for switch on the output:"}, f.Edit7);
  b.Row({f.Label111, "044 Code for switch off the output:"}, f.Edit18);
  b.Row({f.Label112, "O 094 Time switch on the otput (0=permanent state):"}, f.ComboBox46, {f.Label113, "sec"});
}

// Gathers input 3 and output 3 on one page. Input 3's rows come first: its filter, the start
// counter with its reset code, the idle interval in hours and the start delay in minutes. Output
// 3's rows follow in the group below.
void BuildInput3Page(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox20, "Input 3");
  b.Row({f.Label54, "O 0963 Filter Input 3 (time delay for change):"}, f.ComboBox37, f.ComboBox59);
  b.Row({f.Label58, "O 097 Number of starts the lift to call - INP3:"}, f.ComboBox38);
  b.Row({f.Label60, "098 Code for reset the counter of starts:"}, f.Edit30);
  b.Row({f.Label99,
         "O 099 The interval between movements lift (idle higher than the set time is possible "
         "failure):"},
        f.ComboBox39, {f.Label100, "hrs"});
  b.Row({f.Label101,
         "O 090 The time when the elevator start move after activation button by output 3:"},
        f.ComboBox40, {f.Label102, "min"});
  // Output 3 repeats the three-row layout of the outputs on BuildOutputsPage, so a change to that
  // layout has to be made in both places.
  b.Group(f.LuxGroupBox19, "Output 3");
  b.Row({f.Label53, "033 Code for switch on the output:"}, f.Edit26);
  b.Row({f.Label42, "043 Code for switch off the output:"}, f.Edit19);
  b.Row({f.Label55, "O 093 Time switch on the otput (0=permanent state):"}, f.ComboBox41,
        {f.Label57, "sec"});
}

}  // namespace mainwindow::views
