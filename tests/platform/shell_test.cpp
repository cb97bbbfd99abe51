/*
 * Replaces the desktop URL handlers for six schemes with an object that records what it is asked
 * to open. It then checks that OpenAddress passes only well-formed web and mail addresses on to
 * the desktop and refuses everything else without opening it.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include "platform/shell.h"

namespace {
// Stands in for the browser and the mail program.
class Desktop : public QObject {
  Q_OBJECT
 public:
  Desktop() {
    // Handlers are registered by slot name, so Open has to be invokable through Qt's meta-object
    // system. The destructor unregisters every scheme so that no handler is left pointing at a
    // destroyed object.
    for (auto scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
      QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~Desktop() override {
    for (auto scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
      QDesktopServices::unsetUrlHandler(scheme);
  }
  Q_INVOKABLE void Open(const QUrl& url) { opened.push_back(url); }
  std::vector<QUrl> opened;
};
}  // namespace

TEST(Shell, OpensWebAndMailAddressesOnly) {
  Desktop desktop;
  for (const char* ok : {"http://www.example.com", "HTTPS://Example.com/a page",
                         "mailto:info@example.com?SUBJECT=Inquiry on setting Voralis - Tessarin"})
    EXPECT_TRUE(platform::shell::OpenAddress(ok)) << ok;
  ASSERT_EQ(desktop.opened.size(), 3u);
  EXPECT_EQ(desktop.opened[2].scheme(), "mailto");
  // Once decoded, the query has to arrive intact, spaces included.
  EXPECT_EQ(desktop.opened[2].query(QUrl::FullyDecoded),
            "SUBJECT=Inquiry on setting Voralis - Tessarin");

  for (const char* refused : {"", "file:///etc/passwd", "ftp://example.com", "javascript:alert(1)",
                              "www.example.com", "/usr/bin/xterm", "http://", "C:\\Windows\\x.exe"})
    EXPECT_FALSE(platform::shell::OpenAddress(refused)) << refused;
  // None of the refused addresses reached a handler, so the count stays at the three accepted
  // ones.
  EXPECT_EQ(desktop.opened.size(), 3u);
}

#include "shell_test.moc"
