// report_file.h - a remote read or write report while it is written. Its lines go to a file
// beside its name, readable by the user only and each on disk at once; only the closed report
// takes the name. One that cannot be written whole (a full disk) leaves an earlier report of
// that name as it was.
#pragma once

#include <string>

#include "platform/owner_only_replacement.h"

class ReportFile {
 public:
  ReportFile() = default;
  // A report still open takes its name, as at a close.
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Starts the report that is to replace whatever the name holds (a planted link is replaced,
  // not followed); false when it cannot be made. `removeStale`: as for CreatePrivateTemporary.
  bool Create(const std::string& path, bool removeStale = true);
  // `text` and CR LF; nothing when closed.
  void Line(const std::string& text);
  // Puts the report in place under its name. False when it could not be written whole: the
  // earlier file of the name is kept. True when none was open.
  bool Close();
  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Path() const { return file_.Path(); }

 private:
  platform::OwnerOnlyReplacement file_;
};

// Closes `report`; one that could not be written whole is named in a message, which says that
// the earlier report of that name is kept.
void CloseReport(ReportFile& report);
