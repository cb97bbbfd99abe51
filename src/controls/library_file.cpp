/*
 * Reads a whole file into memory with limits on what it accepts. The file is opened non-blocking.
 * fstat on the open descriptor must show a regular file within kMaxLibraryFileSize. The data is
 * then read in 64 KiB chunks, and the read fails if the file grows past the limit. FileDescriptor
 * closes the descriptor on every return path.
 */
#include "controls/library_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace controls {
namespace {

// Owns a descriptor and closes it on scope exit; a negative value from a failed open is never
// closed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadLibraryFile(const std::string& path) {
  // Without O_NONBLOCK opening a named pipe would wait for a writer.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return std::nullopt;
  struct stat info {};
  // The checks run on the descriptor already opened, so they describe the file being read, not
  // whatever the path names later.
  if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<unsigned long long>(info.st_size) > kMaxLibraryFileSize)
    return std::nullopt;
  std::string bytes;
  // The size from fstat is only a hint for reserve; the loop reads until end of file.
  bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(file.get(), chunk, sizeof chunk);
    // A read interrupted by a signal is retried instead of failing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(n) > kMaxLibraryFileSize) return std::nullopt;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

}  // namespace controls
