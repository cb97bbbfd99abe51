/*
 * Switches the main window between the cable and a remote call. Starting a session loads the
 * keep-alive script, enables the Remote menu, and stops Timer1, Timer2 and the cable's group box.
 * Ending it cancels the pending step, stops the read and write windows' runners, and gives the
 * window back to the cable. PauseKeepAlive and ResumeKeepAlive bracket a read or write window's
 * own script; the resume reloads the keep-alive because the window loads a script of its own.
 * Delayed steps run on RemoteSteps, so each stopping path cancels it.
 */
#include "remote/remote_session.h"

#include <chrono>

#include "link/running_transfer.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/hang_up_box.h"
#include "remote/remote_script.h"

namespace {

// The length of 3 matches the three keep-alive commands; ScriptStep returns to 0, so the first
// command sent is slot 0.
void ResetCounters(TForm1& form) {
  form.RepeatCountA = 0;
  form.RepeatCountB = 0;
  form.RemoteRetries = 0;
  form.DialTicks = 0;
  form.ScriptStep = 0;
  form.RemoteRepeatLimit = 10;
  form.ScriptLength = 3;
}

}  // namespace

void StartRemoteSession(TForm1& form) {
  BuildKeepAliveScript(form);
  form.KeepAliveRunning = true;
  form.ConnectStart = std::chrono::system_clock::now();
  form.RepeatTotal = 0;
  form.Dialling = false;
  ResetCounters(form);

  form.Connect1.SetEnabled(false);
  form.readdata1.SetEnabled(true);
  form.Writedata1.SetEnabled(true);
  form.Unconnect1.SetEnabled(true);
  form.Connect2.SetVisible(true);

  // RemoteCursor is set only during ResumeKeepAlive's two-second wait, so a fresh session starts
  // with it cleared.
  form.RemoteCursor.reset();
  if (Form10) Form10->Close();

  // The line settles for a second before the first keep-alive command; Timer3 runs from then.
  DrainBox(form);
  // The step holds `form` by reference; RemoteSessionEnded and PauseKeepAlive cancel it, so it
  // does not run after either of them.
  form.RemoteSteps.After(1000, [&form] {
    SendScriptCommand(form);
    form.Timer3.SetEnabled(true);
  });

  if (Form10) Form10->Button4.SetEnabled(true);
  form.RemoteConnected = true;
  form.LuxGroupBox21.SetVisible(false);
  form.Timer2.SetEnabled(false);
  form.Timer1.SetEnabled(false);
  form.WriteLog("Connect to communicator remote");
  form.WriteLog("  ");
}

// The hang-up goes out first, then the window state follows through RemoteSessionEnded.
void EndRemoteSession(TForm1& form) {
  HangUpBox();
  RemoteSessionEnded(form);
}

void RemoteSessionEnded(TForm1& form) {
  form.Compare1.SetEnabled(false);
  form.Connect1.SetEnabled(true);
  form.readdata1.SetEnabled(false);
  form.Writedata1.SetEnabled(false);
  form.Unconnect1.SetEnabled(false);
  form.Connect2.SetVisible(false);
  form.N8.SetVisible(false);

  form.Dialling = false;
  form.Timer3.SetEnabled(false);
  // Dropping the pending step keeps a delayed keep-alive command from being sent after the
  // hang-up.
  form.RemoteSteps.Cancel();
  form.RemoteCursor.reset();
  if (Form11) Form11->StopRunner();
  if (Form12) Form12->StopRunner();

  form.RemoteConnected = false;
  // Releasing the Phone transfer lets the cable's transfers, which the Phone transfer blocked, run
  // again.
  EndTransfer(form, Transfer::Phone);
  // The status bar says so at once, not at the next poll.
  ShowLineState(form);
  form.LuxGroupBox21.SetVisible(true);
  form.Timer2.SetEnabled(true);
  form.Timer1.SetEnabled(true);
  form.WriteLog("disconnect Vantrelo: " + ShortDateText() + "-" + ShortTimeText());
  form.WriteLog(">>> Remote programing ended <<<");
}

void EndLostRemoteSession(TForm1& form) {
  // Does nothing unless a call is up or being dialled. Writing is sampled before EndRemoteSession,
  // which stops Form12's runner.
  if (!form.RemoteConnected && !form.Dialling) return;
  const bool writing = Form12 && Form12->Writing();
  EndRemoteSession(form);
  if (writing) ShowCommandResult(form, form.TxtRemoteWriteFailed);
  platform::dialogs::ShowMessage(form.MsgRemoteBoxLost);
  // A read or write window has nothing left to do.
  if (Form11 && Form11->Visible()) Form11->Close();
  if (Form12 && Form12->Visible()) Form12->Close();
}

// Only the flag, Timer3 and the pending step are stopped; the script slots keep their commands
// until the window loads its own.
void PauseKeepAlive(TForm1& form) {
  form.KeepAliveRunning = false;
  form.Timer3.SetEnabled(false);
  form.RemoteSteps.Cancel();
  form.RemoteCursor.reset();
}

void ResumeKeepAlive(TForm1& form) {
  BuildKeepAliveScript(form);
  form.KeepAliveRunning = true;
  form.Dialling = false;
  form.DtmfAckTicks = 0;
  form.RemoteWriteRepeats = 0;
  // Counters and ScriptStep are reset here, so the restarted keep-alive begins at slot 0 with no
  // retries counted.
  ResetCounters(form);
  form.RemoteReceived.clear();
  form.Timer3.SetEnabled(false);
  // Two seconds for the line, then the keep-alive's first command.
  form.RemoteCursor.emplace();
  form.RemoteSteps.After(2000, [&form] {
    // Replies still on their way when the window closed are not the keep-alive's.
    DrainBox(form);
    form.Timer3.SetEnabled(true);
    SendScriptCommand(form);
    form.RemoteCursor.reset();
  });
}

void StartRemoteSession() { StartRemoteSession(*Form1); }
void EndRemoteSession() { EndRemoteSession(*Form1); }
void PauseKeepAlive() { PauseKeepAlive(*Form1); }
void ResumeKeepAlive() { ResumeKeepAlive(*Form1); }
