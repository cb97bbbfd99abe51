// library_file.h - reading the files the library loads (container files, bitmap files beside
// the program, WAV files) whole into memory, safely: a name may stand for a link to a device,
// a named pipe or a huge sparse file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace controls {

// The largest file the library reads: 64 MiB, far above any bitmap, glyph strip, container or
// voice sound the program holds (a 4096 x 4096 true-colour bitmap is 48 MiB).
constexpr size_t kMaxLibraryFileSize = size_t{64} << 20;

// The bytes of a regular file of at most kMaxLibraryFileSize bytes; a link is followed, so a
// link to a regular file reads that file. Nothing (nullopt) for a missing or unreadable file and
// for anything that is not a regular file (a device such as /dev/zero, a named pipe, a folder,
// a socket) or is larger; a named pipe is never waited on.
std::optional<std::string> ReadLibraryFile(const std::string& path);

}  // namespace controls
