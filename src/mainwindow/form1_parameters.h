// form1_parameters.h - the parameter controls of the main window and the display controls
// that the parameter codecs fill. They hold the master copy of every parameter: the image
// codecs, the settings file, the report and the remote subsystem read them.
//
// The controls keep the main window's names so that behaviour can be compared control by
// control. The overview panel's twins are here too, with the page controls they mirror.
#pragma once

#include <optional>
#include <string>

#include "controls/group_box.h"
#include "controls/label.h"
#include "mainwindow/form_labels.h"
#include "ui/buttons.h"
#include "ui/indicators.h"
#include "ui/lists.h"
#include "ui/text_controls.h"

class TForm1Parameters {
 public:
  TForm1Parameters();
  virtual ~TForm1Parameters() = default;
  TForm1Parameters(const TForm1Parameters&) = delete;
  TForm1Parameters& operator=(const TForm1Parameters&) = delete;

  // Puts every parameter control back to the communicator's factory setting (defined with
  // the factory defaults); the decoders call it when they reject an image.
  void SetDefaultParameters();
  // Shows the first character of the confirm codes in the five labels in front of them
  // (defined with the overview panel); the Alarm decoder calls it after a decode.
  void UpdateDtmfKeyLabels();

  // Radio groups: at most one button of each is checked.
  ui::RadioGroup DialModeGroup;  // dialling: tone or pulse
  ui::RadioGroup Pushbutton1Group;  // pushbutton 1 calls by shorting or opening
  ui::RadioGroup ProlongKeyGroup;  // key that prolongs a call
  ui::RadioGroup ServiceCallGroup;  // service call off / after the set time / also after the first connection
  ui::RadioGroup BlockingGroup;  // polarity of the blocking input
  ui::RadioGroup Pushbutton2Group;  // pushbutton 2 calls by shorting or opening
  ui::RadioGroup VoiceModuleGroup;  // messages the separate voice module plays
  ui::RadioGroup OverviewBlockingGroup;  // overview twins of the blocking polarity
  ui::RadioGroup OverviewPushbutton2Group;  // overview twins of pushbutton 2
  ui::RadioGroup OverviewPushbutton1Group;  // overview twins of pushbutton 1
  ui::RadioGroup OverviewServiceCallGroup;  // overview twins of the service call
  ui::RadioGroup ConfirmDelayGroup;  // delay after the call confirmation
  ui::RadioGroup InputCallGroup;  // call when the input changes
  ui::RadioGroup ExternalPowerGroup;  // call on external power
  ui::RadioGroup LineLostGroup;  // call on a disconnected line

