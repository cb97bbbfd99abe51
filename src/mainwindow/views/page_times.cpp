// Pages of the operation times, the dial parameters and the hands-free settings.
#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

// Builds page index 6 with the timing rows. Each is a caption, a combo box and a unit label; the
// number of rings is the only row without a unit.
void BuildTimePage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox23, "Operation time");
  b.Row({f.Label61, "51 Maximum call duration:"}, f.ComboBox17, {f.Label245, "min"});
  b.Row({f.Label62, "52 Time of press Pushbutton 1:"}, f.ComboBox22, {f.Label25, "sec"});
  // The rows do not follow their caption numbers. This delay sits after pushbutton 1's press time,
  // and the 097 row sits after pushbutton 2's.
  b.Row({f.Label221, "02 Delay before dialing Emergency call number:"}, f.ComboBox88,
        {f.Label222, "sec"});
  b.Row({f.Label63, "53 Time of press Pushbutton 2:"}, f.ComboBox23, {f.Label246, "sec"});
  b.Row({f.Label117, "097 Time to press Alarm Cabin button to make a call despite filtering:"},
        f.ComboBox60, {f.Label120, "sec"});
  b.Row({f.Label64, "55 Time before dialing number:"}, f.ComboBox25, {f.Label247, "sec"});
  b.Row({f.Label65, "54 Hanging up time during redial:"}, f.ComboBox26, {f.Label248, "sec"});
  b.Row({f.Label66, "58 Number of rings befor hangup or redial (outgoing call):"}, f.ComboBox32);
  b.Row({f.Label59, "56 Time without ringing tone - detection pick up:"}, f.ComboBox42,
        {f.Label105, "sec"});
  b.Row({f.Label103, "57 Time waiting on confirmation after pick up:"}, f.ComboBox43,
        {f.Label106, "sec"});
  b.Row({f.Label104, "59 Number between service dialing:"}, f.ComboBox44, {f.Label107, "day"});
}

// Builds page index 7. The dial group sets the tone, space, flash and pause durations in ms and
// the tone levels in dBm or dB. The tone detector group sets the frequency, the busy-tone count
// and the permanent tone duration.
void BuildDialPage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox25, "Dial parameters");
  b.Row({f.Label72, "503 Duration of the DTMF tone:"}, f.ComboBox27, {f.Label76, "ms"});
  b.Row({f.Label73, "504 Duration of the DTMF space:"}, f.ComboBox28, {f.Label77, "ms"});
  b.Row({f.Label74, "505 Duration of the Flash:"}, f.ComboBox29, {f.Label78, "ms"});
  b.Row({f.Label75, "506 Duration of the Pause / intergit space of pulse dial:"}, f.ComboBox30,
        {f.Label79, "ms"});
  b.Row({f.Label83, "507 Level of DTMF tone:"}, f.ComboBox4, {f.Label80, "dBm"});
  b.Row({f.Label84, "508 Preemphase - high/low ratio:"}, f.ComboBox5, {f.Label81, "dB"});
  b.Row({f.Label85, "509 Confidence tone level:"}, f.ComboBox6, {f.Label82, "dB"});
  b.Group(f.GroupBox24, "Tone detector");
  b.Row({f.Label67, "500 Frequency of tone:"}, f.ComboBox1, {f.Label70, "Hz"});
  b.Row({f.Label68, "501 Number of busy tones:"}, f.ComboBox2);
  b.Row({f.Label69, "502 Permanent tone duration:"}, f.ComboBox3, {f.Label71, "sec"});
}

// Builds page index 8. The four audio levels come first, and only the last has a unit label. The
// hands-free circuit check boxes and rows follow, ending with the initialization check box whose
// caption gives both lengths, 50 ms and 500 ms.
void BuildHandsFreePage(TForm1& f, PageBuilder& b) {
  b.Group(f.GroupBox26, "Audio level settings");
  b.Row({f.Label86, "71 Receive volume (speaker volume):"}, f.ComboBox7);
  b.Row({f.Label87, "72 TransmitlLevel (microphone volume):"}, f.ComboBox8);
  b.Row({f.Label88, "73 Level ratio MIC / SPK (threshold):"}, f.ComboBox9);
  b.Row({f.Label89, "70 Level of signalling tone:"}, f.ComboBox10, {f.Label90, "dBm"});
  b.Group(f.GroupBox27, "Audio handsfree circuit settings");
  b.Check(f.CheckBox3, "74 Soft clipping at transmit and receive");
  b.Check(f.CheckBox4, "75 Handsfree background noise monitoring");
  // The offset, switching speed, DC mask and loss compensation rows each carry a different unit
  // (mV, ms, V, mA), so every unit label is paired with its row by hand.
  b.Row({f.Label91, "76 Background noise monitoring ofset:"}, f.ComboBox11, {f.Label94, "mV"});
  b.Row({f.Label92, "77 Handsfree voice switching speed:"}, f.ComboBox12, {f.Label95, "ms"});
  b.Row({f.Label93, "78 DC-mask (DC characteristic of telephone line):"}, f.ComboBox13,
        {f.Label96, "V"});
  b.Row({f.Label97, "79 Line loss compenzation:"}, f.ComboBox14, {f.Label98, "mA"});
  b.Check(f.CheckBox18, "7* Long time for HF initialization (short=50ms, long=500ms)");
}

}  // namespace mainwindow::views
