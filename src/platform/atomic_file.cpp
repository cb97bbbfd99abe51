/*
 * Writes go through a temporary beside the target, named "<path>.tmp-" plus the six characters
 * mkstemp fills. CreatePrivateTemporary makes it, the caller writes to it, and
 * ReplaceWithTemporary syncs, closes and renames it over the target, then syncs the folder.
 * WriteFileAtomically and CreatePrivateFile are built from those steps. Every sync goes through
 * one process-wide hook, which is fsync unless InstallDiskSync has set another.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr size_t kTemporarySuffixLength = 6;  // the XXXXXX mkstemp fills

// Atomic because the hook may be swapped while another thread is writing.
std::atomic<DiskSync> diskSync{nullptr};

int SyncToDisk(int fd) {
  const DiskSync sync = diskSync.load();
  return sync ? sync(fd) : fsync(fd);
}

// The umask can be read only by setting it, so the old mask is put straight back.
mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // An interrupted write is retried, and a short one resumes after the bytes already taken; any
    // other error fails the whole write.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename reaches the disk only with the folder: without this a power cut could bring the
// old file back. (A file system that cannot sync a folder has nothing to lose there.)
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  SyncToDisk(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  // A folder opens read-only but cannot be read as bytes, so it gives nullopt like a missing file;
  // a read error midway drops what was read.
  if (fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode)) {
    bytes.emplace();
    char chunk[65536];
    for (;;) {
      ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        bytes.reset();
        break;
      }
      if (n == 0) break;
      bytes->append(chunk, static_cast<size_t>(n));
    }
  }
  close(fd);
  return bytes;
}

void RemoveStaleTemporaries(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + std::string(kTemporaryInfix);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    // For "a/set.ini" the prefix is "set.ini.tmp-", and only names exactly six characters longer
    // count, so "set.ini.tmp-1" is kept.
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix))
      continue;
    const std::string full = (slash == std::string::npos ? "" : folder) + std::string(name);
    struct stat info {};
    // lstat rather than stat, so a link or folder with such a name is left alone.
    if (lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(full.c_str());
  }
  closedir(dir);
}

bool WriteAllTo(int fd, std::string_view bytes) { return WriteAll(fd, bytes); }

DiskSync InstallDiskSync(DiskSync sync) { return diskSync.exchange(sync); }

int CreatePrivateTemporary(const std::string& path, std::string& temporary, bool removeStale) {
  temporary.clear();
  if (path.empty()) return -1;
  if (removeStale) RemoveStaleTemporaries(path);
  std::string pattern = path + std::string(kTemporaryInfix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemp creates exclusively (O_EXCL) with mode 0600.
  int fd = mkstemp(name.data());
  if (fd < 0) return -1;
  // On any failure the half-made file is unlinked, so nothing named like a temporary is left
  // behind.
  if (fchmod(fd, 0600) != 0) {
    close(fd);
    unlink(name.data());
    return -1;
  }
  temporary = name.data();
  return fd;
}

bool ReplaceWithTemporary(int fd, const std::string& temporary, const std::string& path) {
  bool ok = SyncToDisk(fd) == 0;
  // The descriptor is closed even after a failed sync, and a failed close also counts as a
  // failure.
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temporary.c_str(), path.c_str()) == 0;
  // The target is touched only by a successful rename.
  if (!ok) unlink(temporary.c_str());
  if (ok) SyncFolderOf(path);
  return ok;
}

int CreatePrivateFile(const std::string& path) {
  std::string temporary;
  int fd = CreatePrivateTemporary(path, temporary);
  if (fd < 0) return -1;
  // The descriptor stays open on the renamed file, which keeps mode 0600; the folder is not synced
  // here.
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    close(fd);
    unlink(temporary.c_str());
    return -1;
  }
  return fd;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temporary;
  // The new file keeps the old one's permissions, or gets the usual ones for a new file.
  struct stat old {};
  // Masking with 07777 drops the file-type bits; with no old file and a umask of 022, the new file
  // gets 0644.
  const mode_t mode =
      stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  int fd = CreatePrivateTemporary(path, temporary);
  if (fd < 0) return false;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, bytes)) {
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  return ReplaceWithTemporary(fd, temporary, path);
}

}  // namespace platform
