/*
 * Describes, item by item, how the main window's parameter controls map onto the 1-based bytes of
 * the Alarm parameter image in both the old and the new layout. Most items are rows of data that
 * name a rule and the controls it reads or writes, and the image codec interprets them. Items that
 * fit no rule carry their own write and read functions, defined here, which work on the form
 * directly and on form state such as KeptStatusBit0 and the identification texts. BuildRows
 * assembles the table, AllRows holds it for the program's lifetime, and Rows hands out the rows of
 * one layout in ascending item order.
 */
#include "link/alarm_image_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "link/dial_codes.h"
#include "link/number_text.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"

namespace alarm_image {
namespace {

using P = TForm1Parameters;
// Short names so that each row's .layouts reads as Old or New.
constexpr Layouts Old = Layouts::Old;
constexpr Layouts New = Layouts::New;

// Item numbers are 1-based, so item 1 is image[0], and the unsigned char cast yields 0..255.
// Nothing checks the image length: the decoder skips rows whose items lie beyond the image before
// any read function runs.
int ByteAt(const std::string& image, int item) {
  return static_cast<unsigned char>(image[static_cast<size_t>(item - 1)]);
}

// A number shown by the window or kept from the identification; the device sent it, so a
// text that is no number counts as 0 rather than stopping a write.
int DisplayNumber(const std::string& text) { return ParseWholeNumber(text).value_or(0); }

// True when bit n of v is set; Bit(6, 1) is true and Bit(6, 0) is false.
bool Bit(int v, int n) { return (v >> n & 1) != 0; }

// Items 12, 13: the service time in hours, as hours within the day and whole days.
void WriteServiceTime(const TForm1& f, ParameterArray& out) {
  // Label7 holds the hours as text, and the write and ReadServiceTime both go through it: 50 hours
  // goes out as item 12 = 2 and item 13 = 2, and reads back as 2 * 24 + 2 = 50.
  const int hours = DisplayNumber(f.Label7.Caption());
  out.Set(12, hours % 24);
  out.Set(13, hours / 24);
}
void ReadServiceTime(TForm1& f, const std::string& image) {
  f.Label7.SetCaption(std::to_string(ByteAt(image, 13) * 24 + ByteAt(image, 12)));
}

// Items 14, 15: the reset counter; written from the identification, shown when read.
void WriteResetCounter(const TForm1& f, ParameterArray& out) {
  // High byte first: a count of 300 goes out as item 14 = 1 and item 15 = 44. The write takes
  // ResetCounterText, while the read only shows the value in the status bar, so reading an image
  // never changes what is written here.
  const int count = DisplayNumber(f.ResetCounterText);
  out.Set(14, count / 256);
  out.Set(15, count % 256);
}
void ReadResetCounter(TForm1& f, const std::string& image) {
  // The status bar speaks of the device on the cable; a remote image leaves it alone.
  if (f.RemoteConnected) return;
  // Rebuilds the count from the same two bytes, 1 * 256 + 44 = 300, into panel 3.
  f.StatusBar1.SetPanelText(
      3, f.TxtReset + ": " + std::to_string(ByteAt(image, 14) * 256 + ByteAt(image, 15)));
}

// Items 21..24 (old layout): the newer generation has no such confirm code and empties it.
void ReadConfirmCode67(TForm1& f, const std::string& image) {
  // This replaces only the row's read. The write of items 21..24 still follows the row's DialCodes
  // rule from Edit4, so it encodes whatever Edit4 then holds, which stays empty unless the user
  // edits it.
  if (f.NewGeneration) {
    f.Edit4.SetText("");
    return;
  }
  std::string text;
  // Each of the four bytes becomes one dial character through its decimal text, as the generic
  // DialCodes read does.
  for (int i = 21; i <= 24; ++i) text += DialCodeToChar(std::to_string(ByteAt(image, i)));
  f.Edit4.SetText(text);
}

// Item 55 (new layout): bit 0 is not read; CheckBox129 follows CheckBox130 in the window.
void ReadVoiceAnnouncements(TForm1& f, const std::string& image) {
  const int v = ByteAt(image, 55);
  CheckRef high[] = {&P::CheckBox131, &P::CheckBox132, &P::CheckBox133,
                     &P::CheckBox134, &P::CheckBox135, &P::CheckBox136};
  // high[n - 2] pairs bits 7..2 with CheckBox136 down to CheckBox131; for n = 7 that is high[5],
  // CheckBox136.
  for (int n = 7; n >= 2; --n) (f.*high[n - 2]).SetChecked(Bit(v, n));
  f.CheckBox130.SetChecked(Bit(v, 1));
  // Both boxes take bit 1. The row's write is the generic Bits rule, which stores CheckBox129 as
  // bit 0 and CheckBox130 as bit 1, so after a read both of those bits go out as bit 1 was read.
  f.CheckBox129.SetChecked(Bit(v, 1));
}

// Item 78: the firmware version, from the identification: the digits among its first and
// last character ("3.8" 38; "5." 5, as a newer reply with no minor digit shows it).
void WriteFirmwareVersion(const TForm1& f, ParameterArray& out) {
  const std::string& version = f.FirmwareVersionText;
  std::string digits;
  // Only the first and last characters count, and only when they are digits: "3.8" gives "38" and
  // item 78 = 38, and "5." gives "5" and item 78 = 5.
  if (!version.empty())
    for (char c : {version.front(), version.back()})
      if (c >= '0' && c <= '9') digits += c;
  out.Set(78, DisplayNumber(digits));
}
void ReadFirmwareVersion(TForm1& f, const std::string& image) {
  // A remote communicator's image carries no version (0): the cable device's stays shown.
  if (f.NewProtocol || f.RemoteConnected) return;
  const std::string t = std::to_string(ByteAt(image, 78));
  // The inverse of the write: the first decimal digit, a point, then the rest, so 38 shows as 3.8
  // and 5 as 5.
  f.StatusBar1.SetPanelText(1, platform::Added().FirmwarePanel + ": " + t.substr(0, 1) + "." + t.substr(1));
}

// Items 79, 80: the serial number shown in Label5.
// The identification gives up to 32 bits; anything else written counts as 0.
void WriteSerialNumber(const TForm1& f, ParameterArray& out) {
  std::string_view text = f.Label5.Caption();
  uint64_t serial = 0;
  // Any character that is not a digit makes the whole serial 0. Checking the bound before each
  // multiply keeps the 64-bit value from overflowing, because it can reach at most ten times
  // UINT32_MAX plus 9. The check after the loop catches a last digit that pushed it past 32 bits.
  // An empty caption leaves 0.
  for (char c : text) {
    if (c < '0' || c > '9' || serial > UINT32_MAX) {
      serial = 0;
      break;
    }
    serial = serial * 10 + static_cast<uint64_t>(c - '0');
  }
  if (serial > UINT32_MAX) serial = 0;
  // High byte in item 79, low byte in item 80: 1234 goes out as 4 and 210.
  out.Set(79, static_cast<int>(serial / 256));
  out.Set(80, static_cast<int>(serial % 256));
}
void ReadSerialNumber(TForm1& f, const std::string& image) {
  // Under the newer protocol Label5 keeps whatever it showed.
  if (f.NewProtocol) return;
  char text[16];
  // Rebuilds 4 * 256 + 210 = 1234 and pads it to five digits, 01234. Two bytes give at most 65535,
  // well within the buffer.
  std::snprintf(text, sizeof text, "%05d", ByteAt(image, 79) * 256 + ByteAt(image, 80));
  f.Label5.SetCaption(text);
}

// Item 253: two status bits kept from the last read; in the old layout also three boxes.
void WriteStatusByte(const TForm1& f, ParameterArray& out) {
  // Bit 0 is KeptStatusBit0 added as it stands, which ReadStatusByte sets to 0 or 1; bit 1 is set
  // only when KeptStatusBit1 is exactly 1. Bits 2..4 always go out as 0.
  int v = f.KeptStatusBit0 + (f.KeptStatusBit1 == 1 ? 2 : 0);
  // In the old layout the three boxes add bits 7, 6 and 5. CheckBox19, CheckBox20 and CheckBox36
  // all checked, with both kept bits set, gives 1 + 2 + 128 + 64 + 32 = 227.
  if (!f.NewProtocol)
    v += (f.CheckBox19.Checked() ? 128 : 0) + (f.CheckBox20.Checked() ? 64 : 0) +
         (f.CheckBox36.Checked() ? 32 : 0);
  out.Set(253, v);
}
void ReadStatusByte(TForm1& f, const std::string& image) {
  const int v = ByteAt(image, 253);
  // Bit 0 is kept in both layouts and bit 1 only in the new one. The old layout leaves
  // KeptStatusBit1 as it was and shows bits 7..5 in the same three boxes the write reads.
  f.KeptStatusBit0 = Bit(v, 0) ? 1 : 0;
  if (f.NewProtocol) {
    // Under the new layout bits 2..7 are shown nowhere, and the write sends them as 0.
    f.KeptStatusBit1 = Bit(v, 1) ? 1 : 0;
    return;
  }
  f.CheckBox19.SetChecked(Bit(v, 7));
  f.CheckBox20.SetChecked(Bit(v, 6));
  f.CheckBox36.SetChecked(Bit(v, 5));
}

// Item 254: microphone options and the delay after the call confirmation.
void WriteMicrophoneByte(const TForm1& f, ParameterArray& out) {
  // Bits 0..2 come from CheckBox10, CheckBox21 and CheckBox22. With CheckBox22 checked and the
  // second or third delay chosen, 8 or 24 is added and bit 0 is cleared. All three boxes with
  // RadioButton34 give 7 + 8 = 15, then 14; with RadioButton35 they give 7 + 24 = 31, then 30.
  // RadioButton33, or CheckBox22 unchecked, adds nothing.
  int v = (f.CheckBox10.Checked() ? 1 : 0) + (f.CheckBox21.Checked() ? 2 : 0) +
          (f.CheckBox22.Checked() ? 4 : 0);
  if (f.CheckBox22.Checked() && (f.RadioButton34.Checked() || f.RadioButton35.Checked())) {
    v += f.RadioButton34.Checked() ? 8 : 24;
    // Because bit 0 is cleared once a longer delay is chosen, CheckBox10 reads back unchecked
    // after such a write: 14 shows as RadioButton34 with bit 0 off.
    v &= ~1;
  }
  out.Set(254, v);
}
// With the microphone muted for the confirmation, the delay after it must be chosen: no button
// checked would go out as the form without a delay.
std::optional<ImageValueProblem> MicrophoneDelayProblem(const TForm1& f) {
  // This is the row's writeProblem. Only the checks made for a write run it, not
  // ValidateAlarmImage, and with CheckBox22 unchecked the delay buttons are not consulted.
  if (!f.CheckBox22.Checked()) return std::nullopt;
  return RadioProblem({&f.RadioButton33, &f.RadioButton34, &f.RadioButton35},
                      "delay before the microphone opens after the call confirmation");
}
void ReadMicrophoneByte(TForm1& f, const std::string& image) {
  const int v = ByteAt(image, 254);
  RadioRef delay = nullptr;
  // Only bytes the write can produce are shown: 0..7 for the first delay, 12 or 14 for the second,
  // and 28 or 30 for the third. Any other byte, such as 8 or 13, sets no button and clears all
  // three boxes, so nothing shown claims a value the device does not hold.
  if (v >= 0 && v <= 7)
    delay = &P::RadioButton33;
  else if (v == 12 || v == 14)
    delay = &P::RadioButton34;
  else if (v == 28 || v == 30)
    delay = &P::RadioButton35;
  const bool shown = delay != nullptr;  // else no such combination: none of the six is set
  f.CheckBox10.SetChecked(shown && Bit(v, 0));
  f.CheckBox21.SetChecked(shown && Bit(v, 1));
  f.CheckBox22.SetChecked(shown && Bit(v, 2));
  // Checks exactly the button chosen above and clears the other two; with no match all three end
  // unchecked.
  for (RadioRef button : {&P::RadioButton33, &P::RadioButton34, &P::RadioButton35})
    (f.*button).SetChecked(button == delay);
}

// Items 434, 435: Enabled boxes of the telephone numbers. Some bits are not read: slots 12
// and 13 keep their boxes, and the boxes of slots 16 and 17 follow the power lost and power
// low call boxes of item 44 (read before).
void ReadEnabledBits(TForm1& f, const std::string& image, int item) {
  // Searches the whole table, both layouts, for the Bits row of this item; 434 and 435 each have
  // exactly one, both in the new layout. readMask picks the bits that are read: 0x67 reads bits 0,
  // 1, 2, 5 and 6 of item 434, and 0x0E reads bits 1..3 of item 435. Every other box keeps its
  // state.
  for (const ImageRow& row : AllRows())
    if (row.item == item && row.rule == Rule::Bits) {
      const int v = ByteAt(image, item);
      for (int n = 0; n < 8; ++n)
        if (row.bits[n] && Bit(row.readMask, n)) (f.*row.bits[n]).SetChecked(Bit(v, n));
    }
}
void ReadEnabledSlots9To16(TForm1& f, const std::string& image) {
  // Bit 7's box, CheckBox109, and CheckBox91 take CheckBox141, which is bit 4 of item 44 in the
  // new layout. The sort by item puts 44 before 434, so the decoders reach it first.
  ReadEnabledBits(f, image, 434);
  f.CheckBox109.SetChecked(f.CheckBox141.Checked());
  f.CheckBox91.SetChecked(f.CheckBox141.Checked());
}
void ReadEnabledSlots17To20(TForm1& f, const std::string& image) {
  // Likewise bit 0's box, CheckBox118, and CheckBox92 take CheckBox140, bit 3 of item 44.
  ReadEnabledBits(f, image, 435);
  f.CheckBox118.SetChecked(f.CheckBox140.Checked());
  f.CheckBox92.SetChecked(f.CheckBox140.Checked());
}

// Rows name their controls as member pointers through P (TForm1Parameters), which are resolved
// against a form only when a row is read or written. An item whose meaning differs between layouts
// appears twice, once tagged Old and once New. A row with write and read functions, such as the
// service time at item 12, bypasses the generic rules in both directions. A row of several bytes
// gives its first item and a count, and the next row starts after them, as item 81 with 16 bytes
// is followed by 97.
std::vector<ImageRow> BuildRows() {
  // .meaning is the text a refused write names. Every row without one is a row for which
  // RowProblem has nothing to report: single boxes, fixed bytes, the marker, bit rows, the
  // label-only packed rows and items 253 and 254, whose check supplies its own text.
  std::vector<ImageRow> rows = {
      {.item = 1, .rule = Rule::Radio, .meaning = "dialling mode",
       .radios = {{{&P::RadioButton1, 0}, {&P::RadioButton2, 1}}}, .alsoFlag = &P::CheckBox146},
      {.item = 2, .rule = Rule::Radio, .meaning = "key that prolongs a call",
       .radios = {{{&P::RadioButton5, 11}, {&P::RadioButton6, 12}}}},
      {.item = 3, .rule = Rule::Packed, .meaning = "hang-up code", .edit = &P::Edit2},
      {.item = 4, .count = 4, .rule = Rule::DialCodes, .meaning = "service password",
       .edit = &P::Edit1, .exactDigits = 4},
      {.item = 8, .rule = Rule::IndexPlus, .k = 10, .meaning = "DTMF answer detection time (parallel mode)", .combo = &P::ComboBox18},
      {.item = 9, .rule = Rule::Flag, .box = &P::CheckBox1},
      {.item = 10, .rule = Rule::IndexPlus, .k = 1, .meaning = "number of the communicator or of rings (parallel mode)", .combo = &P::ComboBox16},
      {.item = 11, .rule = Rule::Flag, .box = &P::CheckBox12},
      {.item = 12, .count = 2, .meaning = "service time", .write = WriteServiceTime,
       .read = ReadServiceTime},
      {.item = 14, .count = 2, .meaning = "reset counter", .write = WriteResetCounter,
       .read = ReadResetCounter},
      {.item = 16, .rule = Rule::Marker, .k = kMarker},
      // Confirm codes: whole dial codes in the old layout, packed pairs in the new one.
      {.item = 17, .count = 4, .layouts = Old, .rule = Rule::DialCodes, .meaning = "confirm code (factory default 66)", .edit = &P::Edit3},
      {.item = 21, .count = 4, .layouts = Old, .rule = Rule::DialCodes, .meaning = "confirm code (factory default 67)", .edit = &P::Edit4,
       .read = ReadConfirmCode67},
      {.item = 25, .count = 4, .layouts = Old, .rule = Rule::DialCodes, .meaning = "confirm code (factory default 68)", .edit = &P::Edit5},
      {.item = 29, .count = 4, .layouts = Old, .rule = Rule::DialCodes, .meaning = "confirm code (factory default 69)", .edit = &P::Edit6},
      {.item = 17, .count = 2, .layouts = New, .rule = Rule::PackedPair, .meaning = "confirm code (factory default 66)", .edit = &P::Edit3},
      {.item = 19, .count = 2, .layouts = New, .rule = Rule::PackedPair, .meaning = "confirm code (factory default 67)", .edit = &P::Edit4},
      {.item = 21, .count = 2, .layouts = New, .rule = Rule::PackedPair, .meaning = "confirm code (factory default 68)", .edit = &P::Edit5},
      {.item = 23, .count = 2, .layouts = New, .rule = Rule::PackedPair, .meaning = "confirm code (factory default 69)", .edit = &P::Edit6},
      {.item = 25, .layouts = New, .rule = Rule::IndexPlus, .k = 3,
       .meaning = "time to make the alarm call despite filtering", .combo = &P::ComboBox60},
      {.item = 26, .layouts = New, .rule = Rule::Fixed, .k = 0},
      {.item = 27, .layouts = New, .rule = Rule::Packed, .meaning = "code that switches the output on", .edit = &P::Edit81},
      {.item = 28, .layouts = New, .rule = Rule::Packed, .meaning = "code that switches the output off", .edit = &P::Edit80},
      {.item = 29, .layouts = New, .rule = Rule::Number,
       .meaning = "time the output stays on", .edit = &P::Edit82},
      {.item = 30, .layouts = New, .rule = Rule::Number, .meaning = "input filter delay",
       .edit = &P::Edit76},
      {.item = 31, .layouts = New, .rule = Rule::IndexPlus, .k = 0, .meaning = "input function", .combo = &P::ComboBox83},
      {.item = 32, .layouts = New, .rule = Rule::Number, .meaning = "counter value",
       .edit = &P::Edit77},
      {.item = 33, .rule = Rule::Flag, .box = &P::CheckBox9},
      {.item = 34, .rule = Rule::IndexPlus, .k = 0, .meaning = "line pick-up and hang-up signalization", .combo = &P::ComboBox15},
      {.item = 35, .rule = Rule::Flag, .box = &P::CheckBox8},
      {.item = 36, .rule = Rule::TimeCode, .meaning = "maximum call duration", .combo = &P::ComboBox17},
      {.item = 37, .rule = Rule::IndexPlus, .k = 1, .meaning = "time hung up before a redial", .combo = &P::ComboBox26},
      {.item = 38, .rule = Rule::IndexPlus, .k = 1, .meaning = "time before dialling starts", .combo = &P::ComboBox25},
      {.item = 39, .rule = Rule::BandIndex, .meaning = "tone detector frequency band", .combo = &P::ComboBox1},
      {.item = 40, .rule = Rule::IndexPlus, .k = 2, .meaning = "number of busy tones", .combo = &P::ComboBox2},
      {.item = 41, .rule = Rule::Quarter, .meaning = "duration of a permanent tone", .combo = &P::ComboBox3},
      {.item = 42, .rule = Rule::IndexPlus, .k = 4, .meaning = "duration of a DTMF tone", .combo = &P::ComboBox27},
      {.item = 43, .rule = Rule::IndexPlus, .k = 4, .meaning = "duration of a DTMF space", .combo = &P::ComboBox28},
      {.item = 44, .layouts = Old, .rule = Rule::IndexPlus, .k = 1, .meaning = "duration of the flash", .combo = &P::ComboBox29},
      {.item = 44, .layouts = New, .rule = Rule::Bits,
       .bits = {&P::CheckBox144, &P::CheckBox142, &P::CheckBox137, &P::CheckBox140,
                &P::CheckBox141, &P::CheckBox138, &P::CheckBox139, &P::CheckBox128},
       .alsoCombo = &P::ComboBox29, .alsoK = 1},
      {.item = 45, .rule = Rule::IndexPlus, .k = 1, .meaning = "pause between pulse-dial digits", .combo = &P::ComboBox30},
      {.item = 46, .layouts = Old, .rule = Rule::IndexPlus, .k = 0, .meaning = "level of the DTMF tone", .combo = &P::ComboBox4},
      {.item = 46, .layouts = New, .rule = Rule::Tenths,
       .meaning = "reference voltage of the external power", .edit = &P::Edit84,
       .alsoCombo = &P::ComboBox4, .alsoK = 0},
      {.item = 47, .layouts = Old, .rule = Rule::IndexPlus, .k = 0, .meaning = "pre-emphasis high/low ratio", .combo = &P::ComboBox5},
      {.item = 47, .layouts = New, .rule = Rule::Tenths, .meaning = "power low voltage",
       .edit = &P::Edit85, .alsoCombo = &P::ComboBox5, .alsoK = 0},
      {.item = 48, .layouts = Old, .rule = Rule::IndexPlus, .k = 1, .meaning = "confidence tone level", .combo = &P::ComboBox6},
      {.item = 48, .layouts = New, .rule = Rule::Tenths, .meaning = "power lost voltage",
       .edit = &P::Edit86, .alsoCombo = &P::ComboBox6, .alsoK = 1},
      {.item = 49, .rule = Rule::PressTime, .meaning = "time pushbutton 1 must be pressed", .combo = &P::ComboBox22},
      {.item = 50, .rule = Rule::PressTime, .meaning = "time pushbutton 2 must be pressed", .combo = &P::ComboBox23},
      {.item = 51, .rule = Rule::Quarter, .meaning = "time without ringing tone that counts as pick-up", .combo = &P::ComboBox42},
      {.item = 52, .rule = Rule::IndexPlus, .k = 10, .meaning = "time waiting for the confirmation after pick-up", .combo = &P::ComboBox43},
      {.item = 53, .rule = Rule::IndexPlus, .k = 1, .meaning = "days between service calls", .combo = &P::ComboBox44},
      {.item = 54, .rule = Rule::IndexPlus, .k = 4, .meaning = "rings before hang-up or redial", .combo = &P::ComboBox32},
      {.item = 55, .layouts = Old, .rule = Rule::Radio,
       .meaning = "voice messages of the separate Dozozu module",
       .radios = {{{&P::RadioButton14, 0}, {&P::RadioButton15, 1}, {&P::RadioButton16, 2},
                   {&P::RadioButton17, 3}, {&P::RadioButton18, 4}, {&P::RadioButton19, 5},
                   {&P::RadioButton20, 6}, {&P::RadioButton21, 7}}}},
      {.item = 55, .layouts = New, .rule = Rule::Bits,
       .bits = {&P::CheckBox129, &P::CheckBox130, &P::CheckBox131, &P::CheckBox132,
                &P::CheckBox133, &P::CheckBox134, &P::CheckBox135, &P::CheckBox136},
       .read = ReadVoiceAnnouncements},
      {.item = 56, .layouts = Old, .rule = Rule::Packed, .meaning = "output 4 switch-on code", .edit = &P::Edit7},
      {.item = 56, .layouts = New, .rule = Rule::FlagAnyOn, .box = &P::CheckBox143},
      {.item = 57, .rule = Rule::Packed, .meaning = "output 1 switch-on code", .edit = &P::Edit20},
      {.item = 58, .rule = Rule::Packed, .meaning = "output 2 switch-on code", .edit = &P::Edit23},
      {.item = 59, .rule = Rule::Packed, .meaning = "output 1 switch-off code", .edit = &P::Edit21},
      {.item = 60, .rule = Rule::Packed, .meaning = "output 2 switch-off code", .edit = &P::Edit24},
      {.item = 61, .rule = Rule::Packed, .meaning = "output 3 switch-on code", .edit = &P::Edit26},
      {.item = 62, .rule = Rule::Packed, .meaning = "code that resets the lift start counter", .edit = &P::Edit30},
      {.item = 63, .layouts = Old, .rule = Rule::Packed, .meaning = "code to query the state of the inputs", .edit = &P::Edit17},
      {.item = 63, .layouts = New, .rule = Rule::Packed, .meaning = "code to query the input state", .edit = &P::Edit83},
      {.item = 64, .rule = Rule::Packed, .meaning = "output 4 switch-off code", .edit = &P::Edit18},
      {.item = 65, .rule = Rule::Radio, .meaning = "polarity of the blocking input",
       .radios = {{{&P::RadioButton8, 0}, {&P::RadioButton9, 1}, {&P::RadioButton22, 2},
                   {&P::RadioButton36, 3}, {&P::RadioButton37, 4}}}},
      {.item = 66, .rule = Rule::Radio,
       .meaning = "pushbutton 2 calls by shorting or by opening its terminals",
       .radios = {{{&P::RadioButton12, 0}, {&P::RadioButton13, 1}}}},
      {.item = 67, .rule = Rule::Radio, .meaning = "service call",
       .radios = {{{&P::RadioButton7, 0}, {&P::RadioButton10, 1}, {&P::RadioButton11, 2}}}},
      {.item = 68, .rule = Rule::IndexPlus, .k = 0, .meaning = "minutes before a non-authorised service call is repeated", .combo = &P::ComboBox24},
      {.item = 69, .rule = Rule::IndexPlus, .k = 1, .meaning = "repetition cycles of the emergency call", .combo = &P::ComboBox19},
      {.item = 70, .rule = Rule::IndexPlus, .k = 1, .meaning = "repetition cycles of the technical call", .combo = &P::ComboBox20},
      {.item = 71, .rule = Rule::IndexPlus, .k = 1, .meaning = "repetition cycles of the INP3 call", .combo = &P::ComboBox21},
      {.item = 72, .rule = Rule::IndexPlus, .k = 0, .meaning = "repetition cycles of the service call", .combo = &P::ComboBox31},
      {.item = 73, .rule = Rule::Radio,
       .meaning = "pushbutton 1 calls by shorting or by opening its terminals",
       .radios = {{{&P::RadioButton3, 0}, {&P::RadioButton4, 1}}}},
      {.item = 74, .count = 2, .rule = Rule::PackedPair, .meaning = "confirm code (factory default 65)", .edit = &P::Edit22},
      {.item = 76, .layouts = Old, .rule = Rule::Packed, .meaning = "output 3 switch-off code", .edit = &P::Edit19},
      {.item = 76, .layouts = New, .rule = Rule::Packed, .meaning = "code that resets the counter", .edit = &P::Edit78},
      {.item = 77, .rule = Rule::IndexPlus, .k = 1, .meaning = "first character of the confirm code", .combo = &P::ComboBox45},
      {.item = 78, .meaning = "firmware version", .write = WriteFirmwareVersion,
       .read = ReadFirmwareVersion},
      {.item = 79, .count = 2, .meaning = "serial number", .write = WriteSerialNumber,
       .read = ReadSerialNumber},
      // Telephone number slots 1..9; the old layout keeps them on the pages of their call
      // types, the new one on the numbers page.
      {.item = 81, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 1 (emergency call sequence 1)", .box = &P::CheckBox2, .edit = &P::Edit8},
      {.item = 97, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 2 (emergency call sequence 2)", .box = &P::CheckBox5, .edit = &P::Edit9},
      {.item = 113, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 3 (emergency call sequence 3)", .box = &P::CheckBox6, .edit = &P::Edit10},
      {.item = 129, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 4 (emergency call sequence 4)", .box = &P::CheckBox7, .edit = &P::Edit11},
      {.item = 145, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 5 (emergency call sequence 5)", .box = &P::CheckBox13, .edit = &P::Edit12},
      {.item = 161, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 6 (emergency call sequence 6)", .box = &P::CheckBox14, .edit = &P::Edit13},
      {.item = 177, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 7 (service call)", .box = &P::CheckBox15, .edit = &P::Edit14},
      {.item = 193, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 8 (technical call)", .box = &P::CheckBox16, .edit = &P::Edit15},
      {.item = 209, .count = 16, .layouts = Old, .rule = Rule::PhoneRecord, .meaning = "telephone number 9 (call from the counter input INP3)", .box = &P::CheckBox17, .edit = &P::Edit16},
      {.item = 81, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 1 (emergency telephone number 1)", .box = &P::CheckBox41, .edit = &P::Edit36},
      {.item = 97, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 2 (emergency telephone number 2)", .box = &P::CheckBox42, .edit = &P::Edit37},
      {.item = 113, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 3 (emergency telephone number 3)", .box = &P::CheckBox43, .edit = &P::Edit39},
      {.item = 129, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 4 (emergency telephone number 4)", .box = &P::CheckBox44, .edit = &P::Edit38},
      {.item = 145, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 5 (emergency telephone number 5)", .box = &P::CheckBox48, .edit = &P::Edit40},
      {.item = 161, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 6 (emergency telephone number 6)", .box = &P::CheckBox70, .edit = &P::Edit65},
      {.item = 177, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 7 (event 22, service call)", .box = &P::CheckBox47, .edit = &P::Edit41},
      {.item = 193, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 8 (event 21, first connect service call)", .box = &P::CheckBox46, .edit = &P::Edit42},
      {.item = 209, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 9 (event 23, service call failed)", .box = &P::CheckBox45, .edit = &P::Edit43},
      {.item = 225, .count = 8, .rule = Rule::Packed, .label = &P::Label38},
      {.item = 233, .count = 8, .rule = Rule::Packed, .label = &P::Label39},
      {.item = 241, .rule = Rule::IndexPlus, .k = 0, .meaning = "audio level: speaker", .combo = &P::ComboBox7},
      {.item = 242, .rule = Rule::IndexPlus, .k = 0, .meaning = "transmit level (microphone volume)", .combo = &P::ComboBox8},
      {.item = 243, .rule = Rule::IndexPlus, .k = 0, .meaning = "audio level: threshold", .combo = &P::ComboBox9},
      {.item = 244, .rule = Rule::Flag, .box = &P::CheckBox3},
      {.item = 245, .rule = Rule::Flag, .box = &P::CheckBox4},
      {.item = 246, .rule = Rule::IndexPlus, .k = 0, .meaning = "background noise monitoring offset", .combo = &P::ComboBox11},
      {.item = 247, .rule = Rule::IndexPlus, .k = 0, .meaning = "hands-free voice switching speed", .combo = &P::ComboBox12},
      {.item = 248, .rule = Rule::IndexPlus, .k = 0, .meaning = "DC mask of the line", .combo = &P::ComboBox13},
      {.item = 249, .rule = Rule::LineLoss, .meaning = "line loss compensation", .combo = &P::ComboBox14},
      {.item = 250, .rule = Rule::IndexPlus, .k = 0, .meaning = "level of the signalling tone", .combo = &P::ComboBox10},
      {.item = 251, .rule = Rule::Flag, .box = &P::CheckBox18},
      // The delay before dialling the emergency numbers is read back into its own list in
      // both layouts; the old layout also gives it to ComboBox60, as the device expects.
      {.item = 252, .layouts = Old, .rule = Rule::IndexPlus, .k = 0, .meaning = "delay before dialling the emergency numbers", .combo = &P::ComboBox88,
       .alsoCombo = &P::ComboBox60, .alsoK = 0},
      {.item = 252, .layouts = New, .rule = Rule::IndexPlus, .k = 0, .meaning = "delay before dialling the emergency numbers", .combo = &P::ComboBox88},
      {.item = 253, .write = WriteStatusByte, .read = ReadStatusByte},
      {.item = 254, .write = WriteMicrophoneByte, .read = ReadMicrophoneByte,
       .writeProblem = MicrophoneDelayProblem},
      {.item = 255, .rule = Rule::Flag, .box = &P::CheckBox11},
      {.item = 256, .rule = Rule::Fixed, .k = 0},
      // Telephone number slots 10..20 (new layout only).
      {.item = 257, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 10 (event 10, alarm registration)", .box = &P::CheckBox111, .edit = &P::Edit71},
      {.item = 273, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 11 (event 241, end of alarm)", .box = &P::CheckBox53, .edit = &P::Edit44},
      {.item = 289, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 12 (event 242, acoustic test)", .box = &P::CheckBox51, .edit = &P::Edit46},
      {.item = 305, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 13 (event 243, stuck button)", .box = &P::CheckBox50, .edit = &P::Edit47},
      {.item = 321, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 14 (event 244, engineer arrived)", .box = &P::CheckBox52, .edit = &P::Edit45},
      {.item = 337, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 15 (event 245, engineer left)", .box = &P::CheckBox113, .edit = &P::Edit72},
      {.item = 353, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 16 (event 246, power lost)", .box = &P::CheckBox69, .edit = &P::Edit64},
      {.item = 369, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 17 (event 247, power low)", .box = &P::CheckBox117, .edit = &P::Edit74},
      {.item = 385, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 18 (event 248, input changed)", .box = &P::CheckBox49, .edit = &P::Edit48},
      {.item = 401, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 19 (event 249, counter reached limit)", .box = &P::CheckBox115, .edit = &P::Edit73},
      {.item = 417, .count = 16, .layouts = New, .rule = Rule::PhoneRecord, .meaning = "telephone number 20 (event 240, digital potentiometer failed)", .box = &P::CheckBox119, .edit = &P::Edit75},
      // Enabled boxes of the 20 slots.
      {.item = 433, .layouts = New, .rule = Rule::Bits,
       .bits = {&P::CheckBox96, &P::CheckBox97, &P::CheckBox98, &P::CheckBox99, &P::CheckBox100,
                &P::CheckBox110, &P::CheckBox101, &P::CheckBox108}},
      {.item = 434, .layouts = New, .rule = Rule::Bits,
       .bits = {&P::CheckBox107, &P::CheckBox112, &P::CheckBox104, &P::CheckBox106,
                &P::CheckBox105, &P::CheckBox103, &P::CheckBox114, &P::CheckBox109},
       .readMask = 0x67, .read = ReadEnabledSlots9To16},
      {.item = 435, .layouts = New, .rule = Rule::Bits,
       .bits = {&P::CheckBox118, &P::CheckBox102, &P::CheckBox116, &P::CheckBox120},
       .readMask = 0x0E, .read = ReadEnabledSlots17To20},
      {.item = 436, .layouts = New, .rule = Rule::Fixed, .k = 0},
  };
  // Sorted by item because every caller relies on the order: FirstProblem, AlarmFields and
  // EncodeAlarmImage stop at the first row beyond the image length. The sort is stable, so rows of
  // one item keep their written order, with Old before New.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ImageRow& a, const ImageRow& b) { return a.item < b.item; });
  return rows;
}

}  // namespace

const std::vector<ImageRow>& AllRows() {
  // Built on the first call only, as a function-local static that is initialised once even under
  // concurrent first calls. The rows, and every pointer Rows hands out, stay valid for the rest of
  // the program.
  static const std::vector<ImageRow> rows = BuildRows();
  return rows;
}

std::vector<const ImageRow*> Rows(bool newLayout) {
  // Returns a fresh vector on each call. It points into AllRows and keeps its ascending item
  // order, and callers break out at the first item past their length.
  std::vector<const ImageRow*> rows;
  for (const ImageRow& row : AllRows())
    if (InLayout(row.layouts, newLayout)) rows.push_back(&row);
  return rows;
}

}  // namespace alarm_image
