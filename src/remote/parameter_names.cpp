/*
 * Builds the readable name of each byte of the 256-byte image from the captions the main window
 * holds at the moment of the call. Rows of a shared table and of the table for the window's layout
 * each give a byte number, a caption getter and an optional suffix, and Apply writes the fitted
 * name into that byte's slot. The telephone-number records and the two last call numbers are
 * filled by loops instead, since their bytes repeat one caption with a running index. In each case
 * the width passed to Fit plus the suffix length adds up to kParameterNameWidth. Bytes that no row
 * or loop reaches keep their blank default.
 */
#include "remote/parameter_names.h"

#include <span>
#include <string_view>

#include "mainwindow/form1.h"
#include "remote/text_columns.h"

namespace {

using CaptionOf = std::string (*)(const TForm1&);

// The caption a name is built from.
#define CAPTION_OF(control) [](const TForm1& f) -> std::string { return f.control.Caption(); }
// Ignores the form, so a fixed text fits the same CaptionOf pointer as the captions do.
#define FIXED(text) [](const TForm1&) -> std::string { return text; }

// One named byte: plain when `suffix` is null, else the caption cut to 48 and the suffix.
struct NameRow {
  // Must lie in 1..256, the slots BuildParameterNames allocates.
  int byte;
  // Called on every build, so the name follows the caption as it stands at that moment.
  CaptionOf caption;
  // Every suffix used is two characters long, which fills the two places Apply leaves after
  // cutting the caption to kParameterNameWidth - 2.
  const char* suffix = nullptr;
};

// Every piece of a name goes through this, with the width that piece may take.
std::string Fit(std::string_view text, size_t width) { return FitToWidth(text, width); }

// Bytes both layouts name alike.
const NameRow kSharedRows[] = {
    {1, CAPTION_OF(GroupBox1)},
    {2, CAPTION_OF(GroupBox3)},
    {3, CAPTION_OF(Label13)},
    {4, CAPTION_OF(Label10), " 1"},
    {5, CAPTION_OF(Label10), " 2"},
    {6, CAPTION_OF(Label10), " 3"},
    {7, CAPTION_OF(Label10), " 4"},
    {8, CAPTION_OF(Label3)},
    {9, CAPTION_OF(CheckBox1)},
    {10, CAPTION_OF(Label2)},
    {11, CAPTION_OF(CheckBox12)},
    {12, CAPTION_OF(Label6), " h"},
    {13, CAPTION_OF(Label6), " d"},
    {14, [](const TForm1& f) { return f.TxtReset; }, " 1"},
    {15, [](const TForm1& f) { return f.TxtReset; }, " 2"},
    {16, FIXED("CHK-EEPROM")},
    {17, CAPTION_OF(Label9), " 1"},
    {18, CAPTION_OF(Label9), " 2"},
    {19, CAPTION_OF(Label9), " 3"},
    {20, CAPTION_OF(Label9), " 4"},
    {25, CAPTION_OF(Label16), " 1"},
    {26, CAPTION_OF(Label16), " 2"},
    {27, CAPTION_OF(Label16), " 3"},
    {28, CAPTION_OF(Label16), " 4"},
    {29, CAPTION_OF(Label18), " 1"},
    {30, CAPTION_OF(Label18), " 2"},
    {31, CAPTION_OF(Label18), " 3"},
    {32, CAPTION_OF(Label18), " 4"},
    {33, CAPTION_OF(CheckBox9)},
    {34, CAPTION_OF(Label122)},
    {35, CAPTION_OF(CheckBox8)},
    {36, CAPTION_OF(Label61)},
    {37, CAPTION_OF(Label65)},
    {38, CAPTION_OF(Label64)},
    {39, CAPTION_OF(Label67)},
    {40, CAPTION_OF(Label68)},
    {41, CAPTION_OF(Label69)},
    {42, CAPTION_OF(Label72)},
    {43, CAPTION_OF(Label73)},
    {44, CAPTION_OF(Label74)},
    {45, CAPTION_OF(Label75)},
    {46, CAPTION_OF(Label83)},
    {47, CAPTION_OF(Label84)},
    {48, CAPTION_OF(Label85)},
    {49, CAPTION_OF(Label62)},
    {50, CAPTION_OF(Label63)},
    {51, CAPTION_OF(Label59)},
    {52, CAPTION_OF(Label103)},
    {53, CAPTION_OF(Label104)},
    {54, CAPTION_OF(Label66)},
    {55, CAPTION_OF(LuxGroupBox25)},
    {63, CAPTION_OF(Label40)},
    {65, CAPTION_OF(GroupBox14)},
    {66, CAPTION_OF(GroupBox10)},
    {67, CAPTION_OF(GroupBox11)},
    {68, CAPTION_OF(Label22)},
    {69, CAPTION_OF(Label20)},
    {72, CAPTION_OF(Label21)},
    {73, CAPTION_OF(LuxGroupBox22)},
    {74, CAPTION_OF(Label44), " 1"},
    {75, CAPTION_OF(Label44), " 2"},
    {77, CAPTION_OF(Label109)},
    {78, CAPTION_OF(Label109)},
    {79, CAPTION_OF(Label4), " 1"},
    {80, CAPTION_OF(Label4), " 2"},
    {241, CAPTION_OF(Label86)},
    {242, CAPTION_OF(Label87)},
    {243, CAPTION_OF(Label88)},
    {244, CAPTION_OF(CheckBox3)},
    {245, CAPTION_OF(CheckBox4)},
    {246, CAPTION_OF(Label91)},
    {247, CAPTION_OF(Label92)},
    {248, CAPTION_OF(Label93)},
    {249, CAPTION_OF(Label97)},
    {250, CAPTION_OF(Label89)},
    {251, CAPTION_OF(CheckBox18)},
    {252, CAPTION_OF(Label117)},
    // Byte 253 keeps two flags worth comparing: the automated tests of the acoustic path and
    // of a stuck button.
    {253, [](const TForm1& f) { return f.CheckBox19.Caption() + " + " + f.CheckBox20.Caption(); }},
    {254, CAPTION_OF(CheckBox10)},
    {255, CAPTION_OF(CheckBox11)},
    {256, FIXED("CHK-FW")},
};

const NameRow kOlderRows[] = {
    {21, CAPTION_OF(Label14), " 1"},
    {22, CAPTION_OF(Label14), " 2"},
    {23, CAPTION_OF(Label14), " 3"},
    {24, CAPTION_OF(Label14), " 4"},
    {56, CAPTION_OF(Label110)},
    {57, CAPTION_OF(Label45)},
    {58, CAPTION_OF(Label48)},
    {59, CAPTION_OF(Label46)},
    {60, CAPTION_OF(Label49)},
    {61, CAPTION_OF(Label53)},
    {62, CAPTION_OF(Label60)},
    {64, CAPTION_OF(Label111)},
    {70, CAPTION_OF(Label23)},
    {71, CAPTION_OF(Label24)},
    {76, CAPTION_OF(Label42)},
};

// The newer layout has no caption for bytes 21..24, so they get the fixed "Not use" with a
// position suffix. Byte 224 is named here, after the shorter newer records.
const NameRow kNewerRows[] = {
    {21, FIXED("Not use"), " 1"},
    {22, FIXED("Not use"), " 2"},
    {23, FIXED("Not use"), " 3"},
    {24, FIXED("Not use"), " 4"},
    {56, CAPTION_OF(RadioButton40)},
    {57, CAPTION_OF(GroupBox7)},
    {58, CAPTION_OF(CheckBox19)},
    {59, CAPTION_OF(CheckBox20)},
    {60, CAPTION_OF(GroupBox13)},
    {61, CAPTION_OF(GroupBox12)},
    {62, CAPTION_OF(Label152)},
    {64, CAPTION_OF(Label157)},
    {70, CAPTION_OF(Label150)},
    {71, CAPTION_OF(Label151)},
    {76, CAPTION_OF(Label155)},
    {224, CAPTION_OF(Label188)},
};

// The older telephone-number records: 16 bytes each, named by group box and label.
struct OlderRecord {
  // The group box caption and the label caption are joined by "/" into one record title.
  CaptionOf group;
  CaptionOf label;
};
// Nine records of 16 bytes cover bytes 81..224: record r starts at 81 + 16 r, so the last one (r =
// 8) ends at 81 + 128 + 15 = 224.
const OlderRecord kOlderRecords[9] = {
    {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label26)}, {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label27)},
    {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label28)}, {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label29)},
    {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label30)}, {CAPTION_OF(LuxGroupBox5), CAPTION_OF(Label31)},
    {CAPTION_OF(LuxGroupBox6), CAPTION_OF(Label32)}, {CAPTION_OF(LuxGroupBox7), CAPTION_OF(Label33)},
    {CAPTION_OF(LuxGroupBox8), CAPTION_OF(Label34)},
};

