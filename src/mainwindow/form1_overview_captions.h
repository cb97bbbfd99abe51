// form1_overview_captions.h - captions and frames of the main window that only the text loader
// sets: the overview's captions and units, the page group titles without a run-time role, the
// telephone-number captions of the newer overview, the external-power captions, and the
// containers of the device state (the serial-number panel and the device-kind box).
#pragma once

#include "controls/colors.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/panels.h"
#include "ui/text_controls.h"

class TForm1OverviewCaptions {
 public:
  TForm1OverviewCaptions() {
    // The serial-number panel is framed by a thin line in the active-border colour.
    LuxSimplePanel1.Bevel().SetBorderColor(controls::clActiveBorder);
    LuxSimplePanel1.Bevel().SetBorderWidth(1);
  }
  virtual ~TForm1OverviewCaptions() = default;
  TForm1OverviewCaptions(const TForm1OverviewCaptions&) = delete;
  TForm1OverviewCaptions& operator=(const TForm1OverviewCaptions&) = delete;

  // Overview captions in front of the twins, and their units.
  ui::Label Label127{"Label127"}, Label128{"Label128"}, Label129{"Label129"},
      Label130{"Label130"}, Label131{"Label131"}, Label132{"Label132"}, Label133{"Label133"},
      Label148{"Label148"};
  ui::Label Label134{"Label134"}, Label135{"Label135"}, Label138{"Label138"},
      Label149{"Label149"};

  // Overview telephone numbers of the older devices.
  ui::Label Label139{"Label139"}, Label140{"Label140"}, Label141{"Label141"},
      Label142{"Label142"}, Label143{"Label143"}, Label144{"Label144"}, Label145{"Label145"},
      Label146{"Label146"}, Label147{"Label147"};

  // Overview telephone numbers of the newer devices, and their column heads.
  ui::Label Label171{"Label171"}, Label172{"Label172"}, Label173{"Label173"},
      Label174{"Label174"}, Label175{"Label175"}, Label176{"Label176"}, Label177{"Label177"},
      Label178{"Label178"}, Label179{"Label179"}, Label180{"Label180"}, Label181{"Label181"},
      Label182{"Label182"}, Label183{"Label183"}, Label184{"Label184"}, Label185{"Label185"},
      Label190{"Label190"}, Label191{"Label191"}, Label192{"Label192"}, Label193{"Label193"},
      Label194{"Label194"}, Label195{"Label195"}, Label196{"Label196"};

  // External power on the overview: captions and the two "V" units.
  ui::Label Label217{"Label217"}, Label219{"Label219"};
  controls::TLuxLabel LuxLabel2{"LuxLabel2"}, LuxLabel3{"LuxLabel3"};

  // Units on the pages.
  ui::Label Label56{"Label56"}, Label113{"Label113"};

  // Page group titles.
  ui::GroupBox GroupBox5{"GroupBox5"}, GroupBox6{"GroupBox6"}, GroupBox8{"GroupBox8"},
      GroupBox9{"GroupBox9"}, GroupBox23{"GroupBox23"}, GroupBox24{"GroupBox24"},
      GroupBox25{"GroupBox25"}, GroupBox26{"GroupBox26"}, GroupBox29{"GroupBox29"},
      GroupBox30{"GroupBox30"};
  controls::TLuxGroupBox LuxGroupBox1{"LuxGroupBox1"}, LuxGroupBox2{"LuxGroupBox2"},
      LuxGroupBox3{"LuxGroupBox3"}, LuxGroupBox9{"LuxGroupBox9"},
      LuxGroupBox10{"LuxGroupBox10"}, LuxGroupBox14{"LuxGroupBox14"},
      LuxGroupBox15{"LuxGroupBox15"}, LuxGroupBox20{"LuxGroupBox20"},
      LuxGroupBox23{"LuxGroupBox23"};

  // Unit of the service-call time on the serial-number panel.
  ui::Label Label8{"Label8"};

  // Device state: the serial-number panel and the device-kind box (hidden while a remote
  // connection stands in for the cable).
  controls::TLuxSimplePanel LuxSimplePanel1{"LuxSimplePanel1"};
  controls::TLuxGroupBox LuxGroupBox21{"LuxGroupBox21"};
};
