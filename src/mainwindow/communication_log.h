// communication_log.h - the plain-text log of every exchange with a device,
// "LOG_comm_file.TXT" in the program folder. Every opening starts a new file; lines end in
// CR LF, are written as the bytes they hold and reach the disk one by one. It carries
// telephone numbers and codes, so only its owner may read it.
#pragma once

#include <string>

#include "platform/owner_only_file.h"

class CommunicationLog {
 public:
  static constexpr const char* kFileName = "LOG_comm_file.TXT";

  // Deletes an old log in `folder` (which ends in "/") and starts a new one with
  // ">>>> Start Report <<<<", a line of 24 "=", `caption` and the date-time line.
  // Throws std::runtime_error with a readable text when the file cannot be made.
  void Open(const std::string& folder, const std::string& caption);
  // Appends one line (nothing while closed). Throws when the write fails.
  void WriteLine(const std::string& line);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }
  // The texts its failures start with; they are the window's, so a language loaded later
  // reaches them too. Both must outlive the log.
  void UseFailureTexts(const std::string& cannotCreate, const std::string& cannotWrite) {
    cannotCreate_ = &cannotCreate;
    cannotWrite_ = &cannotWrite;
  }

 private:
  std::string CannotCreate() const;
  std::string CannotWrite() const;

  platform::OwnerOnlyFile file_;
  std::string path_;
  const std::string* cannotCreate_ = nullptr;
  const std::string* cannotWrite_ = nullptr;
};

// The current date in the short date form, "-", and the time with seconds.
std::string LogDateTimeLine();
