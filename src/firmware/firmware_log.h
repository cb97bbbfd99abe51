// firmware_log.h - the firmware log "LOG_FW_file.TXT": started afresh for every upgrade,
// written line by line, shown in the window when the run ends.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "remote/report_file.h"

inline constexpr const char* kFirmwareLogName = "LOG_FW_file.TXT";

class FirmwareLogFile {
 public:
  FirmwareLogFile() = default;
  ~FirmwareLogFile();  // waits until a closed log is stored
  FirmwareLogFile(const FirmwareLogFile&) = delete;
  FirmwareLogFile& operator=(const FirmwareLogFile&) = delete;

  // Replaces an old log by a new one, readable by the user only (it names the device and its
  // firmware); false when it cannot be created (the upgrade still runs, unlogged). A log closed
  // before and still being stored is not waited for: it takes the name first, the new one
  // after it.
  bool Start(const std::string& path);
  void WriteLine(const std::string& line);
  // Lines written while held go to the file together on Release (or Close), so that a
  // transfer writes its log after what it sends, in one go.
  void Hold() { held_ = true; }
  void Release();
  // Ends the log. The file is synced to the disk and takes its name on a worker thread, after
  // the logs closed before: the sync can take seconds on a slow disk, which would hold the
  // window at the end of a run.
  void Close();
  // Waits until the logs closed so far are stored. False when the last one could not be
  // written whole: the earlier log of that name is then kept. True when none was closed.
  bool Stored();
  bool IsOpen() const { return out_ && out_->IsOpen(); }
  // The lines of the log as its file holds them (also when the file could not be made).
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::unique_ptr<ReportFile> out_;
  std::future<bool> storing_;
  bool held_ = false;
  std::string heldText_;
  std::vector<std::string> lines_;
};

class QDateTime;
class QLocale;

// The date in the locale's short format, "-", the time in its long format without the time
// zone (as "12/12/26-10:35:39 PM"); of now in the default locale.
std::string FirmwareLogTimeStamp(const QDateTime& when, const QLocale& locale);
std::string FirmwareLogTimeStamp();
