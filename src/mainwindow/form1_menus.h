// form1_menus.h - the main window's menu commands that the device link switches: the device
// commands, the menus the voice-module lock disables, and the status-bar pop-up commands.
// (The "Communicator" menu itself is with the identification state: its caption names the
// device kind.)
#pragma once

#include <vector>

#include "ui/menu_item.h"

class TForm1Menus {
 public:
  TForm1Menus();
  virtual ~TForm1Menus() = default;
  TForm1Menus(const TForm1Menus&) = delete;
  TForm1Menus& operator=(const TForm1Menus&) = delete;

  // The menu bar; its items are assembled with the window (the "Communicator" menu lives with
  // the identification state).
  ui::MenuItem MainMenu1{"MainMenu1"};

  // Main menus.
  ui::MenuItem File1{"File1"};
  ui::MenuItem Option1{"Option1"};
  ui::MenuItem Help1{"Help1"};
  ui::MenuItem Remotecontrol1{"Remotecontrol1"};  // "Remote"
  ui::MenuItem alker1{"alker1"};                  // "Dozozu": shown only for a voice module

  // Menu "Communicator".
  ui::MenuItem Readparameters1{"Readparameters1"};
  ui::MenuItem Writeparameters1{"Writeparameters1"};
  ui::MenuItem Firmwareupgrade1{"Firmwareupgrade1"};
  ui::MenuItem Uploadvoicemessages1{"Uploadvoicemessages1"};
  // Shown only while a write was left unfinished: the technician confirms the power cycle.
  ui::MenuItem Devicerestarted1{"Devicerestarted1"};

  // Menu "Option": switches the communication log; its caption tells the state.
  ui::MenuItem LogFile1{"LogFile1"};

  // Status-bar pop-up commands.
  ui::MenuItem dELETE1{"dELETE1"};              // delete time of service call
  ui::MenuItem Deleteresets1{"Deleteresets1"};  // delete resets
  ui::MenuItem Defaultvalue1{"Defaultvalue1"};  // default value

  // The commands a running transfer switched off; its end switches them on again.
  std::vector<ui::MenuItem*> CommandsHeldByTransfer;
  // The commands of the other transfers that the running one (link/running_transfer.h)
  // switched off; its end switches them on again.
  std::vector<ui::MenuItem*> CommandsHeldByOtherTransfer;
};
