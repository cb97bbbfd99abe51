// atomic_file.h - whole files read and written in one go.
//
// A write goes to a temporary file beside the target and replaces it by a rename, so a failed
// write (full disk, read-only folder) leaves the old file as it was.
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

}  // namespace platform
