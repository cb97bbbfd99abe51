/*
 * Writes the ticked parameter groups to the communicator over the line, one group's script at a
 * time, and keeps a report of the exchange. The write button first names any parameters that
 * cannot be sent. Then autopora takes a snapshot of the ticked groups, and autoporadi builds and
 * starts each group's script in turn. For each command, Timer1 gathers the box's reply and
 * compares it with the script's expected reply. AckCycle then polls until the communicator
 * acknowledges, and AfterAcknowledged moves on to the next command. Counters bound time-outs, ERR
 * replies, wrong replies and missing acknowledgements, and passing a limit calls Fail.
 */
#include "remote/form12.h"

#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "remote/remote_script.h"
#include "remote/report_file_name.h"

TForm12* Form12 = nullptr;

namespace {

// One writable group: the window's checkbox that selects it, the function that builds its script
// (and, given a list, collects the codes it cannot send), and the Timer1 interval used while its
// script runs.
struct WriteGroup {
  ui::CheckBox TForm12::*box;
  RemoteScript (*build)(const TForm1&, std::vector<std::string>*);
  int intervalMs;
};

// The groups in the order they are written.
const WriteGroup kWriteGroups[TForm12::kGroups + 1] = {
    {nullptr, nullptr, 0},
    {&TForm12::CheckBox4, BuildNumbersScript, 600},
    {&TForm12::CheckBox1, BuildBasicScript, 120},
    {&TForm12::CheckBox2, BuildTimeScript, 120},
    {&TForm12::CheckBox7, BuildSystemScript, 120},
    {&TForm12::CheckBox8, BuildLiftScript, 120},
    {&TForm12::CheckBox3, BuildHandsFreeScript, 120},
    {&TForm12::CheckBox6, BuildOptionScript, 120},
};

// Appended to every script as both command and reply; ScriptLength counts only the real commands
// before it.
constexpr const char* kEnd = "Kon";

bool EndsWith(const std::string& text, const std::string& tail) { return text.ends_with(tail); }

}  // namespace

