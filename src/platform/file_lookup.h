// file_lookup.h - finding a file whose name on disk may differ in case from the name asked for
// ("English.lng" asked for as "english.lng"): files named on Windows are named in any case.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The path of the file in `folder` whose name equals `name` ignoring case; an exact match
// wins, else the first match by name order. Null when there is none.
std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace platform
