#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace platform::shell {

bool OpenAddress(const std::string& address) {
  const QUrl url(QString::fromStdString(address).trimmed(), QUrl::TolerantMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
  if (scheme != "mailto" && url.host().isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

std::string MailLink(const std::string& address, const std::string& subject) {
  QUrl url;
  url.setScheme("mailto");
  // A "?" or "&" in the address stays part of the path, encoded.
  url.setPath(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed(),
              QUrl::DecodedMode);
  QUrlQuery query;
  // Pre-encoded, so that "&", "=", "+" and "#" of the text cannot end the field.
  query.addQueryItem("SUBJECT", QString::fromLatin1(QUrl::toPercentEncoding(
                                    QString::fromUtf8(subject.data(),
                                                      static_cast<qsizetype>(subject.size())))));
  url.setQuery(query);
  return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace platform::shell