// The newer telephone-number records: 9 bytes each, named by static text and the record's code.
struct NewerRecord {
  // Cut to 47 characters and followed by the three-character code, such as "/01", it gives a
  // 50-character name.
  CaptionOf text;
  const char* code;
};
// Fifteen records of 9 bytes cover bytes 81..215 (81 + 9 * 15 - 1). All bytes of a record carry
// the same name.
const NewerRecord kNewerRecords[15] = {
    {CAPTION_OF(StaticText1), "/01"},  {CAPTION_OF(StaticText2), "/02"},
    {CAPTION_OF(StaticText3), "/03"},  {CAPTION_OF(StaticText4), "/04"},
    {CAPTION_OF(StaticText5), "/05"},  {CAPTION_OF(StaticText6), "/22"},
    {CAPTION_OF(StaticText7), "/21"},  {CAPTION_OF(StaticText8), "/23"},
    {CAPTION_OF(StaticText9), "/24"},  {CAPTION_OF(StaticText10), "/25"},
    {CAPTION_OF(StaticText11), "/26"}, {CAPTION_OF(StaticText12), "/27"},
    {CAPTION_OF(StaticText13), "/28"}, {CAPTION_OF(StaticText14), "/29"},
    {CAPTION_OF(StaticText15), "/2*"},
};

