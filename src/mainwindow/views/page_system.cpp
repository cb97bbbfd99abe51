// Pages of the system and lift parameters and of the call repetitions.
#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

// Builds page index 3 as three groups: acoustic signalization, the system settings and the
// automatic tests.
void BuildSystemPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox29, "Accoustic signalization");
  b.Row({f.Label122, "62 Pickup and hangup line signalization:"}, f.ComboBox15);
  b.Check(f.CheckBox8, "63 Tick to the conversation");
  b.Check(f.CheckBox9, "61 Other tones signalization");
  b.Group(f.GroupBox30, "System settings");
  // Three check boxes here share the caption number 64. They are followed by three radio buttons
  // for the microphone opening delay after confirmation: none, 3 s or 6 s.
  b.Check(f.CheckBox10, "64 Suppression receive DTMF from microphone");
  b.Check(f.CheckBox21, "64 Mute during service, technical and counter call");
  b.Check(f.CheckBox22, "64 Mute microphone to the call confirmation");
  b.Radio(f.RadioButton33, "Without delay open microphone after confirmation");
  b.Radio(f.RadioButton34, "3sec delay open microphone after confirmation");
  b.Radio(f.RadioButton35, "6sec delay open microphone after confirmation");
  b.Check(f.CheckBox11, "65 Baby call function");
  b.Check(f.CheckBox12, "6* Start delay for any PBX (Siemens)");
  b.Check(f.CheckBox36, "095 LED blinking signalization (new norm.2017)");
  b.Group(f.LuxGroupBox24, "Automatic test");
  b.Check(f.CheckBox19, "05 Automated test of acoustic path");
  b.Check(f.CheckBox20, "06 Automated stucked button test");
}

// Builds page index 4 with the lift wiring choices. These are five radio buttons for the blocking
// input, two each for the polarity of pushbuttons 2 and 1, and three for when the service call is
// made. The repeat delay and the alarm check boxes come last.
void BuildLiftPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox14, "34 Polarity of blocking");
  b.Radio(f.RadioButton8, "Blocking of dialing from Pushbutton 2 is done by shorting the terminals");
  b.Radio(f.RadioButton9, "Blocking of dialing from Pushbutton 2 is done by opening the terminals");
  // This choice gives the input over to reporting the engineer's presence. The last two keep the
  // blocking polarity of the first two and add sending that information.
  b.Radio(f.RadioButton22,
          "Input Block is for send information of presence the engineer in Lift cabin");
  b.Radio(f.RadioButton36,
          "Blocking of dialing from Pushbutton 2 is done by shorting the terminals + send info");
  b.Radio(f.RadioButton37,
          "Blocking of dialing from Pushbutton 2 is done by opening the terminals + send info");
  b.Group(f.GroupBox10, "33 Polarity of Pushbutton 2 (in the car)");
  // The pushbutton 2 and pushbutton 1 groups use the same two captions, so only the group titles
  // and control names tell their radio buttons apart.
  b.Radio(f.RadioButton12, "Emergency call is done by shorting button terminals");
  b.Radio(f.RadioButton13, "Emergency call is done by opening button terminals");
  b.Group(f.LuxGroupBox22, "39 Polarity of Pushbutton 1 (up/under the car");
  b.Radio(f.RadioButton3, "Emergency call is done by shorting button terminals");
  b.Radio(f.RadioButton4, "Emergency call is done by opening button terminals");
  b.Group(f.GroupBox11, "31 Service call setting");
  b.Radio(f.RadioButton7, "Off - never call");
  b.Radio(f.RadioButton10, "On - call after setting timeout");
  b.Radio(f.RadioButton11, "On - call after setting timeout and after first line conection");
  // The repeat delay sits in its own group after the service call choices, and its caption gives
  // the unit, minutes, inside brackets instead of in a unit label.
  b.Group(f.LuxGroupBox1, "Time delay for service call");
  b.Row({f.Label22, "32 Non authorized service call is repeat after [min]:"}, f.ComboBox24);
  b.Group(f.LuxGroupBox48, "Alarm handling");
  b.Check(f.CheckBox143, "30 Enable Alarm calls on Shaft Button");
  b.Check(f.CheckBox142, "012 Alarm status ends when call ends");
}

// Builds page index 5 with one group per call kind: emergency, service, technical and INP3. Each
// group holds only the combo box for its number of repetition cycles.
void BuildRepeatPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox8, "Repeating of emergency call");
  b.Row({f.Label20, "35 Number of repetition cycles of emergency calls:"}, f.ComboBox19);
  b.Group(f.LuxGroupBox2, "Repeating of service call");
  b.Row({f.Label21, "38 Number of repetition cycles of service calls:"}, f.ComboBox31);
  b.Group(f.LuxGroupBox3, "Repeating of technical call");
  b.Row({f.Label23, "36 Number of repetition cycles of technical calls:"}, f.ComboBox20);
  b.Group(f.LuxGroupBox4, "Repeating of INP3 call");
  b.Row({f.Label24, "37 Number of repetition cycles of INP3 calls:"}, f.ComboBox21);
}

}  // namespace mainwindow::views
