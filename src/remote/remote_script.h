// remote_script.h - the script model's shared pieces: the dial and keep-alive scripts, sending
// the current command and collecting the box's replies (both logged, the login password
// masked), and the helpers every remote runner needs.
#pragma once

#include <string>

class TForm1;
class TForm1Remote;
class TForm10;

inline constexpr const char* kCrLf = "\r\n";

// Dial script (12 commands) from the selection window's fields, each trimmed.
void BuildDialScript(TForm1Remote& form, const TForm10& dial);
void BuildDialScript();  // on Form1 with Form10
// Keep-alive script (3 commands).
void BuildKeepAliveScript(TForm1Remote& form);
void BuildKeepAliveScript();  // on Form1

// A text for the log or a trace: the digits of a login command ("ATDE#" + password) masked.
std::string MaskLoginPassword(const std::string& text);

// Sends the command of ScriptStep (result in BoxSendStatus) and logs it, masked.
void SendScriptCommand(TForm1& form);
// Appends what the box sent to RemoteReceived and logs it.
void ReceiveRemote(TForm1& form);
// Receives and throws away what waits.
void DrainBox(TForm1Remote& form);

// The reply line complete: RemoteReceived ends in CR LF.
bool ReplyComplete(const std::string& received);
// The line without its final CR LF.
std::string ReplyLine(const std::string& received);

// Blanks removed at both ends.
std::string Trimmed(const std::string& text);
// The platform's short date and time texts, and the report-name parts "2026_12_05"/"19_04_11".
std::string ShortDateText();
std::string ShortTimeText();
std::string ReportDateText();
std::string ReportTimeText();
