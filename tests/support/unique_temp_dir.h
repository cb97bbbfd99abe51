// unique_temp_dir.h - a folder of its own for one test. CTest runs tests in parallel processes,
// and a name built from an address is not unique across them (sanitizer builds give every
// process the same addresses), so the name comes from mkdtemp.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

inline std::filesystem::path MakeUniqueTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / prefix;
  return pattern;
}