  // Check boxes (page controls, their overview twins and the Enabled/Confirm boxes of the
  // telephone numbers).
  ui::CheckBox CheckBox1{"CheckBox1"};
  ui::CheckBox CheckBox2{"CheckBox2"};
  ui::CheckBox CheckBox3{"CheckBox3"};
  ui::CheckBox CheckBox4{"CheckBox4"};
  ui::CheckBox CheckBox5{"CheckBox5"};
  ui::CheckBox CheckBox6{"CheckBox6"};
  ui::CheckBox CheckBox7{"CheckBox7"};
  ui::CheckBox CheckBox8{"CheckBox8"};
  ui::CheckBox CheckBox9{"CheckBox9"};
  ui::CheckBox CheckBox10{"CheckBox10"};
  ui::CheckBox CheckBox11{"CheckBox11"};
  ui::CheckBox CheckBox12{"CheckBox12"};
  ui::CheckBox CheckBox13{"CheckBox13"};
  ui::CheckBox CheckBox14{"CheckBox14"};
  ui::CheckBox CheckBox15{"CheckBox15"};
  ui::CheckBox CheckBox16{"CheckBox16"};
  ui::CheckBox CheckBox17{"CheckBox17"};
  ui::CheckBox CheckBox18{"CheckBox18"};
  ui::CheckBox CheckBox19{"CheckBox19"};
  ui::CheckBox CheckBox20{"CheckBox20"};
  ui::CheckBox CheckBox21{"CheckBox21"};
  ui::CheckBox CheckBox22{"CheckBox22"};
  ui::CheckBox CheckBox23{"CheckBox23"};
  ui::CheckBox CheckBox24{"CheckBox24"};
  ui::CheckBox CheckBox25{"CheckBox25"};
  ui::CheckBox CheckBox26{"CheckBox26"};
  ui::CheckBox CheckBox27{"CheckBox27"};
  ui::CheckBox CheckBox28{"CheckBox28"};
  ui::CheckBox CheckBox29{"CheckBox29"};
  ui::CheckBox CheckBox30{"CheckBox30"};
  ui::CheckBox CheckBox31{"CheckBox31"};
  ui::CheckBox CheckBox32{"CheckBox32"};
  ui::CheckBox CheckBox33{"CheckBox33"};
  ui::CheckBox CheckBox34{"CheckBox34"};
  ui::CheckBox CheckBox35{"CheckBox35"};
  ui::CheckBox CheckBox36{"CheckBox36"};
  ui::CheckBox CheckBox37{"CheckBox37"};
  ui::CheckBox CheckBox38{"CheckBox38"};
  ui::CheckBox CheckBox39{"CheckBox39"};
  ui::CheckBox CheckBox40{"CheckBox40"};
  ui::CheckBox CheckBox41{"CheckBox41"};
  ui::CheckBox CheckBox42{"CheckBox42"};
  ui::CheckBox CheckBox43{"CheckBox43"};
  ui::CheckBox CheckBox44{"CheckBox44"};
  ui::CheckBox CheckBox45{"CheckBox45"};
  ui::CheckBox CheckBox46{"CheckBox46"};
  ui::CheckBox CheckBox47{"CheckBox47"};
  ui::CheckBox CheckBox48{"CheckBox48"};
  ui::CheckBox CheckBox49{"CheckBox49"};
  ui::CheckBox CheckBox50{"CheckBox50"};
  ui::CheckBox CheckBox51{"CheckBox51"};
  ui::CheckBox CheckBox52{"CheckBox52"};
  ui::CheckBox CheckBox53{"CheckBox53"};
  ui::CheckBox CheckBox54{"CheckBox54"};
  ui::CheckBox CheckBox55{"CheckBox55"};
  ui::CheckBox CheckBox56{"CheckBox56"};
  ui::CheckBox CheckBox57{"CheckBox57"};
  ui::CheckBox CheckBox58{"CheckBox58"};
  ui::CheckBox CheckBox59{"CheckBox59"};
  ui::CheckBox CheckBox60{"CheckBox60"};
  ui::CheckBox CheckBox61{"CheckBox61"};
  ui::CheckBox CheckBox62{"CheckBox62"};
  ui::CheckBox CheckBox63{"CheckBox63"};
  ui::CheckBox CheckBox64{"CheckBox64"};
  ui::CheckBox CheckBox65{"CheckBox65"};
  ui::CheckBox CheckBox66{"CheckBox66"};
  ui::CheckBox CheckBox67{"CheckBox67"};
  ui::CheckBox CheckBox68{"CheckBox68"};
  ui::CheckBox CheckBox69{"CheckBox69"};
  ui::CheckBox CheckBox70{"CheckBox70"};
  ui::CheckBox CheckBox71{"CheckBox71"};
  ui::CheckBox CheckBox72{"CheckBox72"};
  ui::CheckBox CheckBox73{"CheckBox73"};
  ui::CheckBox CheckBox74{"CheckBox74"};
  ui::CheckBox CheckBox75{"CheckBox75"};
  ui::CheckBox CheckBox76{"CheckBox76"};
  ui::CheckBox CheckBox77{"CheckBox77"};
  ui::CheckBox CheckBox78{"CheckBox78"};
  ui::CheckBox CheckBox79{"CheckBox79"};
  ui::CheckBox CheckBox80{"CheckBox80"};
  ui::CheckBox CheckBox81{"CheckBox81"};
  ui::CheckBox CheckBox82{"CheckBox82"};
  ui::CheckBox CheckBox83{"CheckBox83"};
  ui::CheckBox CheckBox84{"CheckBox84"};
  ui::CheckBox CheckBox85{"CheckBox85"};
  ui::CheckBox CheckBox86{"CheckBox86"};
  ui::CheckBox CheckBox87{"CheckBox87"};
  ui::CheckBox CheckBox88{"CheckBox88"};
  ui::CheckBox CheckBox89{"CheckBox89"};
  ui::CheckBox CheckBox90{"CheckBox90"};
  ui::CheckBox CheckBox91{"CheckBox91"};
  ui::CheckBox CheckBox92{"CheckBox92"};
  ui::CheckBox CheckBox93{"CheckBox93"};
  ui::CheckBox CheckBox94{"CheckBox94"};
  ui::CheckBox CheckBox95{"CheckBox95"};
  ui::CheckBox CheckBox96{"CheckBox96"};
  ui::CheckBox CheckBox97{"CheckBox97"};
  ui::CheckBox CheckBox98{"CheckBox98"};
  ui::CheckBox CheckBox99{"CheckBox99"};
  ui::CheckBox CheckBox100{"CheckBox100"};
  ui::CheckBox CheckBox101{"CheckBox101"};
  ui::CheckBox CheckBox102{"CheckBox102"};
  ui::CheckBox CheckBox103{"CheckBox103"};
  ui::CheckBox CheckBox104{"CheckBox104"};
  ui::CheckBox CheckBox105{"CheckBox105"};
  ui::CheckBox CheckBox106{"CheckBox106"};
  ui::CheckBox CheckBox107{"CheckBox107"};
  ui::CheckBox CheckBox108{"CheckBox108"};
  ui::CheckBox CheckBox109{"CheckBox109"};
  ui::CheckBox CheckBox110{"CheckBox110"};
  ui::CheckBox CheckBox111{"CheckBox111"};
  ui::CheckBox CheckBox112{"CheckBox112"};
  ui::CheckBox CheckBox113{"CheckBox113"};
  ui::CheckBox CheckBox114{"CheckBox114"};
  ui::CheckBox CheckBox115{"CheckBox115"};
  ui::CheckBox CheckBox116{"CheckBox116"};
  ui::CheckBox CheckBox117{"CheckBox117"};
  ui::CheckBox CheckBox118{"CheckBox118"};
  ui::CheckBox CheckBox119{"CheckBox119"};
  ui::CheckBox CheckBox120{"CheckBox120"};
  ui::CheckBox CheckBox121{"CheckBox121"};
  ui::CheckBox CheckBox122{"CheckBox122"};
  ui::CheckBox CheckBox123{"CheckBox123"};
  ui::CheckBox CheckBox124{"CheckBox124"};
  ui::CheckBox CheckBox125{"CheckBox125"};
  ui::CheckBox CheckBox126{"CheckBox126"};
  ui::CheckBox CheckBox127{"CheckBox127"};
  ui::CheckBox CheckBox128{"CheckBox128"};
  ui::CheckBox CheckBox129{"CheckBox129"};
  ui::CheckBox CheckBox130{"CheckBox130"};
  ui::CheckBox CheckBox131{"CheckBox131"};
  ui::CheckBox CheckBox132{"CheckBox132"};
  ui::CheckBox CheckBox133{"CheckBox133"};
  ui::CheckBox CheckBox134{"CheckBox134"};
  ui::CheckBox CheckBox135{"CheckBox135"};
  ui::CheckBox CheckBox136{"CheckBox136"};
  ui::CheckBox CheckBox137{"CheckBox137"};
  ui::CheckBox CheckBox138{"CheckBox138"};
  ui::CheckBox CheckBox139{"CheckBox139"};
  ui::CheckBox CheckBox140{"CheckBox140"};
  ui::CheckBox CheckBox141{"CheckBox141"};
  ui::CheckBox CheckBox142{"CheckBox142"};
  ui::CheckBox CheckBox143{"CheckBox143"};
  ui::CheckBox CheckBox144{"CheckBox144"};
  ui::CheckBox CheckBox145{"CheckBox145"};
  ui::CheckBox CheckBox146{"CheckBox146"};

