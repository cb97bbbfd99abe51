// The 50 ms connection runner on the main window's Timer3: the dial script while dialling,
// the keep-alive exchange while connected. A tick stops the timer first and starts it again
// on every path that does not end the connection, so ticks never overlap. A pause before a
// command is left to RemoteSteps, which sends the command and starts Timer3 again: no tick
// ever sleeps.
#include <string>

#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "remote/form10.h"
#include "remote/form1_remote.h"
#include "remote/hang_up_box.h"
#include "remote/remote_script.h"
#include "remote/remote_session.h"

namespace {

using remote::Rgb;

// Ticks of silence after which a command is sent again.
constexpr int kSilentTicks = 100;
// Failed keep-alive cycles, and starts of dial step 5, that end the attempt.
constexpr int kKeepAliveFailures = 20;
constexpr int kStepFiveStarts = 40;

const std::string& Command(const TForm1& f) {
  return f.ScriptCommands[static_cast<size_t>(f.ScriptStep)];
}

void Fail(TForm1& f, const std::string& reason) {
  EndRemoteSession(f);
  platform::dialogs::ShowMessage(f.MsgCannotConnectCommunicator + reason);
}

void Lamp(int32_t color, const std::string* caption = nullptr) {
  if (!Form10) return;
  Form10->Label3.SetColor(color);
  if (caption) Form10->Label3.SetCaption(*caption);
}

bool Gsm() { return Form10 && Form10->CheckBox1.Checked(); }

// Sends the command of ScriptStep `ms` from now and then lets Timer3 run again. The tick that
// calls it returns false: the timer stays stopped meanwhile.
bool SendLater(TForm1& f, int ms) {
  f.RemoteSteps.After(ms, [&f] {
    SendScriptCommand(f);
    f.Timer3.SetEnabled(true);
  });
  return false;
}

// Returns whether the timer runs on.
bool KeepAlivePhase(TForm1& f) {
  if (f.RemoteIdle) {
    if (++f.RemoteIdleTicks > 301) {
      f.RemoteIdle = false;
      ++f.RepeatTotal;
      f.ScriptStep = 0;
      f.DialTicks = 0;
      SendScriptCommand(f);
    }
    return true;
  }
  ReceiveRemote(f);
  if (!ReplyComplete(f.RemoteReceived)) {
    // A box that fell silent (cable pulled, box dead) must not hold the connection forever.
    if (++f.DialTicks > kSilentTicks) {
      f.DialTicks = 0;
      if (++f.RepeatCountA > f.RemoteRepeatLimit) {
        Fail(f, " '" + f.MsgTimeoutRepeat + "'");
        return false;
      }
      f.RemoteReceived.clear();
      SendScriptCommand(f);
    }
    return true;
  }
  f.DialTicks = 0;
  f.RepeatCountA = 0;
  const std::string line = ReplyLine(f.RemoteReceived);
  if (line == "ERR") {
    f.RemoteReceived.clear();
    SendScriptCommand(f);
    if (++f.RepeatCountB > f.RemoteRepeatLimit) {
      Fail(f, " '" + f.MsgTimeoutERR + "'");
      return false;
    }
    return true;
  }
  f.RepeatCountB = 0;
  f.RemoteReceived.clear();
  if (line == f.ScriptReplies[static_cast<size_t>(f.ScriptStep)]) {
    if (f.ScriptStep == 2) f.RemoteRetries = 0;
    f.ScriptStep = (f.ScriptStep + 1) % f.ScriptLength;
    if (f.ScriptStep == 0) {
      f.RemoteIdleTicks = 0;
      f.RemoteIdle = true;
      return true;
    }
    if (f.ScriptStep == 2) return SendLater(f, 500);
    SendScriptCommand(f);
    return true;
  }
  if (++f.RemoteRetries > kKeepAliveFailures) {
    Fail(f, "'8A -> B'");
    return false;
  }
  f.ScriptStep = 0;
  return SendLater(f, 500);
}

// Sends the command of ScriptStep after its pause (and `earlierMs` before that). Returns
// whether the timer runs on.
bool SendDialStep(TForm1& f, int earlierMs = 0) {
  const int step = f.ScriptStep;
  int pauseMs = earlierMs + 50;
  if (step == 2 || step == 3 || step == 5 || step == 7 || step == 11) pauseMs += 500;
  if (step == 4 || step == 9) pauseMs += 2000;
  if (step < 5) f.StepWaitTicks = 0;
  if (step < 9) f.LoginLoops = 0;
  if (step == 5 && ++f.StepWaitTicks > kStepFiveStarts) {
    platform::dialogs::ShowMessage(f.MsgCannotConnectCommunicator + "'B -> A'");
    f.Timer3.SetEnabled(false);
    if (Form10) Form10->Button1.Click();
    return false;
  }
  return SendLater(f, pauseMs);
}

bool DialPhase(TForm1& f) {
  if (Form10) {
    Form10->Label5.SetCaption(std::to_string(f.ScriptStep));
    Form10->ProgressBar1.SetPosition(f.ScriptStep + 2);
  }
  if (++f.DialTicks > kSilentTicks) {
    SendScriptCommand(f);
    Lamp(Rgb(0, 255, 0));
    f.DialTicks = 0;
    if (++f.RepeatCountA > f.RemoteRepeatLimit) {
      Fail(f, " '" + f.MsgTimeoutRepeat + "'");
      return false;
    }
    ReceiveRemote(f);
    f.RemoteReceived.clear();
    return true;
  }
  ReceiveRemote(f);
  if (!ReplyComplete(f.RemoteReceived)) return true;
  const std::string line = ReplyLine(f.RemoteReceived);
  if (Form10) Form10->AppendTrace(" -p- " + line + " -v- " + MaskLoginPassword(Command(f)));
  f.RepeatCountA = 0;
  f.DialTicks = 0;
  if (line == "ERR") {
    f.RemoteReceived.clear();
    SendScriptCommand(f);
    Lamp(Rgb(255, 0, 0));
    if (++f.RepeatCountB > f.RemoteRepeatLimit) {
      Fail(f, " '" + f.MsgTimeoutERR + "'");
      return false;
    }
    return true;
  }
  f.RepeatCountB = 0;
  const std::string& expected = f.ScriptReplies[static_cast<size_t>(f.ScriptStep)];
  f.RemoteReceived.clear();
  if (expected == "RESET") {
    if (line.size() < 5 || line.compare(line.size() - 5, 5, "RESET") != 0) {
      Lamp(Rgb(128, 128, 0));
      return true;
    }
    Lamp(remote::kButtonFace, &f.MsgConnecting);
    LineReset(f);
  } else if (line == expected) {
    f.RemoteRetries = 0;
    Lamp(remote::kButtonFace);
  } else if (f.ScriptStep == 7) {
    // The communicator of the parallel group has not answered: select it again.
    f.ScriptStep = 5;
    Lamp(Rgb(128, 0, 128));
    return SendDialStep(f);
  } else if (f.ScriptStep == 11) {
    // No "B" after the login: the password was not taken. Bounded, unlike a plain loop.
    if (++f.LoginLoops > f.RemoteRepeatLimit) {
      Fail(f, "'8A -> B'");
      return false;
    }
    f.ScriptStep = 9;
    Lamp(Rgb(128, 0, 128));
    return SendDialStep(f);
  } else {
    if (++f.RemoteRetries > f.RemoteRepeatLimit) {
      Fail(f, " '" + f.MsgNotReplay + MaskLoginPassword(Command(f)) + "'");
      return false;
    }
    return true;
  }
  // Advance; the line needs longer after the number was dialled.
  const int dialledMs = f.ScriptStep == 4 ? (Gsm() ? 5000 : 1500) : 0;
  if (++f.ScriptStep >= f.ScriptLength) {
    StartRemoteSession(f);
    Lamp(Rgb(255, 0, 255));
    f.StatusBar1.SetPanelText(4, f.TxtRemote);
    return false;  // the session starts Timer3 once its first command is out
  }
  return SendDialStep(f, dialledMs);
}

}  // namespace

void TForm1Remote::Timer3Timer() {
  TForm1& f = Self();
  f.Timer3.SetEnabled(false);
  bool runOn = true;
  if (f.KeepAliveRunning) runOn = KeepAlivePhase(f);
  else if (f.Dialling) runOn = DialPhase(f);
  if (runOn) f.Timer3.SetEnabled(true);
}
