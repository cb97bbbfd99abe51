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
  // WAV files of the voice messages 1..8 ("Config.ini" [PATH] AUDIO1..AUDIO8); the voice
  // windows read them when shown and write them when closed.
  std::string VoicePath1, VoicePath2, VoicePath3, VoicePath4, VoicePath5, VoicePath6,
      VoicePath7, VoicePath8;

  // The communication log; nothing is written while LogEnabled is clear.
  CommunicationLog LogText;
  bool LogEnabled = false;
  // Appends a line. A line that cannot be written (a full disk) switches the log off and
  // keeps the reason in LogFailure, to be told once the running exchange has ended: the log
  // never ends an exchange with a device.
  void WriteLog(const std::string& line);
  std::string LogFailure;
};
