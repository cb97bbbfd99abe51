/*
 * Turns the main window's parameter controls into scripts of programming commands for the
 * communicator, one script per parameter group. Each group is made of tables of CodeRow entries,
 * each pairing a code with a function that reads its value from the controls; NewGeneration picks
 * which tables a group uses. Build walks those tables in the given order and turns each usable
 * value into an "ATDE" command paired with the text "OK". Codes whose value is missing or not
 * dialable are collected for the caller instead. PhoneToDtmf rewrites telephone numbers into the
 * characters the box sends, and MaskedCommand hides the value of the password command.
 */
#include "remote/programming_scripts.h"

#include <optional>
#include <span>
#include <utility>

#include "mainwindow/form1.h"

namespace {

using Value = std::optional<std::string>;
using ValueOf = Value (*)(const TForm1&);

// One programming code and how its value is read from the controls.
struct CodeRow {
  // This is the code sent after "ATDE" and before the value. The same code can stand in different
  // tables with different sources per layout, as "37" and "095" do.
  const char* code;
  // Returns none when the controls give no usable value; Build then reports the code instead of
  // sending it.
  ValueOf value;
};

// --- value conversions -----------------------------------------------------------------

// At most the last n characters.
std::string LastChars(const std::string& text, size_t n) {
  // LastChars("005", 2) gives "05". A text no longer than n comes back whole.
  return text.size() > n ? text.substr(text.size() - n) : text;
}

std::string Flag(const ui::CheckBox& box) { return box.Checked() ? "1" : "0"; }
std::string Number(int n) { return std::to_string(n); }
// Left-pads to two digits by taking the last two characters of "00" + n: 5 gives "05". A number of
// three or more digits keeps only its last two, so 123 gives "23".
std::string TwoDigits(int n) { return LastChars("00" + Number(n), 2); }

// A list's value from its selected entry; none while nothing is selected (index -1 would
// otherwise give plausible but wrong codes).
Value FromIndex(const ui::ComboBox& box, std::string (*convert)(int index, int k), int k) {
  if (box.ItemIndex() < 0) return std::nullopt;
  return convert(box.ItemIndex(), k);
}
Value Plus(const ui::ComboBox& box, int k) {
  return FromIndex(box, [](int i, int k) { return Number(i + k); }, k);
}
// Index 9 sends "0"; any other index sends index + k. With k = 1, index 3 gives "4" and the tenth
// entry gives "0".
Value PlusTenIsZero(const ui::ComboBox& box, int k) {
  return FromIndex(box, [](int i, int k) { return i == 9 ? std::string("0") : Number(i + k); }, k);
}
// With k = 10, as for code "4*", index 5 gives "15".
Value TwoDigitsPlus(const ui::ComboBox& box, int k) {
  return FromIndex(box, [](int i, int k) { return TwoDigits(i + k); }, k);
}
// Counts down from the top of the list: index 0 gives "16", 6 gives "10", and 15 gives "01".
Value TwoDigitsFrom16(const ui::ComboBox& box) {
  return FromIndex(box, [](int i, int) { return TwoDigits(16 - i); }, 0);
}
// Only the last digit of index + k is kept: with k = 1, index 2 gives "3" and index 9 gives "0".
Value LastDigitPlus(const ui::ComboBox& box, int k) {
  return FromIndex(box, [](int i, int k) { return LastChars("0" + Number(i + k), 1); }, k);
}
// Takes the last two characters of "*" plus the text: an empty text gives "*", "5" gives "*5", and
// "12" stays "12".
std::string StarText(const ui::Edit& edit) { return LastChars("*" + edit.Text(), 2); }
std::string Trimmed(const std::string& text) {
  // Only blanks are trimmed, not tabs. A text of blanks alone, or an empty one, gives an empty
  // string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
// An empty edit still yields "B", which is non-empty and dialable, so rows built this way are
// always sent.
std::string TextB(const ui::Edit& edit) { return Trimmed(edit.Text()) + "B"; }

// The value of the ticked button, or none when no button is ticked.
Value Radio(std::initializer_list<std::pair<const ui::RadioButton*, const char*>> buttons) {
  // Buttons are tried in list order and the first ticked one wins. The list order need not follow
  // the values; code "34" lists "2" last.
  for (auto [button, value] : buttons)
    if (button->Checked()) return value;
  return std::nullopt;
}

// The characters a telephone number record of the communicator holds.
constexpr size_t kNumberRecordChars = 16;

// Flag, digits and the closing "B" unless the text is longer than `limit` (0: no limit).
// A number with a character the box cannot dial has no value: sent without it, the number
// would reach the communicator altered, or emptied. So has one longer than the record (a
// settings file can hold it): the communicator would keep only its first 16 characters.
Value PhoneNumber(const ui::Edit& edit, const ui::CheckBox& flag, size_t limit) {
  const std::string& text = edit.Text();
  // An empty number is sent as the flag and "B" alone, for example "0B" when the box is unticked.
  if (text.empty()) return Flag(flag) + "B";
  // P, R and F pass this check because PhoneToDtmf rewrites them. Any other character, blanks
  // included, leaves the row unsent.
  if (text.find_first_not_of("0123456789*#PRF") != std::string::npos) return std::nullopt;
  if (text.size() > kNumberRecordChars) return std::nullopt;
  // Only the older layout's code "11" uses 15 here, so a 16-character number there ends without
  // "B". A limit of 16 never applies, because longer texts were refused above; 0 means no limit.
  const bool tooLong = limit > 0 && text.size() > limit;
  // A ticked box with "12*P" gives "1" + "12***0" + "B" = "112***0B".
  return Flag(flag) + PhoneToDtmf(text) + (tooLong ? "" : "B");
}

// The lambda captures nothing, so it converts to ValueOf. Expressions refer to the form as f.
#define V(expression) [](const TForm1& f) -> Value { return expression; }

// --- group 1: telephone numbers ----------------------------------------------------------

const CodeRow kNumbersNewer[] = {
    {"11", V(PhoneNumber(f.Edit36, f.CheckBox41, 16))}, {"12", V(PhoneNumber(f.Edit37, f.CheckBox42, 16))},
    {"13", V(PhoneNumber(f.Edit39, f.CheckBox43, 16))}, {"14", V(PhoneNumber(f.Edit38, f.CheckBox44, 16))},
    {"15", V(PhoneNumber(f.Edit40, f.CheckBox48, 16))}, {"22", V(PhoneNumber(f.Edit41, f.CheckBox47, 16))},
    {"21", V(PhoneNumber(f.Edit42, f.CheckBox46, 16))}, {"23", V(PhoneNumber(f.Edit43, f.CheckBox45, 16))},
    {"24", V(PhoneNumber(f.Edit48, f.CheckBox49, 16))}, {"25", V(PhoneNumber(f.Edit47, f.CheckBox50, 16))},
    {"26", V(PhoneNumber(f.Edit46, f.CheckBox51, 16))}, {"27", V(PhoneNumber(f.Edit45, f.CheckBox52, 16))},
    {"28", V(PhoneNumber(f.Edit44, f.CheckBox53, 16))}, {"29", V(PhoneNumber(f.Edit64, f.CheckBox69, 16))},
    {"2*", V(PhoneNumber(f.Edit65, f.CheckBox70, 16))},
};

// The older layout has nine number codes, including "16", which the newer layout lacks. Only "11"
// here carries a length limit.
const CodeRow kNumbersOlder[] = {
    {"11", V(PhoneNumber(f.Edit8, f.CheckBox2, 15))},   {"12", V(PhoneNumber(f.Edit9, f.CheckBox5, 0))},
    {"13", V(PhoneNumber(f.Edit10, f.CheckBox6, 0))},   {"14", V(PhoneNumber(f.Edit11, f.CheckBox7, 0))},
    {"15", V(PhoneNumber(f.Edit12, f.CheckBox13, 0))},  {"16", V(PhoneNumber(f.Edit13, f.CheckBox14, 0))},
    {"22", V(PhoneNumber(f.Edit14, f.CheckBox15, 0))},  {"21", V(PhoneNumber(f.Edit15, f.CheckBox16, 0))},
    {"23", V(PhoneNumber(f.Edit16, f.CheckBox17, 0))},
};

// --- group 2: basic parameters -----------------------------------------------------------

const CodeRow kBasic[] = {
    {"41", V(Radio({{&f.RadioButton1, "0"}, {&f.RadioButton2, "1"}}))},
    {"42", V(Radio({{&f.RadioButton5, "*"}, {&f.RadioButton6, "#"}}))},
    {"43", V(StarText(f.Edit2))},
    {"44", V(f.Edit1.Text())},
    {"4*", V(TwoDigitsPlus(f.ComboBox18, 10))},
    {"45", V(Flag(f.CheckBox1))},
    {"46", V(LastDigitPlus(f.ComboBox16, 1))},
    {"47", V(TextB(f.Edit3))},
    {"48", V(TextB(f.Edit4))},
    {"49", V(TextB(f.Edit5))},
    {"40", V(TextB(f.Edit6))},
    {"07", V(TextB(f.Edit22))},
    {"4#", V(Trimmed(f.ComboBox45.Text()))},
};

// --- group 3: time parameters ------------------------------------------------------------

Value DigitStarHash(const ui::ComboBox& box) {
  // Positions 0..9 send their digit, 10 sends "*" and 11 sends "#". No selection, or any later
  // position, gives none.
  const int index = box.ItemIndex();
  if (index >= 0 && index < 10) return Number(index);
  if (index == 10) return "*";
  if (index == 11) return "#";
  return std::nullopt;
}

// Code "501" adds 2 to the index and sends "0" once the sum passes 9: index 7 gives "9", and index
// 8 or higher gives "0".
const CodeRow kTime[] = {
    {"51", V(DigitStarHash(f.ComboBox17))},
    {"52", V(TwoDigitsPlus(f.ComboBox22, 0))},
    {"53", V(TwoDigitsPlus(f.ComboBox23, 0))},
    {"54", V(Plus(f.ComboBox26, 1))},
    {"55", V(Plus(f.ComboBox25, 1))},
    {"56", V(PlusTenIsZero(f.ComboBox42, 1))},
    {"57", V(TwoDigitsPlus(f.ComboBox43, 10))},
    {"58", V(TwoDigitsPlus(f.ComboBox32, 4))},
    {"59", V(TwoDigitsPlus(f.ComboBox44, 1))},
    {"500", V(PlusTenIsZero(f.ComboBox1, 1))},
    {"501", V(FromIndex(f.ComboBox2, [](int i, int) { return i + 2 > 9 ? std::string("0") : Number(i + 2); }, 0))},
    {"502", V(Plus(f.ComboBox3, 1))},
    {"503", V(TwoDigitsPlus(f.ComboBox27, 4))},
    {"504", V(TwoDigitsPlus(f.ComboBox28, 4))},
    {"505", V(Plus(f.ComboBox29, 1))},
    {"506", V(PlusTenIsZero(f.ComboBox30, 1))},
    {"507", V(TwoDigitsFrom16(f.ComboBox4))},
    {"508", V(Plus(f.ComboBox5, 0))},
    {"509", V(Plus(f.ComboBox6, 1))},
    {"02", V(TwoDigitsPlus(f.ComboBox60, 0))},
};

// --- group 4: system parameters ----------------------------------------------------------

const CodeRow kSystem[] = {
    {"61", V(Flag(f.CheckBox9))},
    {"62", V(Plus(f.ComboBox15, 0))},
    {"63", V(Flag(f.CheckBox8))},
    {"64", V(Flag(f.CheckBox10) + (f.CheckBox21.Checked() ? "2" : ""))},
    {"65", V(Flag(f.CheckBox11))},
    {"6*", V(Flag(f.CheckBox12))},
    {"05", V(Flag(f.CheckBox19))},
    {"06", V(Flag(f.CheckBox20))},
};
// Appended after kSystem for the older layout only. The newer layout sends its own "095" in the
// option group, read from a list.
const CodeRow kSystemOlderOnly[] = {{"095", V(Flag(f.CheckBox36))}};

// --- group 5: lift parameters ------------------------------------------------------------

const CodeRow kLiftHead[] = {
    {"31", V(Radio({{&f.RadioButton7, "0"}, {&f.RadioButton10, "1"}, {&f.RadioButton11, "2"}}))},
    {"32", V(Trimmed(f.ComboBox24.Text()))},
    {"33", V(Radio({{&f.RadioButton12, "0"}, {&f.RadioButton13, "1"}}))},
    {"34", V(Radio({{&f.RadioButton8, "0"}, {&f.RadioButton9, "1"}, {&f.RadioButton36, "3"},
                    {&f.RadioButton37, "4"}, {&f.RadioButton22, "2"}}))},
    {"35", V(Plus(f.ComboBox19, 1))},
};
// The newer layout sends "98" where the older one sends "36", and it reads "37" from a different
// list. Either pair sits between kLiftHead and kLiftTail.
const CodeRow kLiftNewer[] = {{"98", V(Plus(f.ComboBox72, 1))}, {"37", V(Plus(f.ComboBox78, 1))}};
const CodeRow kLiftOlder[] = {{"36", V(Plus(f.ComboBox20, 1))}, {"37", V(Plus(f.ComboBox21, 1))}};
const CodeRow kLiftTail[] = {
    {"38", V(TwoDigitsPlus(f.ComboBox31, 0))},
    {"39", V(Radio({{&f.RadioButton3, "0"}, {&f.RadioButton4, "1"}}))},
};

// --- group 6: hands-free parameters -------------------------------------------------------

const CodeRow kHandsFree[] = {
    {"71", V(TwoDigitsPlus(f.ComboBox7, 1))},
    {"72", V(TwoDigitsPlus(f.ComboBox8, 1))},
    {"73", V(TwoDigitsPlus(f.ComboBox9, 1))},
    {"70", V(TwoDigitsFrom16(f.ComboBox10))},
    {"74", V(Flag(f.CheckBox3))},
    {"75", V(Flag(f.CheckBox4))},
    {"76", V(Plus(f.ComboBox11, 1))},
    {"77", V(Plus(f.ComboBox12, 1))},
    {"78", V(Plus(f.ComboBox13, 0))},
    {"79", V(Plus(f.ComboBox14, 0))},
    {"7*", V(Flag(f.CheckBox18))},
};

// --- group 7: option parameters ------------------------------------------------------------

const CodeRow kOptionHead[] = {
    {"01", V(Radio({{&f.RadioButton14, "0"}, {&f.RadioButton15, "1"}, {&f.RadioButton16, "2"},
                    {&f.RadioButton17, "3"}, {&f.RadioButton18, "4"}, {&f.RadioButton19, "5"},
                    {&f.RadioButton20, "6"}, {&f.RadioButton21, "7"}}))},
    {"08", V(StarText(f.Edit17))},
};

Value InputFilterValue(const TForm1& f) {
  // Both lists need a selection, since the value joins the two.
  if (f.ComboBox80.ItemIndex() < 0 || f.ComboBox79.ItemIndex() < 0) return std::nullopt;
  // Joins the first list's index with the second list's text, left-padded to two characters: index
  // 1 and text "5" give "105".
  return Number(f.ComboBox80.ItemIndex()) + LastChars("00" + f.ComboBox79.Text(), 2);
}

// Code "091" sums two flags into one digit from 0 to 3; with both boxes ticked it sends "3".
const CodeRow kOptionNewer[] = {
    {"03", V(Radio({{&f.RadioButton40, "0"}, {&f.RadioButton41, "1"}, {&f.RadioButton42, "2"},
                    {&f.RadioButton43, "3"}}))},
    {"04", V(Radio({{&f.RadioButton44, "0"}, {&f.RadioButton45, "1"}, {&f.RadioButton46, "2"},
                    {&f.RadioButton47, "3"}}))},
    {"091", V(Number((f.CheckBox39.Checked() ? 1 : 0) + (f.CheckBox40.Checked() ? 2 : 0)))},
    {"092", V(Radio({{&f.RadioButton48, "0"}, {&f.RadioButton49, "1"}}))},
    {"093", V(Plus(f.ComboBox73, 1))},
    {"094", V(Plus(f.ComboBox76, 1))},
    {"095", V(Plus(f.ComboBox77, 1))},
    {"096", V(Plus(f.ComboBox74, 1))},
    {"09*", V(Plus(f.ComboBox82, 1))},
    {"09#", V(InputFilterValue(f))},
};

const CodeRow kOptionOlder[] = {
    {"031", V(StarText(f.Edit20))}, {"041", V(StarText(f.Edit21))}, {"032", V(StarText(f.Edit23))},
    {"042", V(StarText(f.Edit24))}, {"034", V(StarText(f.Edit7))},  {"044", V(StarText(f.Edit18))},
    {"033", V(StarText(f.Edit26))}, {"043", V(StarText(f.Edit19))}, {"098", V(StarText(f.Edit30))},
};

#undef V

// The box dials DTMF characters only.
bool Dialable(const std::string& value) {
  // An empty value also passes this test, so Build rules out empty values before calling it.
  return value.find_first_not_of("0123456789*#ABCD") == std::string::npos;
}

// Runs the rows in order. A row without a value (no ticked button, nothing selected, an empty
// text) or with one the box cannot dial is never sent; its code goes to `unsendable`.
RemoteScript Build(const TForm1& form, std::vector<std::string>* unsendable,
                   std::initializer_list<std::span<const CodeRow>> parts) {
  RemoteScript script;
  // Tables are taken in the order listed, so the script follows the part order; the lift group,
  // for example, runs head, layout part, tail.
  for (auto rows : parts)
    for (const CodeRow& row : rows) {
      // Each value is computed once, from the controls as they stand at build time.
      const Value value = row.value(form);
      // Code "45" with its box ticked becomes "ATDE451\r\n". A null unsendable means skipped codes
      // are dropped without being reported.
      if (value && !value->empty() && Dialable(*value))
        script.push_back({"ATDE" + std::string(row.code) + *value + "\r\n", "OK"});
      else if (unsendable)
        unsendable->push_back(row.code);
    }
  return script;
}

// This is the prefix of the command built from basic code "44", whose value is the text of Edit1
// as it stands.
constexpr const char* kPasswordCommand = "ATDE44";

}  // namespace

std::string PhoneToDtmf(std::string_view text) {
  std::string dtmf;
  for (char c : text) {
    // Digits and "#" pass unchanged, "*" is doubled, R and F become "*#", P becomes "*0", and any
    // other character is dropped: "0P5" gives "0*05".
    if ((c >= '0' && c <= '9') || c == '#') dtmf += c;
    else if (c == '*') dtmf += "**";
    else if (c == 'R' || c == 'F') dtmf += "*#";
    else if (c == 'P') dtmf += "*0";
  }
  return dtmf;
}

// There is one numbers table per layout, picked by NewGeneration as it stands when the function is
// called.
RemoteScript BuildNumbersScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return form.NewGeneration ? Build(form, unsendable, {kNumbersNewer})
                            : Build(form, unsendable, {kNumbersOlder});
}
RemoteScript BuildBasicScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return Build(form, unsendable, {kBasic});
}
RemoteScript BuildTimeScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return Build(form, unsendable, {kTime});
}
// The older layout appends its extra code after the shared system codes.
RemoteScript BuildSystemScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return form.NewGeneration ? Build(form, unsendable, {kSystem})
                            : Build(form, unsendable, {kSystem, kSystemOlderOnly});
}
RemoteScript BuildLiftScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return Build(form, unsendable,
               {kLiftHead, form.NewGeneration ? std::span<const CodeRow>(kLiftNewer)
                                              : std::span<const CodeRow>(kLiftOlder),
                kLiftTail});
}
RemoteScript BuildHandsFreeScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return Build(form, unsendable, {kHandsFree});
}
RemoteScript BuildOptionScript(const TForm1& form, std::vector<std::string>* unsendable) {
  return Build(form, unsendable,
               {kOptionHead, form.NewGeneration ? std::span<const CodeRow>(kOptionNewer)
                                                : std::span<const CodeRow>(kOptionOlder)});
}

// A plain prefix test on the whole command, including the "ATDE" part.
bool CarriesPassword(const std::string& command) { return command.starts_with(kPasswordCommand); }

std::string MaskedCommand(const std::string& command) {
  if (!CarriesPassword(command)) return command;
  std::string masked = command;
  // Every character after the six-character prefix is replaced except CR and LF, so the length is
  // kept: "ATDE441234\r\n" becomes "ATDE44****\r\n".
  for (size_t i = std::string_view(kPasswordCommand).size(); i < masked.size(); ++i)
    if (masked[i] != '\r' && masked[i] != '\n') masked[i] = '*';
  return masked;
}
