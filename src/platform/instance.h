// instance.h - the single-instance lock: one running program per user.
//
// The lock is an exclusive flock on a per-user lock file named after the program
// ($XDG_RUNTIME_DIR/<name>.lock, or /tmp/<name>-<uid>.lock without a runtime folder). The
// kernel drops it when the holder ends in any way, so a killed program leaves no stale lock.
#pragma once

#include <string>

namespace platform::instance {

std::string LockFilePath(const std::string& name);

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False only when another running program holds the lock. When no lock file can be made
  // at all, the program is let run (true) without holding a lock (Held() stays false).
  bool Acquire(const std::string& name);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace platform::instance
