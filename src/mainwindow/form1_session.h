// form1_session.h - the main window's state around the device that is neither a control nor
// link state: the settings file in use, the remote flag, and the communication log.
#pragma once

#include <string>

#include "mainwindow/communication_log.h"

class TForm1Session {
 public:
  TForm1Session() = default;
  virtual ~TForm1Session() = default;
  TForm1Session(const TForm1Session&) = delete;
  TForm1Session& operator=(const TForm1Session&) = delete;

  // Full name of the current settings file (empty: none).
  std::string SettingsFileName;
  // A remote connection over the interface box is up.
  bool RemoteConnected = false;

  // The communication log; nothing is written while LogEnabled is clear.
  CommunicationLog LogText;
  bool LogEnabled = false;
  void WriteLog(const std::string& line) {
    if (LogEnabled) LogText.WriteLine(line);
  }
};
