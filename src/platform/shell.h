// shell.h - hands a web or mail address to the desktop (browser, mail program).
#pragma once

#include <string>

namespace platform::shell {

// Opens an http, https or mailto address (blanks and other characters may stand unescaped);
// anything else is refused. False when refused or when the desktop could not open it.
bool OpenAddress(const std::string& address);

// A mailto address for `address` with the subject `subject`, every character that is not
// plain text percent-encoded: neither text can add another field to the link.
std::string MailLink(const std::string& address, const std::string& subject);

}  // namespace platform::shell
