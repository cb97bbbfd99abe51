// firmware_log.h - the firmware log "LOG_FW_file.TXT": started afresh for every upgrade,
// written line by line, shown in the window when the run ends.
#pragma once

#include <string>
#include <vector>

#include "remote/report_file.h"

inline constexpr const char* kFirmwareLogName = "LOG_FW_file.TXT";

class FirmwareLogFile {
 public:
  // Replaces an old log by a new one, readable by the user only (it names the device and its
  // firmware); false when it cannot be created (the upgrade still runs, unlogged).
  bool Start(const std::string& path);
  void WriteLine(const std::string& line);
  // Lines written while held go to the file together on Release (or Close), so that a
  // transfer writes its log after what it sends, in one go.
  void Hold() { held_ = true; }
  void Release();
  void Close();
  bool IsOpen() const { return out_.IsOpen(); }
  // The lines of the closed log.
  std::vector<std::string> ReadLines() const;

 private:
  std::string path_;
  ReportFile out_;
  bool held_ = false;
  std::string heldText_;
};

class QDateTime;
class QLocale;

// The date in the locale's short format, "-", the time in its long format without the time
// zone (as "12/12/26-10:35:39 PM"); of now in the default locale.
std::string FirmwareLogTimeStamp(const QDateTime& when, const QLocale& locale);
std::string FirmwareLogTimeStamp();
