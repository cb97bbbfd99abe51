/*
 * Builds the fixed table that maps each settings-file record to its key, its kind and the
 * parameter control or controls it stands for. Small helper functions build each Record, setting
 * only the member that its kind uses. The controls are held as pointers to members of
 * TForm1Parameters, not as objects, so one table serves any window that holds those parameters.
 * Records() builds the table once and hands out the same vector on every call, and a record's
 * place in it is its place in the file.
 */
#include "mainwindow/settings_records.h"

namespace settings_file {
namespace {

using P = TForm1Parameters;

// Sets only the key and the kind. Every other field keeps the default that Record gives it, so
// each record carries just the control member its kind needs. Keys are stored with their trailing
// ": ", and the writer cuts them to 16 characters. Every key in the table fits, since the longest
// ones, such as "FCon22: ", have 8.
Record Make(const char* key, Kind kind) {
  Record r;
  r.key = key;
  r.kind = kind;
  return r;
}
// Shared by the three check-box kinds. The box is a pointer to a member, so it names a field of
// TForm1Parameters and needs an object to reach an actual control.
Record Boxed(const char* key, Kind kind, ui::CheckBox P::*box) {
  Record r = Make(key, kind);
  r.box = box;
  return r;
}
// Check, CheckStrict and Generation differ here only in the Kind tag they set. Any difference in
// how their value is written or applied follows from that tag alone.
Record Check(const char* key, ui::CheckBox P::*box) { return Boxed(key, Kind::Check, box); }
Record CheckStrict(const char* key, ui::CheckBox P::*box) {
  return Boxed(key, Kind::CheckStrict, box);
}
// Used once in the table, for "NewV: " with CheckBox38.
Record Generation(const char* key, ui::CheckBox P::*box) {
  return Boxed(key, Kind::Generation, box);
}
// The record holds the list's selected index. The same list member can appear in more than one
// record, as ComboBox34, ComboBox35 and ComboBox60 do.
Record Index(const char* key, ui::ComboBox P::*list) {
  Record r = Make(key, Kind::Index);
  r.list = list;
  return r;
}
// The record holds the edit's text. The writer cuts a value longer than 32 characters, so longer
// texts do not survive a save and load.
Record Text(const char* key, ui::Edit P::*edit) {
  Record r = Make(key, Kind::Text);
  r.edit = edit;
  return r;
}
// The order of `buttons` gives each button its position in the group. The table uses groups of 2,
// 3, 5 and 8 buttons, and the stored number refers to this order, so reordering a list changes
// what existing files select.
Record Radio(const char* key, std::vector<ui::RadioButton P::*> buttons) {
  Record r = Make(key, Kind::Radio);
  // `buttons` is taken by value and moved in, so the list built at the call site is not copied a
  // second time.
  r.buttons = std::move(buttons);
  return r;
}
// Used once in the table, for "Fvoi: " with eight boxes. As with Radio, the order of the vector
// decides which box each part of the stored value belongs to.
Record Mask(const char* key, std::vector<ui::CheckBox P::*> boxes) {
  Record r = Make(key, Kind::Mask);
  r.boxes = std::move(boxes);
  return r;
}
// Carries no control member. It is used once in the table, for record 74, "Optc: ".
Record Fixed(const char* key) { return Make(key, Kind::Fixed); }

}  // namespace

// Keys written twice ("Oio3: ", "Oio6: ") and lists stored twice (ComboBox34, ComboBox35,
// ComboBox60) are part of the layout: files out there carry them, so they stay.
const std::vector<Record>& Records() {
  // A function-local static is built on the first call, only once even under concurrent first
  // calls, and lives until the program ends. The reader returns values without keys, so each
  // entry's position is its record's position in the file, and the trailing numbers are those
  // positions counted from 1, as the damaged-record message counts them. A new record can only go
  // after the last one: inserting or removing an entry shifts every later record and misreads
  // existing files.
  static const std::vector<Record> records = {
      Radio("Dial: ", {&P::RadioButton1, &P::RadioButton2}),  // 1
      Text("Khg1: ", &P::Edit2),                              // 2
      Radio("Prol: ", {&P::RadioButton5, &P::RadioButton6}),  // 3
      Text("Pass: ", &P::Edit1),                              // 4
      Check("Para: ", &P::CheckBox1),                         // 5
      Index("Park: ", &P::ComboBox16),                        // 6
      Index("Pard: ", &P::ComboBox18),                        // 7
      Text("Cfk1: ", &P::Edit3),                              // 8
      Text("Cfk2: ", &P::Edit4),                              // 9
      Text("Cfk3: ", &P::Edit5),                              // 10
      Text("Cfk4: ", &P::Edit6),                              // 11
      Index("Aud1: ", &P::ComboBox15),                        // 12
      Check("Aud2: ", &P::CheckBox8),                         // 13
      Check("Aud3: ", &P::CheckBox9),                         // 14
      Check("Aud4: ", &P::CheckBox10),                        // 15
      Check("Aud5: ", &P::CheckBox11),                        // 16
      Check("Aud6: ", &P::CheckBox12),                        // 17
      Radio("Blck: ", {&P::RadioButton8, &P::RadioButton9, &P::RadioButton22, &P::RadioButton36,
                       &P::RadioButton37}),                                       // 18
      Radio("Bt22: ", {&P::RadioButton12, &P::RadioButton13}),                    // 19
      Radio("Serv: ", {&P::RadioButton7, &P::RadioButton10, &P::RadioButton11}),  // 20
      Index("Tdfs: ", &P::ComboBox24),                                            // 21
      Index("Rep1: ", &P::ComboBox19),                                            // 22
      Index("Rep2: ", &P::ComboBox31),                                            // 23
      Index("Rep3: ", &P::ComboBox20),                                            // 24
      Index("Rep4: ", &P::ComboBox21),                                            // 25
      Index("Tim1: ", &P::ComboBox17),                                            // 26
      Index("Tim2: ", &P::ComboBox22),                                            // 27
      Index("Tim3: ", &P::ComboBox23),                                            // 28
      Index("Tim4: ", &P::ComboBox25),                                            // 29
      Index("Tim5: ", &P::ComboBox26),                                            // 30
      Index("Tim6: ", &P::ComboBox32),                                            // 31
      Index("Tim7: ", &P::ComboBox42),                                            // 32
      Index("Tim8: ", &P::ComboBox43),                                            // 33
      Index("Tim9: ", &P::ComboBox44),                                            // 34
      Index("Dip1: ", &P::ComboBox27),                                            // 35
      Index("Dip2: ", &P::ComboBox28),                                            // 36
      Index("Dip3: ", &P::ComboBox29),                                            // 37
      Index("Dip4: ", &P::ComboBox30),                                            // 38
      Index("Dip5: ", &P::ComboBox4),                                             // 39
      Index("Dip6: ", &P::ComboBox5),                                             // 40
      Index("Dip7: ", &P::ComboBox6),                                             // 41
      Index("Dip8: ", &P::ComboBox1),                                             // 42
      Index("Dip9: ", &P::ComboBox2),                                             // 43
      Index("Dip0: ", &P::ComboBox3),                                             // 44
      Index("Ale1: ", &P::ComboBox7),                                             // 45
      Index("Ale2: ", &P::ComboBox8),                                             // 46
      Index("Ale3: ", &P::ComboBox9),                                             // 47
      Index("Ale4: ", &P::ComboBox10),                                            // 48
      Check("Ale5: ", &P::CheckBox3),                                             // 49
      Check("Ale6: ", &P::CheckBox4),                                             // 50
      Index("Ale7: ", &P::ComboBox11),                                            // 51
      Index("Ale8: ", &P::ComboBox12),                                            // 52
      Index("Ale9: ", &P::ComboBox13),                                            // 53
      Index("Ale0: ", &P::ComboBox14),                                            // 54
      Text("Tci1: ", &P::Edit8),                                                  // 55
      Check("Chk1: ", &P::CheckBox2),                                             // 56
      Text("Tci2: ", &P::Edit9),                                                  // 57
      Check("Chk2: ", &P::CheckBox5),                                             // 58
      Text("Tci3: ", &P::Edit10),                                                 // 59
      Check("Chk3: ", &P::CheckBox6),                                             // 60
      Text("Tci4: ", &P::Edit11),                                                 // 61
      Check("Chk4: ", &P::CheckBox7),                                             // 62
      Text("Tci5: ", &P::Edit12),                                                 // 63
      Check("Chk5: ", &P::CheckBox13),                                            // 64
      Text("Tci6: ", &P::Edit13),                                                 // 65
      Check("Chk6: ", &P::CheckBox14),                                            // 66
      Text("Tci7: ", &P::Edit14),                                                 // 67
      Check("Chk7: ", &P::CheckBox15),                                            // 68
      Text("Tci8: ", &P::Edit15),                                                 // 69
      Check("Chk8: ", &P::CheckBox16),                                            // 70
      Text("Tci9: ", &P::Edit16),                                                 // 71
      Check("Chk9: ", &P::CheckBox17),                                            // 72
      Radio("Opft: ",
            {&P::RadioButton14, &P::RadioButton15, &P::RadioButton16, &P::RadioButton17,
             &P::RadioButton18, &P::RadioButton19, &P::RadioButton20, &P::RadioButton21}),  // 73
      Fixed("Optc: "),                                                                      // 74
      Text("Opqs: ", &P::Edit17),                                                           // 75
      Index("Oio1: ", &P::ComboBox34),                                                      // 76
      Index("Oio2: ", &P::ComboBox35),                                                      // 77
      Text("Oio3: ", &P::Edit20),                                                           // 78
      Text("Oio4: ", &P::Edit21),                                                           // 79
      Index("Oio5: ", &P::ComboBox33),                                                      // 80
      Text("Oio6: ", &P::Edit23),                                                           // 81
      Text("Oio7: ", &P::Edit24),                                                           // 82
      Index("Oio8: ", &P::ComboBox36),                                                      // 83
      Index("Oip1: ", &P::ComboBox37),                                                      // 84
      Index("Oip2: ", &P::ComboBox38),                                                      // 85
      Text("Oio3: ", &P::Edit30),                                                           // 86
      Index("Oip4: ", &P::ComboBox39),                                                      // 87
      Index("Oip5: ", &P::ComboBox40),                                                      // 88
      Text("Oio6: ", &P::Edit26),                                                           // 89
      Index("Oip7: ", &P::ComboBox41),                                                      // 90
      Radio("Bt11: ", {&P::RadioButton3, &P::RadioButton4}),                                // 91
      Index("Fccc: ", &P::ComboBox45),                                                      // 92
      Check("Thf1: ", &P::CheckBox18),                                                      // 93
      Text("Csc1: ", &P::Edit22),                                                           // 94
      Index("Oti1: ", &P::ComboBox34),                                                      // 95
      Index("Ots1: ", &P::ComboBox52),                                                      // 96
      Index("Oti2: ", &P::ComboBox35),                                                      // 97
      Index("Ots2: ", &P::ComboBox53),                                                      // 98
      Index("Oti4: ", &P::ComboBox47),                                                      // 99
      Index("Ots4: ", &P::ComboBox54),                                                      // 100
      Index("Oti5: ", &P::ComboBox48),                                                      // 101
      Index("Ots5: ", &P::ComboBox55),                                                      // 102
      Index("Oti6: ", &P::ComboBox49),                                                      // 103
      Index("Ots6: ", &P::ComboBox56),                                                      // 104
      Index("Oti7: ", &P::ComboBox50),                                                      // 105
      Index("Ots7: ", &P::ComboBox57),                                                      // 106
      Index("Oti8: ", &P::ComboBox51),                                                      // 107
      Index("Ots8: ", &P::ComboBox58),                                                      // 108
      Text("Oos4: ", &P::Edit7),                                                            // 109
      Text("Oor4: ", &P::Edit18),                                                           // 110
      Index("Oot4: ", &P::ComboBox46),                                                      // 111
      Text("Oor3: ", &P::Edit19),                                                           // 112
      Index("Ois3: ", &P::ComboBox59),                                                      // 113
      Index("Dela: ", &P::ComboBox60),                                                      // 114
      Check("Atau: ", &P::CheckBox19),                                                      // 115
      Check("Attl: ", &P::CheckBox20),                                                      // 116
      Check("Att2: ", &P::CheckBox21),                                                      // 117
      Check("Att3: ", &P::CheckBox22),                                                      // 118
      Radio("Att4: ", {&P::RadioButton33, &P::RadioButton34, &P::RadioButton35}),           // 119
      Check("Att5: ", &P::CheckBox36),                                                      // 120
      Generation("NewV: ", &P::CheckBox38),                                                 // 121
      CheckStrict("Fact: ", &P::CheckBox138),                                               // 122
      CheckStrict("Fsbt: ", &P::CheckBox139),                                               // 123
      CheckStrict("Flif: ", &P::CheckBox137),                                               // 124
      Text("Fnom: ", &P::Edit84),                                                           // 125
      Text("Fund: ", &P::Edit85),                                                           // 126
      Text("Fail: ", &P::Edit86),                                                           // 127
      CheckStrict("Fpfc: ", &P::CheckBox140),                                               // 128
      CheckStrict("Fplc: ", &P::CheckBox141),                                               // 129
      Text("Fof1: ", &P::Edit80),                                                           // 130
      Text("Fon1: ", &P::Edit81),                                                           // 131
      Text("Fto1: ", &P::Edit82),                                                           // 132
      Text("Fif1: ", &P::Edit76),                                                           // 133
      Text("Fcv1: ", &P::Edit77),                                                           // 134
      Text("Fcr1: ", &P::Edit78),                                                           // 135
      Index("Fim1: ", &P::ComboBox83),                                                      // 136
      Text("Fqin: ", &P::Edit83),                                                           // 137
      Mask("Fvoi: ", {&P::CheckBox129, &P::CheckBox130, &P::CheckBox131, &P::CheckBox132,
                      &P::CheckBox133, &P::CheckBox134, &P::CheckBox135, &P::CheckBox136}),  // 138
      CheckStrict("Fprv: ", &P::CheckBox128),                                                // 139
      Text("Ftc1: ", &P::Edit36),                                                            // 140
      Check("FCon1: ", &P::CheckBox41),                                                      // 141
      Check("Fena1: ", &P::CheckBox96),                                                      // 142
      Text("Ftc2: ", &P::Edit37),                                                            // 143
      Check("FCon2: ", &P::CheckBox42),                                                      // 144
      Check("Fena2: ", &P::CheckBox97),                                                      // 145
      Text("Ftc3: ", &P::Edit39),                                                            // 146
      Check("Fcon3: ", &P::CheckBox43),                                                      // 147
      Check("Fena3: ", &P::CheckBox98),                                                      // 148
      Text("Ftc4: ", &P::Edit38),                                                            // 149
      Check("FCon4: ", &P::CheckBox44),                                                      // 150
      Check("Fena4: ", &P::CheckBox99),                                                      // 151
      Text("Ftc5: ", &P::Edit40),                                                            // 152
      Check("FCon5: ", &P::CheckBox48),                                                      // 153
      Check("Fena5: ", &P::CheckBox100),                                                     // 154
      Text("Ftc6: ", &P::Edit65),                                                            // 155
      Check("FCon6: ", &P::CheckBox70),                                                      // 156
      Check("Fena6: ", &P::CheckBox110),                                                     // 157
      Text("Ftc22: ", &P::Edit41),                                                           // 158
      Check("FCon22: ", &P::CheckBox47),                                                     // 159
      Check("Fena22: ", &P::CheckBox101),                                                    // 160
      Text("Ftc21: ", &P::Edit42),                                                           // 161
      Check("FCon21: ", &P::CheckBox46),                                                     // 162
      Check("Fena21: ", &P::CheckBox108),                                                    // 163
      Text("Ftc23: ", &P::Edit43),                                                           // 164
      Check("FCon23: ", &P::CheckBox45),                                                     // 165
      Check("Fena23: ", &P::CheckBox107),                                                    // 166
      Text("Ftc41: ", &P::Edit44),                                                           // 167
      Check("FCon41: ", &P::CheckBox53),                                                     // 168
      Check("Fena41: ", &P::CheckBox104),                                                    // 169
      Text("Ftc42: ", &P::Edit46),                                                           // 170
      Check("FCon42: ", &P::CheckBox51),                                                     // 171
      Check("Fena42: ", &P::CheckBox106),                                                    // 172
      Text("Ftc43: ", &P::Edit47),                                                           // 173
      Check("FCon43: ", &P::CheckBox50),                                                     // 174
      Check("Fena43: ", &P::CheckBox105),                                                    // 175
      Text("Ftc44: ", &P::Edit45),                                                           // 176
      Check("FCon44: ", &P::CheckBox52),                                                     // 177
      Check("Fena44: ", &P::CheckBox103),                                                    // 178
      Text("Ftc45: ", &P::Edit72),                                                           // 179
      Check("FCon45: ", &P::CheckBox113),                                                    // 180
      Check("Fena45: ", &P::CheckBox114),                                                    // 181
      Text("Ftc46: ", &P::Edit64),                                                           // 182
      Check("FCon46: ", &P::CheckBox69),                                                     // 183
      Check("Fena46: ", &P::CheckBox109),                                                    // 184
      Text("Ftc47: ", &P::Edit74),                                                           // 185
      Check("FCon47: ", &P::CheckBox117),                                                    // 186
      Check("Fena47: ", &P::CheckBox118),                                                    // 187
      Text("Ftc48: ", &P::Edit48),                                                           // 188
      Check("FCon48: ", &P::CheckBox49),                                                     // 189
      Check("Fena48: ", &P::CheckBox102),                                                    // 190
      Text("Ftc49: ", &P::Edit73),                                                           // 191
      Check("FCon49: ", &P::CheckBox115),                                                    // 192
      Check("Fena49: ", &P::CheckBox116),                                                    // 193
      Text("Ftc40: ", &P::Edit75),                                                           // 194
      Check("FCon40: ", &P::CheckBox119),                                                    // 195
      Check("Fena40: ", &P::CheckBox120),                                                    // 196
      Text("Ftc10: ", &P::Edit71),                                                           // 197
      Check("FCon10: ", &P::CheckBox111),                                                    // 198
      Check("Fena10: ", &P::CheckBox112),                                                    // 199
      CheckStrict("Fen8: ", &P::CheckBox144),                                                // 200
      CheckStrict("Fclp: ", &P::CheckBox146),                                                // 201
      CheckStrict("Fdas: ", &P::CheckBox143),                                                // 202
      CheckStrict("Faec: ", &P::CheckBox142),                                                // 203
      Index("Fdbd: ", &P::ComboBox88),                                                       // 204
      Index("Ftpc: ", &P::ComboBox60),                                                       // 205
  };
  // Returns a reference to the one static table, so callers share it and no call copies the 205
  // entries.
  return records;
}

}  // namespace settings_file
