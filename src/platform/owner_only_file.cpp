/*
 * Owns one descriptor from CreatePrivateFile and writes through WriteAllTo. Create first closes
 * any earlier file, and the destructor closes the last one.
 */
#include "platform/owner_only_file.h"

#include <unistd.h>

#include "platform/atomic_file.h"

namespace platform {

OwnerOnlyFile::~OwnerOnlyFile() { Close(); }

bool OwnerOnlyFile::Create(const std::string& path) {
  Close();
  fd_ = CreatePrivateFile(path);
  return fd_ >= 0;
}

bool OwnerOnlyFile::Write(std::string_view bytes) { return fd_ >= 0 && WriteAllTo(fd_, bytes); }

void OwnerOnlyFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
