#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform::instance {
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

std::string LockFilePath(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (IsFolder(runtime)) return std::string(runtime) + "/" + SafeName(name) + ".lock";
  return "/tmp/" + SafeName(name) + "-" + std::to_string(getuid()) + ".lock";
}

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire(const std::string& name) {
  Release();
  int fd = open(LockFilePath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  int r;
  do {
    r = flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) {
    fd_ = fd;
    return true;
  }
  const bool heldElsewhere = errno == EWOULDBLOCK;
  close(fd);
  return !heldElsewhere;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing drops the flock
  fd_ = -1;
}

}  // namespace platform::instance
