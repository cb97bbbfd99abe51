// side_file_write.h - a side file written on a worker thread, so that the disk (an fsync can
// take tens of milliseconds) never holds the window while a transfer waits for the device.
// The side file is a record of what was sent, not part of the transfer: the window asks for
// the outcome when the transfer is over and reports a failure then. The write replaces the
// file whole, so a failed one leaves the older file as it was.
#pragma once

#include <future>
#include <optional>
#include <string>

namespace voice {

class SideFileWrite {
 public:
  SideFileWrite() = default;
  ~SideFileWrite();  // waits for a write still running
  SideFileWrite(const SideFileWrite&) = delete;
  SideFileWrite& operator=(const SideFileWrite&) = delete;

  // Starts writing `bytes` to `path` (after the write started before has ended).
  void Start(std::string path, std::string bytes);
  // Waits for the write started last and forgets it: null when none was pending, else
  // whether the file was written.
  std::optional<bool> Collect();
  const std::string& Path() const { return path_; }

 private:
  std::future<bool> pending_;
  std::string path_;
};

}  // namespace voice
