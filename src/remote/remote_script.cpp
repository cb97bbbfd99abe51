/*
 * Builds the dial and keep-alive scripts into the form's ScriptCommands and ScriptReplies slots,
 * sends the command at ScriptStep through the interface box and gathers the box's replies, logging
 * both with the login password masked. StartRemoteSession and ResumeKeepAlive load the keep-alive
 * script before their first SendScriptCommand, so slot 0 is always filled when it is sent. The
 * remaining helpers check for and strip the CR LF that ends a reply line, and format dates and
 * times for the log and for report names.
 */
#include "remote/remote_script.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include "mainwindow/form1.h"
#include "remote/form10.h"
#include "remote/form1_remote.h"
#include "remote/interface_box.h"

namespace {

// Writes slot i of both arrays together, so a command and its expected reply stay paired; the dial
// script uses slots 0..11, so both arrays must hold at least 12.
void SetEntry(TForm1Remote& form, int i, const std::string& command, const std::string& reply) {
  form.ScriptCommands[static_cast<size_t>(i)] = command;
  form.ScriptReplies[static_cast<size_t>(i)] = reply;
}

}  // namespace

// Only spaces are removed, not tabs; for example "  12 3 " gives "12 3", and text of nothing but
// spaces gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void BuildDialScript(TForm1Remote& form, const TForm10& dial) {
  // A ticked CheckBox2 appends "#" to the trimmed number: Edit1 "0123" gives the command
  // "ATDE0123#" + CR LF.
  const std::string number = Trimmed(dial.Edit1.Text()) + (dial.CheckBox2.Checked() ? "#" : "");
  const std::string crlf = kCrLf;
  SetEntry(form, 0, "AT@RESET" + crlf, "RESET");
  SetEntry(form, 1, "AT@DEFAULT" + crlf, "OK");
  SetEntry(form, 2, "AT@NORM" + crlf, "OK");
  SetEntry(form, 3, "ATA" + crlf, "OK");
  SetEntry(form, 4, "ATDE" + number + crlf, "OK");
  SetEntry(form, 5, "ATDE" + Trimmed(dial.Edit3.Text()) + "B" + crlf, "OK");
  SetEntry(form, 6, "AT@RECE" + crlf, "OK");
  // The two reception checks expect "AOK" here and "BOK" at slot 11, not the plain "OK" of the
  // other steps.
  SetEntry(form, 7, "AT@RECN" + crlf, "AOK");
  // Edit2 follows "ATDE#", the login form whose value MaskLoginPassword hides in the log.
  SetEntry(form, 8, "ATDE#" + Trimmed(dial.Edit2.Text()) + crlf, "OK");
  SetEntry(form, 9, "ATDE8A" + crlf, "OK");
  SetEntry(form, 10, "AT@RECE" + crlf, "OK");
  SetEntry(form, 11, "AT@RECN" + crlf, "BOK");
}

void BuildDialScript() { BuildDialScript(*Form1, *Form10); }

// Only slots 0..2 are rewritten; entries left from the dial script stay in the arrays, and the
// ScriptLength of 3 set by ResetCounters is what bounds the run.
void BuildKeepAliveScript(TForm1Remote& form) {
  const std::string crlf = kCrLf;
  SetEntry(form, 0, "ATDE8A" + crlf, "OK");
  SetEntry(form, 1, "AT@RECE" + crlf, "OK");
  SetEntry(form, 2, "AT@RECN" + crlf, "BOK");
}

void BuildKeepAliveScript() { BuildKeepAliveScript(*Form1); }

std::string MaskLoginPassword(const std::string& text) {
  std::string masked = text;
  static constexpr const char* kLogin = "ATDE#";
  // Each "ATDE#" found has everything after it, up to the next CR or LF, turned into '*':
  // "ATDE#1234\r\n" gives "ATDE#****\r\n". The search resumes one character past the match.
  for (size_t at = masked.find(kLogin); at != std::string::npos;
       at = masked.find(kLogin, at + 1)) {
    for (size_t i = at + 5; i < masked.size() && masked[i] != '\r' && masked[i] != '\n'; ++i)
      masked[i] = '*';
  }
  return masked;
}

void SendScriptCommand(TForm1& form) {
  const std::string& command = form.ScriptCommands[static_cast<size_t>(form.ScriptStep)];
  form.BoxSendStatus = BoxSend(form, command);
  form.WriteLog("    > " + std::to_string(form.ScriptStep) + " send: " +
                MaskLoginPassword(command) + "        /" + ShortTimeText() + "/");
}

void ReceiveRemote(TForm1& form) {
  // Replies build up across calls until a whole line has arrived; text is logged only once more
  // than two characters are held, so a bare CR LF is not logged.
  form.RemoteReceived += BoxReceive(form);
  if (form.RemoteReceived.size() > 2)
    form.WriteLog("    > " + std::to_string(form.ScriptStep) + " receive: " +
                  MaskLoginPassword(form.RemoteReceived) + "         /" + ShortTimeText() + "/");
}

void DrainBox(TForm1Remote& form) {
  // Whatever BoxReceive returns is thrown away, and RemoteReceived is emptied so a stale partial
  // reply cannot join the next one.
  BoxReceive(form);
  form.RemoteReceived.clear();
}

bool ReplyComplete(const std::string& received) {
  // "OK\r\n" is complete and ReplyLine gives "OK"; "OK\r" is not complete and comes back
  // unchanged.
  return received.size() >= 2 && received.compare(received.size() - 2, 2, kCrLf) == 0;
}

std::string ReplyLine(const std::string& received) {
  return ReplyComplete(received) ? received.substr(0, received.size() - 2) : received;
}

std::string ShortDateText() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string ShortTimeText() { return QTime::currentTime().toString("HH:mm:ss").toStdString(); }

std::string ReportDateText() {
  return QDate::currentDate().toString("yyyy_MM_dd").toStdString();
}

std::string ReportTimeText() { return QTime::currentTime().toString("HH_mm_ss").toStdString(); }
