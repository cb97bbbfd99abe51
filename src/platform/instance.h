// instance.h - only one copy of the program runs per user.
//
// The lock is an advisory lock on a per-user lock file ($XDG_RUNTIME_DIR/<name>.lock, else
// /tmp/<name>-<uid>.lock). It is held for the object's life; the system drops it when the
// process ends in any way, so a copy that was killed never blocks the next start.
#pragma once

#include <string>

namespace platform {

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another running process holds the lock. A lock file that cannot be
  // created or locked lets the program run unguarded: true.
  bool Acquired() const { return acquired_; }

 private:
  int fd_ = -1;
  bool acquired_ = true;
};

}  // namespace platform
