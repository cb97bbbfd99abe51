// owner_only_replacement.h - a file written as it goes that takes the place of the file of its
// name only once it is complete: the reports of a remote read or write. A report that cannot
// be written whole (a full disk) must not have destroyed the earlier one of that name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The bytes go to a temporary beside the name (over CreatePrivateTemporary of atomic_file.h),
// readable by the owner only, each Write on the disk at once. Commit puts it in place; until
// then, and whenever a write failed, a file of that name stays as it was.
class OwnerOnlyReplacement {
 public:
  OwnerOnlyReplacement() = default;
  // An uncommitted file is abandoned.
  ~OwnerOnlyReplacement();
  OwnerOnlyReplacement(const OwnerOnlyReplacement&) = delete;
  OwnerOnlyReplacement& operator=(const OwnerOnlyReplacement&) = delete;

  // Starts the file that is to replace `path` (one under way is abandoned). False when it
  // cannot be made. `removeStale`: as for CreatePrivateTemporary.
  bool Create(const std::string& path, bool removeStale = true);
  // False when the bytes could not all be written; the file then can no longer be committed.
  bool Write(std::string_view bytes);
  // Replaces the file of the name with everything written. False when a write failed or the
  // replacement cannot be made: the temporary is removed, the earlier file kept.
  bool Commit();
  // Removes what was written; the earlier file is kept.
  void Abandon();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::string path_;
  std::string temporary_;
};

}  // namespace platform
