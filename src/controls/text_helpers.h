// text_helpers.h - small text routines of the library: blank test, trailing backslash, trim.
#pragma once

#include <string>
#include <string_view>

namespace controls {

// Empty or only blanks.
bool IsBlank(std::string_view text);
// A text that is not blank and ends in a backslash stays as it is; any other gets one.
std::string IncludeBackslash(std::string_view text);
// A text that is not blank and ends in a backslash loses it.
std::string ExcludeBackslash(std::string_view text);
// Leading and trailing blanks and control characters removed.
std::string TrimText(std::string_view text);

}  // namespace controls
