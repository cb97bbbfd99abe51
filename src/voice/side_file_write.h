// side_file_write.h - side files written on a worker thread, so that the disk (an fsync can
// take tens of milliseconds) never holds the window while a transfer waits for the device.
// The side files are a record of what is sent, not part of the transfer: the window asks for
// the outcome when the transfer is over and reports a failure then. Each file is replaced
// whole, so a failed write leaves the older file as it was.
#pragma once

#include <future>
#include <string>
#include <vector>

namespace voice {

struct SideFile {
  std::string path;
  std::string bytes;
};

class SideFileWrite {
 public:
  SideFileWrite() = default;
  ~SideFileWrite();  // waits for a write still running
  SideFileWrite(const SideFileWrite&) = delete;
  SideFileWrite& operator=(const SideFileWrite&) = delete;

  // Starts writing the files, in order, on the worker once the write started before has ended
  // (the window does not wait for it).
  void Start(std::vector<SideFile> files);
  // Waits for the writes started so far (they have had the whole transfer to finish) and
  // forgets them; shows "Cannot write file" for each file that could not be written. Nothing
  // when no write was pending.
  void ReportFailures();

 private:
  // The paths that could not be written.
  std::future<std::vector<std::string>> pending_;
};

}  // namespace voice
