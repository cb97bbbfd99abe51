/*
 * Looks up a file in a folder by a name compared ignoring case. A regular file under the exact
 * name is returned at once; otherwise the folder is scanned, and among the regular files whose
 * names match in Qt's case-insensitive comparison, the one whose name sorts first by byte order
 * wins.
 */
#include "platform/file_lookup.h"

#include <QString>
#include <filesystem>

namespace platform {

std::optional<std::string> FindFileIgnoringCase(const std::string& folder,
                                                 const std::string& name) {
  namespace fs = std::filesystem;
  // Only plain names are looked up, never a path into a subfolder.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::error_code error;
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  if (fs::is_regular_file(dir / name, error)) return (dir / name).string();

  const QString wanted = QString::fromStdString(name);
  std::optional<std::string> best;
  // An unreadable folder ends the scan, returning what has been found so far.
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (QString::fromStdString(candidate).compare(wanted, Qt::CaseInsensitive) != 0) continue;
    if (!it->is_regular_file(error)) continue;
    if (!best || candidate < fs::path(*best).filename().string()) best = it->path().string();
  }
  return best;
}

}  // namespace platform