  // Radio buttons, each in its group.
  ui::RadioButton RadioButton1{"RadioButton1", &DialModeGroup};
  ui::RadioButton RadioButton2{"RadioButton2", &DialModeGroup};
  ui::RadioButton RadioButton3{"RadioButton3", &Pushbutton1Group};
  ui::RadioButton RadioButton4{"RadioButton4", &Pushbutton1Group};
  ui::RadioButton RadioButton5{"RadioButton5", &ProlongKeyGroup};
  ui::RadioButton RadioButton6{"RadioButton6", &ProlongKeyGroup};
  ui::RadioButton RadioButton7{"RadioButton7", &ServiceCallGroup};
  ui::RadioButton RadioButton8{"RadioButton8", &BlockingGroup};
  ui::RadioButton RadioButton9{"RadioButton9", &BlockingGroup};
  ui::RadioButton RadioButton10{"RadioButton10", &ServiceCallGroup};
  ui::RadioButton RadioButton11{"RadioButton11", &ServiceCallGroup};
  ui::RadioButton RadioButton12{"RadioButton12", &Pushbutton2Group};
  ui::RadioButton RadioButton13{"RadioButton13", &Pushbutton2Group};
  ui::RadioButton RadioButton14{"RadioButton14", &VoiceModuleGroup};
  ui::RadioButton RadioButton15{"RadioButton15", &VoiceModuleGroup};
  ui::RadioButton RadioButton16{"RadioButton16", &VoiceModuleGroup};
  ui::RadioButton RadioButton17{"RadioButton17", &VoiceModuleGroup};
  ui::RadioButton RadioButton18{"RadioButton18", &VoiceModuleGroup};
  ui::RadioButton RadioButton19{"RadioButton19", &VoiceModuleGroup};
  ui::RadioButton RadioButton20{"RadioButton20", &VoiceModuleGroup};
  ui::RadioButton RadioButton21{"RadioButton21", &VoiceModuleGroup};
  ui::RadioButton RadioButton22{"RadioButton22", &BlockingGroup};
  ui::RadioButton RadioButton23{"RadioButton23", &OverviewBlockingGroup};
  ui::RadioButton RadioButton24{"RadioButton24", &OverviewBlockingGroup};
  ui::RadioButton RadioButton25{"RadioButton25", &OverviewBlockingGroup};
  ui::RadioButton RadioButton26{"RadioButton26", &OverviewPushbutton2Group};
  ui::RadioButton RadioButton27{"RadioButton27", &OverviewPushbutton2Group};
  ui::RadioButton RadioButton28{"RadioButton28", &OverviewPushbutton1Group};
  ui::RadioButton RadioButton29{"RadioButton29", &OverviewPushbutton1Group};
  ui::RadioButton RadioButton30{"RadioButton30", &OverviewServiceCallGroup};
  ui::RadioButton RadioButton31{"RadioButton31", &OverviewServiceCallGroup};
  ui::RadioButton RadioButton32{"RadioButton32", &OverviewServiceCallGroup};
  ui::RadioButton RadioButton33{"RadioButton33", &ConfirmDelayGroup};
  ui::RadioButton RadioButton34{"RadioButton34", &ConfirmDelayGroup};
  ui::RadioButton RadioButton35{"RadioButton35", &ConfirmDelayGroup};
  ui::RadioButton RadioButton36{"RadioButton36", &BlockingGroup};
  ui::RadioButton RadioButton37{"RadioButton37", &BlockingGroup};
  ui::RadioButton RadioButton38{"RadioButton38", &OverviewBlockingGroup};
  ui::RadioButton RadioButton39{"RadioButton39", &OverviewBlockingGroup};
  ui::RadioButton RadioButton40{"RadioButton40", &InputCallGroup};
  ui::RadioButton RadioButton41{"RadioButton41", &InputCallGroup};
  ui::RadioButton RadioButton42{"RadioButton42", &InputCallGroup};
  ui::RadioButton RadioButton43{"RadioButton43", &InputCallGroup};
  ui::RadioButton RadioButton44{"RadioButton44", &ExternalPowerGroup};
  ui::RadioButton RadioButton45{"RadioButton45", &ExternalPowerGroup};
  ui::RadioButton RadioButton46{"RadioButton46", &ExternalPowerGroup};
  ui::RadioButton RadioButton47{"RadioButton47", &ExternalPowerGroup};
  ui::RadioButton RadioButton48{"RadioButton48", &LineLostGroup};
  ui::RadioButton RadioButton49{"RadioButton49", &LineLostGroup};

