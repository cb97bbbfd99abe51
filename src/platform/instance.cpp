/*
 * Keeps one copy of the program per user by taking a non-blocking exclusive flock on a lock file
 * and holding its descriptor open until the object is destroyed.
 */
#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

bool IsFolder(const char* path) {
  struct stat info {};
  return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string SafeName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\0') c = '_';
  return name;
}

}  // namespace

std::string InstanceLockPath(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (IsFolder(runtime)) return std::string(runtime) + "/" + SafeName(name) + ".lock";
  // The user id keeps users apart in the shared folder: "Q" run by uid 1000 locks
  // /tmp/Q-1000.lock.
  return "/tmp/" + SafeName(name) + "-" + std::to_string(getuid()) + ".lock";
}

SingleInstanceLock::SingleInstanceLock(std::string name) {
  // Close-on-exec: a program started from here (a browser, say) must not inherit the lock.
  fd_ = open(InstanceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;  // unguarded
  int r;
  do {
    r = flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return;
  // Only a lock held elsewhere refuses the start; any other failure closes the file and leaves
  // acquired_ true, unguarded.
  if (errno == EWOULDBLOCK) acquired_ = false;
  close(fd_);
  fd_ = -1;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);  // closing drops the flock
}

}  // namespace platform
