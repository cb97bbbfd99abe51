// form1_window_commands.h - main-window commands that open another window of the program (or
// end it), and the service pop-up commands that reset a counter or every parameter and write
// the result to the device at once.
#pragma once

#include "ui/menu_item.h"

class TForm1;

class TForm1WindowCommands {
 public:
  TForm1WindowCommands();
  virtual ~TForm1WindowCommands() = default;
  TForm1WindowCommands(const TForm1WindowCommands&) = delete;
  TForm1WindowCommands& operator=(const TForm1WindowCommands&) = delete;

  ui::MenuItem Exit1{"Exit1"};                    // File
  ui::MenuItem Sampleoftones1{"Sampleoftones1"};  // Option
  ui::MenuItem About1{"About1"};                  // Help
  ui::MenuItem Compare1{"Compare1"};              // Remote: enabled by a remote read
  // Pop-up of the status bar, the serial-number panel and the device box.
  ui::MenuItem PopupMenu2{"PopupMenu2"};

  void Exit1Click();
  void Sampleoftones1Click();
  // Stops the poll and the pump for as long as the firmware window has the cable.
  void Firmwareupgrade1Click();
  void About1Click();
  // The tree pop-up's "Help".
  void Help2Click();
  void Compare1Click();
  void Uploadvoicemessages1Click();
  void alker1Click();
  // The pop-up commands change the display, then write only while "Write parameters" is
  // enabled (a device is there and idle). Delete time of service call and Delete resets ask
  // first when they would write (default No: nothing changes).
  void dELETE1Click();
  void Deleteresets1Click();
  void Defaultvalue1Click();

 protected:
  // Hooks the handlers above to their menu items; called once the window stands.
  void WireWindowCommands();

 private:
  TForm1& Self();
};
