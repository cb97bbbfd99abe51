// owner_only_file.h - text files that only their owner may read (mode 0600): the logs and
// reports that carry telephone numbers, serial numbers and access codes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file written as it goes (over CreatePrivateFile of atomic_file.h): every Write reaches the
// disk at once, so a crash or a kill loses nothing already written.
class OwnerOnlyFile {
 public:
  OwnerOnlyFile() = default;
  ~OwnerOnlyFile();
  OwnerOnlyFile(const OwnerOnlyFile&) = delete;
  OwnerOnlyFile& operator=(const OwnerOnlyFile&) = delete;

  // Creates the file anew, readable and writable by its owner only (whatever stood under the
  // name is replaced). False when it cannot be made.
  bool Create(const std::string& path);
  // Writes the bytes through to the file; false (the file stays open) when they cannot all
  // be written, as on a full disk.
  bool Write(std::string_view bytes);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