  // Selection lists; their items are filled by the constructor.
  ui::ComboBox ComboBox1{"ComboBox1"};
  ui::ComboBox ComboBox2{"ComboBox2"};
  ui::ComboBox ComboBox3{"ComboBox3"};
  ui::ComboBox ComboBox4{"ComboBox4"};
  ui::ComboBox ComboBox5{"ComboBox5"};
  ui::ComboBox ComboBox6{"ComboBox6"};
  ui::ComboBox ComboBox7{"ComboBox7"};
  ui::ComboBox ComboBox8{"ComboBox8"};
  ui::ComboBox ComboBox9{"ComboBox9"};
  ui::ComboBox ComboBox10{"ComboBox10"};
  ui::ComboBox ComboBox11{"ComboBox11"};
  ui::ComboBox ComboBox12{"ComboBox12"};
  ui::ComboBox ComboBox13{"ComboBox13"};
  ui::ComboBox ComboBox14{"ComboBox14"};
  ui::ComboBox ComboBox15{"ComboBox15"};
  ui::ComboBox ComboBox16{"ComboBox16"};
  ui::ComboBox ComboBox17{"ComboBox17"};
  ui::ComboBox ComboBox18{"ComboBox18"};
  ui::ComboBox ComboBox19{"ComboBox19"};
  ui::ComboBox ComboBox20{"ComboBox20"};
  ui::ComboBox ComboBox21{"ComboBox21"};
  ui::ComboBox ComboBox22{"ComboBox22"};
  ui::ComboBox ComboBox23{"ComboBox23"};
  ui::ComboBox ComboBox24{"ComboBox24"};
  ui::ComboBox ComboBox25{"ComboBox25"};
  ui::ComboBox ComboBox26{"ComboBox26"};
  ui::ComboBox ComboBox27{"ComboBox27"};
  ui::ComboBox ComboBox28{"ComboBox28"};
  ui::ComboBox ComboBox29{"ComboBox29"};
  ui::ComboBox ComboBox30{"ComboBox30"};
  ui::ComboBox ComboBox31{"ComboBox31"};
  ui::ComboBox ComboBox32{"ComboBox32"};
  ui::ComboBox ComboBox33{"ComboBox33"};
  ui::ComboBox ComboBox34{"ComboBox34"};
  ui::ComboBox ComboBox35{"ComboBox35"};
  ui::ComboBox ComboBox36{"ComboBox36"};
  ui::ComboBox ComboBox37{"ComboBox37"};
  ui::ComboBox ComboBox38{"ComboBox38"};
  ui::ComboBox ComboBox39{"ComboBox39"};
  ui::ComboBox ComboBox40{"ComboBox40"};
  ui::ComboBox ComboBox41{"ComboBox41"};
  ui::ComboBox ComboBox42{"ComboBox42"};
  ui::ComboBox ComboBox43{"ComboBox43"};
  ui::ComboBox ComboBox44{"ComboBox44"};
  ui::ComboBox ComboBox45{"ComboBox45"};
  ui::ComboBox ComboBox46{"ComboBox46"};
  ui::ComboBox ComboBox47{"ComboBox47"};
  ui::ComboBox ComboBox48{"ComboBox48"};
  ui::ComboBox ComboBox49{"ComboBox49"};
  ui::ComboBox ComboBox50{"ComboBox50"};
  ui::ComboBox ComboBox51{"ComboBox51"};
  ui::ComboBox ComboBox52{"ComboBox52"};
  ui::ComboBox ComboBox53{"ComboBox53"};
  ui::ComboBox ComboBox54{"ComboBox54"};
  ui::ComboBox ComboBox55{"ComboBox55"};
  ui::ComboBox ComboBox56{"ComboBox56"};
  ui::ComboBox ComboBox57{"ComboBox57"};
  ui::ComboBox ComboBox58{"ComboBox58"};
  ui::ComboBox ComboBox59{"ComboBox59"};
  ui::ComboBox ComboBox60{"ComboBox60"};
  ui::ComboBox ComboBox61{"ComboBox61"};
  ui::ComboBox ComboBox62{"ComboBox62"};
  ui::ComboBox ComboBox63{"ComboBox63"};
  ui::ComboBox ComboBox64{"ComboBox64"};
  ui::ComboBox ComboBox65{"ComboBox65"};
  ui::ComboBox ComboBox66{"ComboBox66"};
  ui::ComboBox ComboBox67{"ComboBox67"};
  ui::ComboBox ComboBox68{"ComboBox68"};
  ui::ComboBox ComboBox69{"ComboBox69"};
  ui::ComboBox ComboBox70{"ComboBox70"};
  ui::ComboBox ComboBox71{"ComboBox71"};
  ui::ComboBox ComboBox72{"ComboBox72"};
  ui::ComboBox ComboBox73{"ComboBox73"};
  ui::ComboBox ComboBox74{"ComboBox74"};
  ui::ComboBox ComboBox75{"ComboBox75"};
  ui::ComboBox ComboBox76{"ComboBox76"};
  ui::ComboBox ComboBox77{"ComboBox77"};
  ui::ComboBox ComboBox78{"ComboBox78"};
  ui::ComboBox ComboBox79{"ComboBox79"};
  ui::ComboBox ComboBox80{"ComboBox80"};
  ui::ComboBox ComboBox81{"ComboBox81"};
  ui::ComboBox ComboBox82{"ComboBox82"};
  ui::ComboBox ComboBox83{"ComboBox83"};
  ui::ComboBox ComboBox84{"ComboBox84"};
  ui::ComboBox ComboBox85{"ComboBox85"};
  ui::ComboBox ComboBox86{"ComboBox86"};
  ui::ComboBox ComboBox87{"ComboBox87"};
  ui::ComboBox ComboBox88{"ComboBox88"};

