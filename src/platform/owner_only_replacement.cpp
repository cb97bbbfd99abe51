/*
 * Create opens a private temporary, Write appends until a failure latches failed_, and Commit
 * hands the temporary to ReplaceWithTemporary or abandons it. Commit and Abandon both reset fd_ to
 * -1, so the destructor's Abandon then does nothing.
 */
#include "platform/owner_only_replacement.h"

#include <unistd.h>

#include "platform/atomic_file.h"

namespace platform {

OwnerOnlyReplacement::~OwnerOnlyReplacement() { Abandon(); }

bool OwnerOnlyReplacement::Create(const std::string& path, bool removeStale) {
  Abandon();
  path_ = path;
  failed_ = false;
  fd_ = CreatePrivateTemporary(path, temporary_, removeStale);
  return fd_ >= 0;
}

bool OwnerOnlyReplacement::Write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  // Once failed_ is set, every later Write returns false without writing, so a partial file can
  // never be committed.
  failed_ = !WriteAllTo(fd_, bytes);
  return !failed_;
}

bool OwnerOnlyReplacement::Commit() {
  if (fd_ < 0) return false;
  if (failed_) {
    Abandon();
    return false;
  }
  const bool ok = ReplaceWithTemporary(fd_, temporary_, path_);
  fd_ = -1;
  temporary_.clear();
  return ok;
}

void OwnerOnlyReplacement::Abandon() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(temporary_.c_str());
  fd_ = -1;
  temporary_.clear();
}

}  // namespace platform
