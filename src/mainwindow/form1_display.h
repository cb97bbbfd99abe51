// form1_display.h - the main window's timers and the display controls that the status poll
// and the generation-dependent view show, hide, enable and re-caption. The parameter controls
// themselves are in TForm1Parameters.
#pragma once

#include "controls/group_box.h"
#include "controls/label.h"
#include "mainwindow/form_labels.h"
#include "platform/timer.h"
#include "ui/containers.h"
#include "ui/text_controls.h"

// A group box whose controls show their hints only when asked to.
class HintedGroupBox : public ui::GroupBox {
 public:
  using ui::GroupBox::GroupBox;
  bool ShowHint = false;
};

class TForm1Display {
 public:
  TForm1Display() = default;
  virtual ~TForm1Display() = default;
  TForm1Display(const TForm1Display&) = delete;
  TForm1Display& operator=(const TForm1Display&) = delete;

  // The transfer pump: 1 ms asked for, so it ticks at the window timers' floor.
  platform::Timer Timer1{1, false};
  // Captions of the serial number, the time of the service call and the last call numbers
  // (the compare window names image bytes by them).
  ui::Label Label4{"Label4"}, Label6{"Label6"};
  controls::TLuxGroupBox LuxGroupBox11{"LuxGroupBox11"};

  // The status poll: first tick 2 s after the window exists, then every 1120 ms.
  platform::Timer Timer2{2000, true};

  // The generation the two generation lists were last built for.
  bool ShownGeneration = false;
  // The generation the press-time and filtering-time lists were last built for (the box
  // starts unchecked: older).
  bool RangesNewGeneration = false;
  // The generation lists were last built for an identified Alarm: while none is identified
  // they keep their items and values until the generation box is clicked.
  bool GenerationListsFromDevice = false;

  // Topic tree; the view re-captions nodes 10 to 13 by generation.
  ui::TreeView TreeView1{"TreeView1"};
  // Pages the view shows or hides.
  ui::Control TabSheet8{"TabSheet8"};    // audio levels
  ui::Control TabSheet20{"TabSheet20"};  // voice announcements

  // Captions switched by generation and protocol.
  ui::Label Label2{"Label2"};
  ui::Label Label14{"Label14"};
  ui::Label Label24{"Label24"};
  ui::Label Label40{"Label40"};
  ui::Label Label88{"Label88"};
  ui::Label Label117{"Label117"};
  ui::Label Label126{"Label126"};
  ui::Label Label221{"Label221"};
  controls::TLuxGroupBox LuxGroupBox4{"LuxGroupBox4"};
  controls::TLuxGroupBox LuxGroupBox13{"LuxGroupBox13"};
  controls::TLuxGroupBox LuxGroupBox25{"LuxGroupBox25"};
  HintedGroupBox GroupBox1{"GroupBox1"};  // dialling

  // Shown or hidden by generation, protocol and feature bits.
  ui::Label Label35{"Label35"};  // counter of lift starts
  ui::Label Label74{"Label74"}, Label78{"Label78"}, Label80{"Label80"}, Label81{"Label81"},
      Label82{"Label82"}, Label83{"Label83"}, Label84{"Label84"}, Label85{"Label85"};
  ui::Label Label86{"Label86"}, Label87{"Label87"}, Label89{"Label89"}, Label90{"Label90"};
  ui::Label Label120{"Label120"};
  ui::Label Label166{"Label166"}, Label167{"Label167"}, Label205{"Label205"};
  ui::Label Label225{"Label225"};  // "Dialing mode is fixed to DTMF." ...
  controls::TLuxGroupBox LuxGroupBox12{"LuxGroupBox12"};  // counter of start lift
  controls::TLuxGroupBox LuxGroupBox24{"LuxGroupBox24"};  // automatic test
  controls::TLuxGroupBox LuxGroupBox44{"LuxGroupBox44"};  // voice reporting
  controls::TLuxGroupBox LuxGroupBox47{"LuxGroupBox47"};
  controls::TLuxGroupBox LuxGroupBox48{"LuxGroupBox48"};  // blocking alarm on push button 1
  controls::TLuxGroupBox LuxGroupBox49{"LuxGroupBox49"};  // automated confirmation
  ui::GroupBox GroupBox16{"GroupBox16"};        // voltage of power
  ui::GroupBox GroupBox17{"GroupBox17"};        // new norm
  ui::GroupBox GroupBox27{"GroupBox27"};        // hands-free circuit
  // Top edge of LuxGroupBox38 (service call setting), in pixels.
  int LuxGroupBox38Top = 176;
  // Option lamps of the newer devices (LuxLabel12 and LuxLabel20 are the state lamps).
  controls::TLuxLabel LuxLabel13{"LuxLabel13"}, LuxLabel14{"LuxLabel14"}, LuxLabel15{"LuxLabel15"},
      LuxLabel16{"LuxLabel16"}, LuxLabel17{"LuxLabel17"}, LuxLabel18{"LuxLabel18"};
  controls::TLuxLabel LuxLabel21{"LuxLabel21"}, LuxLabel22{"LuxLabel22"}, LuxLabel23{"LuxLabel23"},
      LuxLabel24{"LuxLabel24"}, LuxLabel25{"LuxLabel25"}, LuxLabel26{"LuxLabel26"};

  // Device configuration box of the newer devices and its value labels.
  controls::TLuxGroupBox LuxGroupBox40{"LuxGroupBox40"};
  ui::Label Label169{"Label169"};  // current firmware version
  ui::Label Label170{"Label170"};  // initial firmware version
  ui::Label Label186{"Label186"};  // default mode version
  ui::Label Label187{"Label187"};  // external power version
  ui::Label Label199{"Label199"};  // bootloader firmware version
};
