// instance.h - only one copy of the program runs per user.
//
// The lock is an exclusive flock on a per-user lock file named after the program
// ($XDG_RUNTIME_DIR/<name>.lock, else /tmp/<name>-<uid>.lock). It is held for the object's
// life; the system drops it when the process ends in any way, so a copy that was killed never
// blocks the next start.
#pragma once

#include <string>

namespace platform {

// Where the lock for `name` lives ('/' in the name is made harmless).
std::string InstanceLockPath(const std::string& name);

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another running process holds the lock. A lock file that cannot be
  // created or locked lets the program run unguarded: true.
  bool Acquired() const { return acquired_; }
  // Whether this object really holds the lock (false when running unguarded).
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool acquired_ = true;
};

}  // namespace platform
