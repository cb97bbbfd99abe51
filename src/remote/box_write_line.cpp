/*
 * Implements the remote write's line over the global Form1 and Form10 windows. Each call checks
 * that its window exists, and otherwise it sends nothing, receives an empty string or returns
 * empty settings.
 */
#include "remote/box_write_line.h"

#include "mainwindow/form1.h"
#include "remote/form10.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"
#include "remote/remote_session.h"

bool BoxWriteLine::Send(const std::string& text) {
  if (!Form1) return false;
  Form1->BoxSendStatus = BoxSend(*Form1, text);
  return Form1->BoxSendStatus;
}

std::string BoxWriteLine::Receive() { return Form1 ? BoxReceive(*Form1) : std::string(); }

void BoxWriteLine::PauseKeepAlive() {
  if (Form1) ::PauseKeepAlive(*Form1);
}

void BoxWriteLine::ResumeKeepAlive() {
  if (Form1 && Form1->RemoteConnected) ::ResumeKeepAlive(*Form1);
}

void BoxWriteLine::EndSession() {
  if (Form1 && Form1->RemoteConnected) EndRemoteSession(*Form1);
}

std::string BoxWriteLine::TelephoneNumber() const { return Form10 ? Trimmed(Form10->Edit1.Text()) : ""; }
std::string BoxWriteLine::ParallelNumber() const { return Form10 ? Trimmed(Form10->Edit3.Text()) : ""; }
bool BoxWriteLine::Gsm() const { return Form10 && Form10->CheckBox1.Checked(); }
// Without the main window the reply wait falls back to 110, the same value that closing the
// selection window sets when the long GSM timeout is not checked.
int BoxWriteLine::ReplyWaitLimit() const { return Form1 ? Form1->ReplyWaitLimit : 110; }
