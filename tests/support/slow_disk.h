// slow_disk.h - a disk on which every sync of a file to the disk takes two seconds longer; it
// notes whether the window's thread (the one that made it) ever waited in one.
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/atomic_file.h"

class SlowDisk {
 public:
  SlowDisk() {
    windowThread_ = std::this_thread::get_id();
    windowThreadWaited_ = false;
    previous_ = platform::InstallDiskSync(&Sync);
  }
  ~SlowDisk() { platform::InstallDiskSync(previous_); }
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;
  bool WindowThreadWaited() const { return windowThreadWaited_; }

 private:
  static int Sync(int fd) {
    if (std::this_thread::get_id() == windowThread_) windowThreadWaited_ = true;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return fsync(fd);
  }
  static inline std::thread::id windowThread_;
  static inline std::atomic<bool> windowThreadWaited_{false};
  platform::DiskSync previous_ = nullptr;
};
