#include "platform/owner_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

OwnerOnlyFile::~OwnerOnlyFile() { Close(); }

bool OwnerOnlyFile::Create(const std::string& path) {
  Close();
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (fd_ < 0) return false;
  // open() leaves the mode of a file that was already there.
  if (fchmod(fd_, kOwnerOnly) != 0) {
    Close();
    return false;
  }
  return true;
}

bool OwnerOnlyFile::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void OwnerOnlyFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