  // Edits: codes, telephone numbers, voltages and numbers.
  ui::Edit Edit1{"Edit1"};
  ui::Edit Edit2{"Edit2"};
  ui::Edit Edit3{"Edit3"};
  ui::Edit Edit4{"Edit4"};
  ui::Edit Edit5{"Edit5"};
  ui::Edit Edit6{"Edit6"};
  ui::Edit Edit7{"Edit7"};
  ui::Edit Edit8{"Edit8"};
  ui::Edit Edit9{"Edit9"};
  ui::Edit Edit10{"Edit10"};
  ui::Edit Edit11{"Edit11"};
  ui::Edit Edit12{"Edit12"};
  ui::Edit Edit13{"Edit13"};
  ui::Edit Edit14{"Edit14"};
  ui::Edit Edit15{"Edit15"};
  ui::Edit Edit16{"Edit16"};
  ui::Edit Edit17{"Edit17"};
  ui::Edit Edit18{"Edit18"};
  ui::Edit Edit19{"Edit19"};
  ui::Edit Edit20{"Edit20"};
  ui::Edit Edit21{"Edit21"};
  ui::Edit Edit22{"Edit22"};
  ui::Edit Edit23{"Edit23"};
  ui::Edit Edit24{"Edit24"};
  ui::Edit Edit25{"Edit25"};
  ui::Edit Edit26{"Edit26"};
  ui::Edit Edit27{"Edit27"};
  ui::Edit Edit28{"Edit28"};
  ui::Edit Edit29{"Edit29"};
  ui::Edit Edit30{"Edit30"};
  ui::Edit Edit31{"Edit31"};
  ui::Edit Edit32{"Edit32"};
  ui::Edit Edit33{"Edit33"};
  ui::Edit Edit34{"Edit34"};
  ui::Edit Edit35{"Edit35"};
  ui::Edit Edit36{"Edit36"};
  ui::Edit Edit37{"Edit37"};
  ui::Edit Edit38{"Edit38"};
  ui::Edit Edit39{"Edit39"};
  ui::Edit Edit40{"Edit40"};
  ui::Edit Edit41{"Edit41"};
  ui::Edit Edit42{"Edit42"};
  ui::Edit Edit43{"Edit43"};
  ui::Edit Edit44{"Edit44"};
  ui::Edit Edit45{"Edit45"};
  ui::Edit Edit46{"Edit46"};
  ui::Edit Edit47{"Edit47"};
  ui::Edit Edit48{"Edit48"};
  ui::Edit Edit49{"Edit49"};
  ui::Edit Edit50{"Edit50"};
  ui::Edit Edit51{"Edit51"};
  ui::Edit Edit52{"Edit52"};
  ui::Edit Edit53{"Edit53"};
  ui::Edit Edit54{"Edit54"};
  ui::Edit Edit55{"Edit55"};
  ui::Edit Edit56{"Edit56"};
  ui::Edit Edit57{"Edit57"};
  ui::Edit Edit58{"Edit58"};
  ui::Edit Edit59{"Edit59"};
  ui::Edit Edit60{"Edit60"};
  ui::Edit Edit61{"Edit61"};
  ui::Edit Edit62{"Edit62"};
  ui::Edit Edit63{"Edit63"};
  ui::Edit Edit64{"Edit64"};
  ui::Edit Edit65{"Edit65"};
  ui::Edit Edit66{"Edit66"};
  ui::Edit Edit67{"Edit67"};
  ui::Edit Edit68{"Edit68"};
  ui::Edit Edit69{"Edit69"};
  ui::Edit Edit70{"Edit70"};
  ui::Edit Edit71{"Edit71"};
  ui::Edit Edit72{"Edit72"};
  ui::Edit Edit73{"Edit73"};
  ui::Edit Edit74{"Edit74"};
  ui::Edit Edit75{"Edit75"};
  ui::Edit Edit76{"Edit76"};
  ui::Edit Edit77{"Edit77"};
  ui::Edit Edit78{"Edit78"};
  ui::Edit Edit79{"Edit79"};
  ui::Edit Edit80{"Edit80"};
  ui::Edit Edit81{"Edit81"};
  ui::Edit Edit82{"Edit82"};
  ui::Edit Edit83{"Edit83"};
  ui::Edit Edit84{"Edit84"};
  ui::Edit Edit85{"Edit85"};
  ui::Edit Edit86{"Edit86"};

