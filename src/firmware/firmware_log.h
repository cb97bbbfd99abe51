// firmware_log.h - the firmware log "LOG_FW_file.TXT": started afresh for every upgrade,
// written line by line, shown in the window when the run ends.
#pragma once

#include <fstream>
#include <string>
#include <vector>

inline constexpr const char* kFirmwareLogName = "LOG_FW_file.TXT";

class FirmwareLogFile {
 public:
  // Deletes an old log and starts a new one; false when it cannot be created (the upgrade
  // still runs, unlogged).
  bool Start(const std::string& path);
  void WriteLine(const std::string& line);
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  // The lines of the closed log.
  std::vector<std::string> ReadLines() const;

 private:
  std::string path_;
  std::ofstream out_;
};

class QDateTime;
class QLocale;

// The date in the locale's short format, "-", the time in its long format without the time
// zone (as "12/12/26-10:35:39 PM"); of now in the default locale.
std::string FirmwareLogTimeStamp(const QDateTime& when, const QLocale& locale);
std::string FirmwareLogTimeStamp();
