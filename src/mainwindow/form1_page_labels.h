// form1_page_labels.h - captions on the parameter pages that nothing but the text loader and
// the printed report touch: the labels, group titles and static texts in front of the
// parameter controls. Captions that the program also switches at run time live with the code
// that switches them (TForm1Display, TForm1Parameters).
#pragma once

#include "controls/group_box.h"
#include "ui/text_controls.h"

// Every member is built from a string equal to its own member name. Keep the two the same when
// adding or renaming a caption, as the other form classes also do.
class TForm1PageLabels {
 public:
  // Nothing is set here. Each caption keeps the starting text of its control type until the text
  // loader fills it.
  TForm1PageLabels() = default;
  // The destructor is virtual, so an object of this class can be destroyed through a pointer to a
  // base or derived type without skipping any member's destructor.
  virtual ~TForm1PageLabels() = default;
  // Copying is deleted, so each window owns exactly one set of these named controls and no second
  // object can carry the same names.
  TForm1PageLabels(const TForm1PageLabels&) = delete;
  TForm1PageLabels& operator=(const TForm1PageLabels&) = delete;

  // Labels in front of parameters, and the unit labels behind them.
  ui::Label Label3{"Label3"}, Label9{"Label9"}, Label10{"Label10"}, Label13{"Label13"},
      Label16{"Label16"}, Label18{"Label18"}, Label20{"Label20"}, Label21{"Label21"},
      Label22{"Label22"}, Label23{"Label23"}, Label25{"Label25"}, Label26{"Label26"},
      Label27{"Label27"}, Label28{"Label28"}, Label29{"Label29"}, Label30{"Label30"},
      Label31{"Label31"}, Label32{"Label32"}, Label33{"Label33"}, Label34{"Label34"},
      Label41{"Label41"}, Label42{"Label42"}, Label43{"Label43"}, Label44{"Label44"},
      Label45{"Label45"}, Label46{"Label46"}, Label47{"Label47"}, Label48{"Label48"},
      Label49{"Label49"}, Label50{"Label50"}, Label51{"Label51"}, Label52{"Label52"},
      Label53{"Label53"}, Label54{"Label54"}, Label55{"Label55"}, Label57{"Label57"},
      Label58{"Label58"}, Label59{"Label59"}, Label60{"Label60"}, Label61{"Label61"},
      Label62{"Label62"}, Label63{"Label63"}, Label64{"Label64"}, Label65{"Label65"},
      Label66{"Label66"}, Label67{"Label67"}, Label68{"Label68"}, Label69{"Label69"},
      Label70{"Label70"}, Label71{"Label71"}, Label72{"Label72"}, Label73{"Label73"},
      Label75{"Label75"}, Label76{"Label76"}, Label77{"Label77"}, Label79{"Label79"},
      Label91{"Label91"}, Label92{"Label92"}, Label93{"Label93"}, Label94{"Label94"},
      Label95{"Label95"}, Label96{"Label96"}, Label97{"Label97"}, Label98{"Label98"},
      Label99{"Label99"}, Label100{"Label100"}, Label101{"Label101"}, Label102{"Label102"},
      Label103{"Label103"}, Label104{"Label104"}, Label105{"Label105"}, Label106{"Label106"},
      Label107{"Label107"}, Label109{"Label109"}, Label110{"Label110"}, Label111{"Label111"},
      Label112{"Label112"}, Label114{"Label114"}, Label115{"Label115"}, Label118{"Label118"},
      Label119{"Label119"}, Label121{"Label121"}, Label122{"Label122"}, Label123{"Label123"},
      Label124{"Label124"}, Label125{"Label125"}, Label136{"Label136"}, Label137{"Label137"},
      Label150{"Label150"}, Label151{"Label151"}, Label152{"Label152"}, Label153{"Label153"},
      Label154{"Label154"}, Label155{"Label155"}, Label156{"Label156"}, Label157{"Label157"},
      Label160{"Label160"}, Label161{"Label161"}, Label164{"Label164"}, Label168{"Label168"},
      Label188{"Label188"}, Label189{"Label189"}, Label198{"Label198"}, Label202{"Label202"},
      Label203{"Label203"}, Label204{"Label204"}, Label209{"Label209"}, Label210{"Label210"},
      Label211{"Label211"}, Label212{"Label212"}, Label213{"Label213"}, Label222{"Label222"},
      Label245{"Label245"}, Label246{"Label246"}, Label247{"Label247"}, Label248{"Label248"};

  // Static texts of the telephone-number table of the newer generation.
  ui::Label StaticText1{"StaticText1"}, StaticText2{"StaticText2"}, StaticText3{"StaticText3"},
      StaticText4{"StaticText4"}, StaticText5{"StaticText5"}, StaticText6{"StaticText6"},
      StaticText7{"StaticText7"}, StaticText8{"StaticText8"}, StaticText9{"StaticText9"},
      StaticText10{"StaticText10"}, StaticText11{"StaticText11"}, StaticText12{"StaticText12"},
      StaticText13{"StaticText13"}, StaticText14{"StaticText14"}, StaticText15{"StaticText15"},
      StaticText16{"StaticText16"}, StaticText17{"StaticText17"}, StaticText18{"StaticText18"},
      StaticText19{"StaticText19"}, StaticText20{"StaticText20"}, StaticText21{"StaticText21"},
      StaticText22{"StaticText22"};

  // Group titles.
  ui::GroupBox GroupBox3{"GroupBox3"}, GroupBox4{"GroupBox4"}, GroupBox7{"GroupBox7"},
      GroupBox10{"GroupBox10"}, GroupBox11{"GroupBox11"}, GroupBox12{"GroupBox12"},
      GroupBox13{"GroupBox13"}, GroupBox14{"GroupBox14"};
  // These titles use controls::TLuxGroupBox, while the list above uses ui::GroupBox. Moving a
  // title from one list to the other changes its control type, not just its place.
  controls::TLuxGroupBox LuxGroupBox5{"LuxGroupBox5"}, LuxGroupBox6{"LuxGroupBox6"},
      LuxGroupBox7{"LuxGroupBox7"}, LuxGroupBox8{"LuxGroupBox8"}, LuxGroupBox16{"LuxGroupBox16"},
      LuxGroupBox17{"LuxGroupBox17"}, LuxGroupBox18{"LuxGroupBox18"},
      LuxGroupBox19{"LuxGroupBox19"}, LuxGroupBox22{"LuxGroupBox22"},
      LuxGroupBox39{"LuxGroupBox39"}, LuxGroupBox42{"LuxGroupBox42"},
      LuxGroupBox43{"LuxGroupBox43"}, LuxGroupBox45{"LuxGroupBox45"},
      LuxGroupBox46{"LuxGroupBox46"};
};