  // Display controls.
  ColouredLabel Label5{"Label5"};  // serial number of the device (cream in service mode)
  ui::Label Label7{"Label7"};      // service time in hours
  SizedLabel Label12{"Label12"};   // first confirm character, in front of Edit3
  SizedLabel Label15{"Label15"};   // ... in front of Edit4
  SizedLabel Label17{"Label17"};   // ... in front of Edit5
  SizedLabel Label19{"Label19"};   // ... in front of Edit6
  SizedLabel Label116{"Label116"}; // ... in front of Edit22
  ui::Label Label38{"Label38"};    // last called number 1
  ui::Label Label39{"Label39"};    // last called number 2
  ui::Label Label108{"Label108"};  // device kind: "Alarm", "Option", "Switch", "Dozozu" or empty
  ui::Label Label158{"Label158"};  // input code labels (the input number is their third character)
  ui::Label Label159{"Label159"};
  ui::Label Label162{"Label162"};
  ui::Label Label163{"Label163"};
  ui::Label Label165{"Label165"};  // "Parallel mode:" (service view)
  ui::Label Label197{"Label197"};  // parallel mode: basic or extended
  ui::Label Label200{"Label200"};  // "Option firmware version:"
  ui::Label Label201{"Label201"};  // option firmware version
  ui::Label Label206{"Label206"};  // output code labels (the output number is their third character)
  ui::Label Label207{"Label207"};
  ui::Label Label208{"Label208"};
  controls::TLuxLabel LuxLabel1{"LuxLabel1"};  // state lamp "S" (KeptStatusBit0)
  controls::TLuxLabel LuxLabel4{"LuxLabel4"};  // state lamp "A" (KeptStatusBit1)

