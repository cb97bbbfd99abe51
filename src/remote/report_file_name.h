// report_file_name.h - the remote read and write reports are named by the user: only a plain
// file name in the current folder is taken.
#pragma once

#include <optional>
#include <string>

// `name` + ".TXT" when `name` has at least 2 characters and is a plain file name (no folder
// separators, drive colon, control characters or leading dot); otherwise nothing.
std::optional<std::string> SafeReportPath(const std::string& name);
