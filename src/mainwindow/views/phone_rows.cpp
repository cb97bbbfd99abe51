/*
 * Lists one PhoneRow per call type, holding the controls for a telephone number on its page and
 * their twins on the overview panel, so the two sets can be walked together as one list. There are
 * 20 rows: the registration number, six emergency numbers, three service call rows and ten event
 * calls numbered 240 to 249. Each entry gives the design caption, the page's caption, number edit
 * and the confirm and enabled check boxes, then the overview's edit, two check boxes and caption.
 */
#include "mainwindow/views/phone_rows.h"

#include "mainwindow/form1.h"

namespace mainwindow::views {

// Each call builds a new vector of pointers into f, so the entries are valid only while f lives.
// Brace initialization fills PhoneRow's fields by position, so each entry must follow its field
// order. The control numbers do not follow the rows (number 3 is Edit39, number 4 is Edit38), so
// each row has to be checked against the form.
std::vector<PhoneRow> PhoneRows(TForm1& f) {
  return {
      {"10 Emergency call registration:", &f.StaticText16, &f.Edit71, &f.CheckBox111,
       &f.CheckBox112, &f.Edit70, &f.CheckBox75, &f.CheckBox76, &f.Label194},
      {"11 Emergency call number 1:", &f.StaticText1, &f.Edit36, &f.CheckBox41, &f.CheckBox96,
       &f.Edit49, &f.CheckBox54, &f.CheckBox77, &f.Label171},
      {"12 Emergency call number 2:", &f.StaticText2, &f.Edit37, &f.CheckBox42, &f.CheckBox97,
       &f.Edit50, &f.CheckBox55, &f.CheckBox78, &f.Label172},
      {"13 Emergency call number 3:", &f.StaticText3, &f.Edit39, &f.CheckBox43, &f.CheckBox98,
       &f.Edit51, &f.CheckBox56, &f.CheckBox79, &f.Label173},
      {"14 Emergency call number 4:", &f.StaticText4, &f.Edit38, &f.CheckBox44, &f.CheckBox99,
       &f.Edit52, &f.CheckBox57, &f.CheckBox80, &f.Label174},
      {"15 Emergency call number 5:", &f.StaticText5, &f.Edit40, &f.CheckBox48, &f.CheckBox100,
       &f.Edit53, &f.CheckBox58, &f.CheckBox81, &f.Label175},
      {"16 Emergency call number 6:", &f.StaticText15, &f.Edit65, &f.CheckBox70, &f.CheckBox110,
       &f.Edit63, &f.CheckBox68, &f.CheckBox82, &f.Label185},
      {"21 First connect service call:", &f.StaticText7, &f.Edit42, &f.CheckBox46, &f.CheckBox108,
       &f.Edit55, &f.CheckBox60, &f.CheckBox83, &f.Label177},
      {"22 Service call number:", &f.StaticText6, &f.Edit41, &f.CheckBox47, &f.CheckBox101,
       &f.Edit54, &f.CheckBox59, &f.CheckBox84, &f.Label176},
      {"23 Service call failed:", &f.StaticText8, &f.Edit43, &f.CheckBox45, &f.CheckBox107,
       &f.Edit56, &f.CheckBox61, &f.CheckBox85, &f.Label178},
      {"241 End of alarm call:", &f.StaticText13, &f.Edit44, &f.CheckBox53, &f.CheckBox104,
       &f.Edit61, &f.CheckBox66, &f.CheckBox86, &f.Label183},
      {"242 Acoustic test failed:", &f.StaticText11, &f.Edit46, &f.CheckBox51, &f.CheckBox106,
       &f.Edit59, &f.CheckBox64, &f.CheckBox87, &f.Label181},
      {"243 Button stucked fail:", &f.StaticText10, &f.Edit47, &f.CheckBox50, &f.CheckBox105,
       &f.Edit58, &f.CheckBox63, &f.CheckBox88, &f.Label180},
      {"244 Engineer arrived call:", &f.StaticText12, &f.Edit45, &f.CheckBox52, &f.CheckBox103,
       &f.Edit60, &f.CheckBox65, &f.CheckBox89, &f.Label182},
      {"245 Engineer left call:", &f.StaticText19, &f.Edit72, &f.CheckBox113, &f.CheckBox114,
       &f.Edit66, &f.CheckBox71, &f.CheckBox90, &f.Label190},
      {"246 Power failed call:", &f.StaticText14, &f.Edit64, &f.CheckBox69, &f.CheckBox109,
       &f.Edit62, &f.CheckBox67, &f.CheckBox91, &f.Label184},
      {"247 Power low call:", &f.StaticText21, &f.Edit74, &f.CheckBox117, &f.CheckBox118, &f.Edit67,
       &f.CheckBox72, &f.CheckBox92, &f.Label191},
      {"248 Input changed call:", &f.StaticText9, &f.Edit48, &f.CheckBox49, &f.CheckBox102,
       &f.Edit57, &f.CheckBox62, &f.CheckBox93, &f.Label179},
      {"249 Counter reached limit call:", &f.StaticText20, &f.Edit73, &f.CheckBox115,
       &f.CheckBox116, &f.Edit68, &f.CheckBox73, &f.CheckBox94, &f.Label192},
      {"240 Digipot failed call:", &f.StaticText22, &f.Edit75, &f.CheckBox119, &f.CheckBox120,
       &f.Edit69, &f.CheckBox74, &f.CheckBox95, &f.Label193},
  };
}

}  // namespace mainwindow::views
