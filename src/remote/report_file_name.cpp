/*
 * Turns a user-typed name into a report path in the current folder.
 */
#include "remote/report_file_name.h"

std::optional<std::string> SafeReportPath(const std::string& name) {
  // "ab" gives "ab.TXT"; "a" and ".x" give nothing.
  if (name.size() < 2 || name[0] == '.') return std::nullopt;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32)
      return std::nullopt;
  }
  return name + ".TXT";
}