// Pads numbers below 10 with one leading zero: 7 gives "07", and 16 stays "16".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void Apply(const NameRow& row, const TForm1& form, std::vector<std::string>& names) {
  // The caption is read once per row. A row with a suffix gives up two places of its caption for
  // it, so byte 12 gets 48 caption characters followed by " h".
  const std::string caption = row.caption(form);
  names[row.byte] = row.suffix ? Fit(caption, kParameterNameWidth - 2) + row.suffix
                               : Fit(caption, kParameterNameWidth);
}

}  // namespace

std::vector<std::string> BuildParameterNames(const TForm1& form) {
  // Slots 1..256 start as blanks of the full width, so a byte that no row names still lines up in
  // the listing; 216..223 in the newer layout are such bytes.
  std::vector<std::string> names(257, std::string(kParameterNameWidth, ' '));
  // Slot 0 stands for no byte and is left empty.
  names[0].clear();
  // Shared rows go first, then the rows of the current layout. The shared table and either layout
  // table name disjoint bytes.
  for (const NameRow& row : kSharedRows) Apply(row, form, names);
  for (const NameRow& row : form.NewGeneration ? std::span<const NameRow>(kNewerRows)
                                                   : std::span<const NameRow>(kOlderRows))
    Apply(row, form, names);

  // Each byte repeats its record's text with the record's code, so all nine bytes of the first
  // record end in "/01".
  if (form.NewGeneration) {
    for (int r = 0; r < 15; ++r)
      for (int k = 0; k < 9; ++k)
        names[81 + 9 * r + k] = Fit(kNewerRecords[r].text(form), 47) + kNewerRecords[r].code;
    // Bytes 216..223 stay blank.
  } else {
    for (int r = 0; r < 9; ++r) {
      const std::string title = kOlderRecords[r].group(form) + "/" + kOlderRecords[r].label(form);
      // Byte k of a record gets its 1-based position as a suffix: record 2 with k = 4 is byte 81 +
      // 32 + 4 = 117, and its name ends in "/05".
      for (int k = 0; k < 16; ++k) names[81 + 16 * r + k] = Fit(title, 47) + "/" + TwoDigits(k + 1);
    }
  }

  // The two last call numbers, a digit pair per byte.
  for (int call = 0; call < 2; ++call)
    for (int k = 0; k < 8; ++k)
      names[225 + 8 * call + k] =
          Fit(form.LuxGroupBox11.Caption() + (call == 0 ? " -1" : " -2"), 44) + "/" +
          TwoDigits(2 * k + 1) + "/" + TwoDigits(2 * k + 2);
  // The last-call loop above writes bytes 225..240. Byte 225 + 8 * call + k names digits 2k+1 and
  // 2k+2, so byte 236 (call 1, k 3) ends in "/07/08"; the 44 places given to Fit plus these 6
  // characters keep the 50 width.
  return names;
}
