// atomic_file.h - whole files read and written in one go.
//
// A write goes to a temporary file beside the target and replaces it by a rename, so a failed
// write (full disk, read-only folder) leaves the old file as it was. File and folder are synced
// before the write counts as done, so it survives a power cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; null when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces (or creates) the file with exactly `bytes`; false on any failure. Temporaries an
// earlier write of the same file left behind (killed midway) are removed first.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// Removes the temporaries ("<name>.tmp-XXXXXX") that writes of `path` killed midway left.
void RemoveStaleTemporaries(const std::string& path);

// Creates `path` anew, empty and readable by the user only (0600), and returns a descriptor
// open for writing (-1 on failure). The file is made exclusively beside the name and renamed
// over it, so a file or link planted under the name is replaced, never followed or written
// through. Temporaries an earlier creation of the same file left behind (killed between
// making and renaming) are removed first. For files written bit by bit (logs, reports); the
// caller closes the descriptor.
int CreatePrivateFile(const std::string& path);
// Makes an empty file beside `path` ("<path>.tmp-XXXXXX"), exclusively and readable by the
// user only, after removing the temporaries earlier writes of `path` left (unless
// `removeStale` is false: one made earlier in this run is still on its way to the name).
// Returns a descriptor open for writing (-1 on failure) and the file's name in `temporary`.
int CreatePrivateTemporary(const std::string& path, std::string& temporary,
                           bool removeStale = true);
// Puts the temporary made by CreatePrivateTemporary (open on `fd`) in place of `path`: synced,
// closed and renamed over it. On any failure the temporary is removed and a file of that
// name stays as it was; false. `fd` is closed either way.
bool ReplaceWithTemporary(int fd, const std::string& temporary, const std::string& path);
// Writes all of `bytes` to `fd`; false on any failure.
bool WriteAllTo(int fd, std::string_view bytes);

// The call every write above waits in until a file (or a folder's entry) is on the disk:
// fsync. Tests put a slow disk in its place (called on whatever thread writes); nullptr brings
// fsync back. Returns the one it replaced.
using DiskSync = int (*)(int fd);
DiskSync InstallDiskSync(DiskSync sync);

}  // namespace platform
