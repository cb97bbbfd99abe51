#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::shell {

bool OpenAddress(const std::string& address) {
  const QUrl url(QString::fromStdString(address).trimmed(), QUrl::TolerantMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
  if (scheme != "mailto" && url.host().isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform::shell