  // Overview group boxes and the service view's device box.
  controls::TLuxGroupBox LuxGroupBox26{"LuxGroupBox26"};  // "Paralel mode"
  controls::TLuxGroupBox LuxGroupBox27{"LuxGroupBox27"};  // "System settings"
  controls::TLuxGroupBox LuxGroupBox28{"LuxGroupBox28"};  // "Automatic test"
  controls::TLuxGroupBox LuxGroupBox29{"LuxGroupBox29"};  // "Operation time"
  controls::TLuxGroupBox LuxGroupBox30{"LuxGroupBox30"};  // "Polarity of blocking"
  controls::TLuxGroupBox LuxGroupBox31{"LuxGroupBox31"};  // "Polarity of Pushbutton 2"
  controls::TLuxGroupBox LuxGroupBox32{"LuxGroupBox32"};  // "Polarity of Pushbutton 1"
  controls::TLuxGroupBox LuxGroupBox33{"LuxGroupBox33"};  // "Audio level settings"
  controls::TLuxGroupBox LuxGroupBox34{"LuxGroupBox34"};  // "Service call"
  controls::TLuxGroupBox LuxGroupBox35{"LuxGroupBox35"};  // "Emergency call"
  controls::TLuxGroupBox LuxGroupBox36{"LuxGroupBox36"};  // "Technical call"
  controls::TLuxGroupBox LuxGroupBox37{"LuxGroupBox37"};  // "Call from counter INP3"
  controls::TLuxGroupBox LuxGroupBox38{"LuxGroupBox38"};  // "Service call setting"
  controls::TLuxGroupBox LuxGroupBox41{"LuxGroupBox41"};  // "Device Info" (service view)
  ui::GroupBox GroupBox15{"GroupBox15"};        // "Telephone numbers" (newer generation)

  ui::Button Button4{"Button4"};  // voice reports: select all
  ui::Button Button5{"Button5"};  // voice reports: deselect all

  // Status bar: 0 link state, 1 firmware, 2 settings file, 3 reset counter, 4 local/remote.
  // Panels: link state, firmware, settings file, resets, remote or local, last result.
  ui::StatusBar StatusBar1{"StatusBar1", 6};
  // The last result is a parameter write's (see command_result.h).
  bool ResultAboutParameters = false;
  ui::ProgressBar pbPB{"pbPB"};

  // Bits 0 and 1 of image item 253, kept from the last read for the next write (0 or 1).
  int KeptStatusBit0 = 0;
  int KeptStatusBit1 = 0;
  // The service password as the last read showed it. A device can hold one the page would
  // not let the technician type (a dash code, fewer digits); the write takes it back as it is.
  std::optional<std::string> PasswordAsRead;
};