TForm12::TForm12() : ui::Form("Form12", "Write selected data to the communicator") {
  CheckBox4.SetCaption("Telephone numbers");
  CheckBox1.SetCaption("Basic parameters ");
  CheckBox2.SetCaption("Time parameters");
  CheckBox7.SetCaption("System parameters");
  CheckBox8.SetCaption("Lift parameters");
  CheckBox3.SetCaption("Hansfree parameters");
  CheckBox6.SetCaption("Option parameters stored in Alarm");
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  CheckBox5.OnClick = [this] { CheckBox5Click(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

// Maps the kWriteGroups order onto this window's checkboxes through the member pointers; slot 0
// stays null, so groups are indexed 1..kGroups.
std::array<ui::CheckBox*, TForm12::kGroups + 1> TForm12::GroupBoxes() {
  std::array<ui::CheckBox*, kGroups + 1> boxes{};
  for (int g = 1; g <= kGroups; ++g) boxes[g] = &(this->*kWriteGroups[g].box);
  return boxes;
}

bool TForm12::Gsm() const { return Line && Line->Gsm(); }

// An out-of-range step gives an empty command instead of indexing outside Script.
const std::string& TForm12::Command() const {
  static const std::string none;
  return ScriptStep >= 0 && ScriptStep < static_cast<int>(Script.size()) ? Script[ScriptStep].command
                                                                         : none;
}

void TForm12::SendCommand() {
  if (Line) Line->Send(Command());
}

// Throws away whatever the box has pending, together with any earlier partial reply.
void TForm12::Drain() {
  if (Line) RemoteReceived += Line->Receive();
  RemoteReceived.clear();
}

void TForm12::Report(const std::string& line) {
  if (CheckBox5.Checked()) report_.Line(line);
}

void TForm12::ReportSent(const std::string& command) {
  if (CheckBox5.Checked()) report_.Sent(command);
}

void TForm12::CreateReport() {
  // Only a plain file name: the report never lands outside its folder.
  const auto file = SafeReportPath(Edit1.Text());
  if (!file) return;
  const std::string name = (ReportFolder.empty() ? "" : ReportFolder + "/") + *file;
  if (!report_.Create(name, Line ? Line->TelephoneNumber() : "", Line ? Line->ParallelNumber() : "",
                      Gsm()))
    platform::dialogs::ShowMessage(Form1->MsgCannotCreateWriteReport + name);
}

void TForm12::FormShow() {
  // The report date and time come from the main window only when the window's own box line is in
  // use; with another Line, the ReportDate and ReportTime already set are kept.
  if (Line == &boxLine_ && Form1) {
    ReportDate = Form1->ReportDate;
    ReportTime = Form1->ReportTime;
  }
  // Disarmed while the ticks are set from code, so CheckBox5Click does not handle them;
  // CreateReport is called once directly below.
  LogClickArmed = false;
  WriteFinished = false;
  Label2.SetCaption("");
  SetLamp(Lamp::ButtonFace);
  ProgressBar1.SetRange(0, 10);
  ProgressBar1.SetPosition(0);
  for (int g = 1; g <= kGroups; ++g) GroupBoxes()[g]->SetChecked(true);
  CheckBox5.SetChecked(true);
  Edit1.SetText("LF-W-" + ReportDate + "-" + ReportTime);
  CreateReport();
  LogClickArmed = true;
}

void TForm12::CheckBox5Click() {
  if (!LogClickArmed) return;
  if (!CheckBox5.Checked()) {
    report_.Close();
    return;
  }
  if (!SafeReportPath(Edit1.Text())) {
    platform::dialogs::ShowMessage(Form1->MsgPleasFillNameFileLog);
    // Disarmed around the untick from code, so it is not handled as the user turning logging off.
    LogClickArmed = false;
    CheckBox5.SetChecked(false);
    Edit1.SetFocus();
    LogClickArmed = true;
    return;
  }
  CreateReport();
}

// Green marks a command resent after a silent time-out, red an ERR reply, and button face the
// normal state.
void TForm12::SetLamp(Lamp lamp) {
  Label1Lamp = lamp;
  Label1.SetColor(lamp == Lamp::Green ? remote::Rgb(0, 128, 0)
                  : lamp == Lamp::Red ? remote::Rgb(255, 0, 0)
                                      : remote::kButtonFace);
}

void TForm12::SetGroupControlsEnabled(bool on) {
  for (int g = 1; g <= kGroups; ++g) GroupBoxes()[g]->SetEnabled(on);
  CheckBox5.SetEnabled(on);
  Edit1.SetEnabled(on);
  Button1.SetEnabled(on);
}

// Each ticked group's script is built only to collect its unsendable codes and is then discarded;
// each name is the trimmed caption, TxtCodeWord and the code.
std::vector<std::string> TForm12::UnsendableParameters() {
  std::vector<std::string> names;
  for (int g = 1; g <= kGroups; ++g) {
    if (!GroupBoxes()[g]->Checked()) continue;
    std::vector<std::string> codes;
    kWriteGroups[g].build(*Form1, &codes);
    for (const auto& code : codes)
      names.push_back(Trimmed(GroupBoxes()[g]->Caption()) + Form1->TxtCodeWord + code);
  }
  return names;
}

void TForm12::Button1Click() {
  if (writing_ || !NothingRunsBeside(*Form1, Transfer::Phone)) return;
  // Parameters the box cannot send are named before anything goes out; the user decides.
  unsendable_ = UnsendableParameters();
  if (!unsendable_.empty()) {
    std::string text = Form1->MsgUnsendableParameters;
    for (const auto& name : unsendable_) text += "\n" + name;
    text += "\n\n" + Form1->MsgWriteTheOthers;
    // The default answer is No, and anything but Yes sends nothing.
    if (platform::dialogs::AskDefaultNo(text, Caption()) != platform::dialogs::Answer::Yes) return;
  }
  ProgressBar1.SetPosition(1);
  if (Line) Line->PauseKeepAlive();
  RepeatCountA = RepeatCountB = RemoteRetries = RemoteWriteRepeats = DtmfAckTicks = DialTicks = 0;
  RemoteRepeatLimit = 10;
  Drain();
  // With no group ticked the window just closes; writing_ is still false, so FormClose resumes the
  // keep-alive paused above.
  WriteFinished = true;
  for (int g = 1; g <= kGroups; ++g)
    if (GroupBoxes()[g]->Checked()) WriteFinished = false;
  if (WriteFinished) {
    Close();
    return;
  }
  // Set before the pause, so a second click, Timer1 and FormClose all see the write as running.
  writing_ = true;
  busy_.emplace();
  SetGroupControlsEnabled(false);
  Label2.SetCaption(std::to_string(ScriptStep));
  Steps.After(100, [this] { autopora(); });
}

void TForm12::Button2Click() { Close(); }

// WriteGroupIndex 0 makes autoporadi's search start at group 1.
void TForm12::autopora() {
  Timer1.SetEnabled(false);
  WriteFinished = true;
  for (int g = 1; g <= kGroups; ++g) {
    WriteGroups[g] = GroupBoxes()[g]->Checked();
    if (WriteGroups[g]) WriteFinished = false;
  }
  WriteGroupIndex = 0;
  if (WriteFinished) return;
  Report("START sequence\r\n");
  for (const auto& name : unsendable_) Report(Form1->TxtNotSentNoValue + name);
  autoporadi();
}

// Finds the first ticked group after WriteGroupIndex. Example: with groups 2 and 5 ticked and
// index 2, g becomes 5; after 5, g runs past kGroups and the write is finished.
void TForm12::autoporadi() {
  int g = WriteGroupIndex + 1;
  while (g <= kGroups && !WriteGroups[g]) ++g;
  if (g > kGroups) {
    WriteFinished = true;
    // Clearing writing_ before Close makes FormClose resume the keep-alive instead of ending the
    // session.
    StopRunner();
    ShowCommandResult(*Form1, Form1->TxtRemoteWriteFinished);
    Close();
    return;
  }
  WriteGroupIndex = g;
  Script = kWriteGroups[g].build(*Form1, nullptr);
  ScriptLength = static_cast<int>(Script.size());
  Script.push_back({kEnd, kEnd});
  // Telephone numbers are polled every 600 ms, the other groups every 120 ms.
  Timer1.SetInterval(kWriteGroups[g].intervalMs);

  Label1.SetCaption(std::to_string(g));
  ProgressBar1.SetRange(0, ScriptLength);
  ProgressBar1.SetPosition(1);
  Steps.After(Gsm() ? 2500 : 1300, [this] { StartGroup(); });
}

void TForm12::StartGroup() {
  // Whatever came in meanwhile (a keep-alive reply still on its way when the write began)
  // must not be taken for the reply to the group's first command.
  Drain();
  ScriptStep = 0;
  Label2.SetCaption("0");
  // An empty script has only the sentinel at step 0.
  if (Command() == kEnd) {  // nothing to send in this group
    autoporadi();
    return;
  }
  RemoteRetries = 0;
  ReportSent(Command());
  SendCommand();
  Timer1.SetEnabled(true);
}

void TForm12::StopRunner() {
  Timer1.SetEnabled(false);
  Steps.Cancel();
  busy_.reset();
  writing_ = false;
}

void TForm12::Fail(const std::string& message) {
  // Given up, not cancelled: the connection stays and its keep-alive comes back.
  StopRunner();
  ShowCommandResult(*Form1, Form1->TxtRemoteWriteFailed);
  platform::dialogs::ShowMessage(message);
  Close();
}

void TForm12::AskBox(const std::string& command, const std::string& failure,
                     std::function<void()> answered) {
  if (Line) Line->Send(command + "\r\n");
  Report(command + "\r\n");
  RemoteReceived.clear();
  // About 100 polls of a millisecond.
  Steps.Poll(
      1, 100,
      [this] {
        if (Line) RemoteReceived += Line->Receive();
        return EndsWith(RemoteReceived, "OK\r\n");
      },
      std::move(answered),
      [this, failure] {
        Report(failure);
        Fail(Form1->MsgRemoteError + failure);
      });
}

// Each tick disables Timer1, and only the paths that keep waiting enable it again; the others hand
// the next step to Steps.
void TForm12::Timer1Timer() {
  Timer1.SetEnabled(false);
  if (!Visible() || !writing_) return;
  TForm1& f = *Form1;
  // DialTicks counts ticks since the last send or reply; past waitLimit (110 without a Line) the
  // command goes out again.
  const int waitLimit = Line ? Line->ReplyWaitLimit() : 110;
  ++DialTicks;

  if (DialTicks > waitLimit) {  // silent time-out
    SetLamp(Lamp::Green);
    ReportSent(Command());
    SendCommand();
    DialTicks = 0;
    // RepeatCountA counts consecutive silent time-outs and is reset by any complete reply; with
    // the limit of 10, the eleventh gives up.
    if (++RepeatCountA > RemoteRepeatLimit) {
      Fail(f.MsgCannotConnectCommunicator + " '" + f.MsgTimeoutRepeat + "'");
      return;
    }
    Drain();
    Timer1.SetEnabled(true);
    return;
  }

  // A reply may come in pieces over several ticks: gather it until its line is complete.
  if (Line) RemoteReceived += Line->Receive();
  if (!EndsWith(RemoteReceived, "\r\n")) {
    Timer1.SetEnabled(true);
    return;
  }
  ProgressBar1.SetPosition(ScriptStep + 2);
  Report("< " + RemoteReceived);
  RepeatCountA = 0;
  DialTicks = 0;
  // The reply without its CRLF, compared with the script step's expected reply.
  const std::string line = RemoteReceived.substr(0, RemoteReceived.size() - 2);

  // ERR means resend after a second; RepeatCountB counts consecutive ERRs and is reset by the next
  // reply that is not ERR.
  if (line == "ERR") {
    SetLamp(Lamp::Red);
    RemoteReceived.clear();
    Steps.After(1000, [this, &f] {
      ReportSent(Command());
      SendCommand();
      if (++RepeatCountB > RemoteRepeatLimit) {
        Fail(f.MsgCannotConnectCommunicator + " '" + f.MsgTimeoutERR + "'");
        return;
      }
      Timer1.SetEnabled(true);
    });
    return;
  }
  RepeatCountB = 0;

  // A wrong reply is dropped with anything pending, and the same command keeps waiting;
  // RemoteRetries restarts at zero for each new command.
  if (line != Script[ScriptStep].reply) {
    RemoteReceived.clear();
    if (++RemoteRetries > RemoteRepeatLimit) {
      Fail(f.MsgCannotConnectCommunicator + " '" + f.MsgNotReplay + " " + MaskedCommand(Command()) +
           "'");
      return;
    }
    Drain();
    Timer1.SetEnabled(true);
    return;
  }

  // The box took the command; wait for the communicator's acknowledgement.
  RemoteReceived.clear();
  DtmfAckTicks = 0;
  SetLamp(Lamp::ButtonFace);
  AckCycle();
}

// AT@RECE, then AT@RECN 200 ms later, each needing OK within about 100 polls or the write fails. A
// reply ending in BOK also passes AskBox's OK test and is caught below; otherwise the cycle
// repeats, at most 80 times (200 on GSM).
void TForm12::AckCycle() {
  AskBox("AT@RECE", "TX - RECE   not receive OK", [this] {
    Report("< " + RemoteReceived);
    Steps.After(200, [this] {
      AskBox("AT@RECN", "TX - RECN   not receive OK", [this] {
        Report("< " + RemoteReceived);
        ++DtmfAckTicks;
        if (EndsWith(RemoteReceived, "BOK\r\n")) return AfterAcknowledged();
        if (DtmfAckTicks > (Gsm() ? 200 : 80)) return AckMissing();
        AckCycle();
      });
    });
  });
}

// No acknowledgement in time: the command goes out again, at most three times.
void TForm12::AckMissing() {
  Report("TX - RECN dtmf   not receive DTMF -  R E P E A T");
  Steps.After(Gsm() ? 2500 : 1300, [this] {
    Label2.SetCaption(std::to_string(ScriptStep));
    ReportSent(Command());
    SendCommand();
    // RemoteWriteRepeats is reset only by an acknowledgement, so the count runs across every
    // repeat of one command.
    if (++RemoteWriteRepeats > 2) {
      Report("TX - max. repeat");
      Fail(Form1->MsgRemoteError + "TX - max. repeat");
      return;
    }
    Drain();
    Timer1.SetEnabled(true);
  });
}

void TForm12::AfterAcknowledged() {
  RemoteWriteRepeats = 0;
  Report("< " + RemoteReceived);
  Drain();
  // After the pause ScriptStep advances; reaching ScriptLength moves on to the next group,
  // otherwise the next command follows 50 ms later.
  Steps.After(Gsm() ? 2000 : 1000, [this] {
    ++ScriptStep;
    Label2.SetCaption(std::to_string(ScriptStep));
    if (ScriptStep >= ScriptLength) {
      autoporadi();
      return;
    }
    Steps.After(50, [this] { SendNextCommand(); });
  });
}

void TForm12::SendNextCommand() {
  if (Command() == kEnd) {
    autoporadi();
    return;
  }
  // Wrong replies count per command.
  RemoteRetries = 0;
  ReportSent(Command());
  SendCommand();
  RemoteReceived.clear();
  Timer1.SetEnabled(true);
}

void TForm12::FormClose() {
  // Closed while the write was under way: the user cancelled, and the call ends with it.
  const bool cancelled = writing_;
  StopRunner();
  SetGroupControlsEnabled(true);
  // The report is finished only when logging is on, but it is closed either way.
  if (CheckBox5.Checked()) report_.Finish();
  report_.Close();
  RemoteReceived.clear();
  // Step and counters go back to their start values, so the next write begins from step 0.
  ScriptStep = 0;
  RepeatCountA = RepeatCountB = RemoteRetries = RemoteWriteRepeats = DtmfAckTicks = DialTicks = 0;
  RemoteRepeatLimit = 10;
  if (!Line) return;
  if (cancelled) Line->EndSession();
  else Line->ResumeKeepAlive();
}
