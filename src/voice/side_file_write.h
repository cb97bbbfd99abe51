// side_file_write.h - side files written on a worker thread, so that the disk (an fsync can
// take seconds on a slow disk) never holds the window while a transfer waits for the device.
// The side files are a record of what is sent, not part of the transfer: the window asks for
// the outcome when the transfer is over and a failure is reported once the write has ended.
// Each file is replaced whole, so a failed write leaves the older file as it was.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/worker_end_watch.h"

namespace voice {

struct SideFile {
  std::string path;
  std::string bytes;
};

class SideFileWrite {
 public:
  SideFileWrite() = default;
  // Waits for a write still running: the windows go at the program's end only, and the files
  // are in before it ends. Failures not reported yet are not reported.
  ~SideFileWrite();
  SideFileWrite(const SideFileWrite&) = delete;
  SideFileWrite& operator=(const SideFileWrite&) = delete;

  // Starts writing the files, in order, on the worker once the write started before has ended
  // (the window does not wait for it). The failures of the writes before, not reported yet,
  // are reported with this one's.
  void Start(std::vector<SideFile> files);
  // Shows "Cannot write file" for each file of the writes started so far that could not be
  // written, once they have ended: at once when they have, else from the event loop (the
  // window never waits for the disk). Nothing when no write was pending.
  void ReportFailures();
  // A write started has not been reported on yet.
  bool Pending() const { return pending_.valid(); }

 private:
  bool Ended() const;

  // The paths that could not be written.
  std::future<std::vector<std::string>> pending_;
  platform::WorkerEndWatch reportWatch_;
};

}  // namespace voice
