// The status poll (Timer2): reconnect the cable, ask the device who it is, switch the menus
// by the kind the last answer reported, fill the status bar and apply the generation view.
#include <chrono>
#include <exception>
#include <future>
#include <functional>
#include <string>

#include "link/device_check.h"
#include "link/generation_view.h"
#include "link/link_state.h"
#include "link/poll_reopen.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"

namespace {

void WriteIdentificationRecord(TForm1& f) {
  f.WriteLog("Connect to: " + f.Label108.Caption());
  f.WriteLog("Serial number: " + f.SerialNumberText);
  f.WriteLog("Version: " + f.FirmwareVersionText);
  f.WriteLog("No. of resets: " + f.ResetCounterText);
  f.WriteLog("Counter: " + f.CounterText);
  f.WriteLog("Service interval: " + f.ServiceTimeText);
}

// The name part of a settings file's full name.
std::string FileNamePart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The question about the generation box with the box's caption in place of %1.
std::string WithGenerationBox(std::string text, const std::string& caption) {
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, caption);
  return text;
}

// The state an open shows, in the window's language.
std::string UsbStateShown(const TForm1& f) {
  return f.UsbStateText == kUsbStateOk ? platform::Added().UsbOk : f.UsbStateText;
}

// Panel 0: "OK-Alarm" only once the device has told its kind. A device on the cable that
// leaves the request unanswered is named as such; when the newer generation's request went
// unanswered the generation box may be wrong (an older device never answers it).
std::string LinkStateText(const TForm1& f) {
  if (!f.UsbConnected) return UsbStateShown(f);
  if (f.IdentUnanswered)
    return f.NewProtocol ? WithGenerationBox(f.TxtNoAnswerCheckGeneration, f.CheckBox38.Caption())
                         : f.TxtNoAnswerFromDevice;
  if (f.Label108.Caption().empty()) return f.TxtWaitingForDevice;
  return UsbStateShown(f);
}

// The window shows no device: its kind and the values of its identification are cleared.
void ForgetShownDevice(TForm1& f) {
  f.SerialNumberText.clear();
  f.ServiceTimeText.clear();
  f.CounterText.clear();
  f.FirmwareVersionText.clear();
  f.ResetCounterText.clear();
  f.Label108.SetCaption("");
  f.Communicator1.SetCaption(f.TxtCommunicator);
}

}  // namespace

void ShowLinkState(TForm1& f, bool linkLost) {
  if (f.WriteUnfinished) {  // the hold's own text stands until the hold ends
    f.StatusBar1.SetPanelText(0, f.TxtIncompleteWriteStatus);
    return;
  }
  f.StatusBar1.SetPanelText(
      0, platform::Added().UsbPanel + ": " + (linkLost ? std::string(kUsbStateNone) : LinkStateText(f)));
}

void TForm1Link::ShowNoDevice() {
  TForm1& f = Self();
  ForgetShownDevice(f);
  f.Label5.SetCaption("");
  f.Label7.SetCaption("");
  f.Label35.SetCaption("");
  // The commands for a device come back with the poll, once the device has identified itself.
  for (ui::MenuItem* item : {&f.Readparameters1, &f.Writeparameters1, &f.Uploadvoicemessages1,
                             &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1})
    item->SetEnabled(false);
}

void TForm1Link::WatchLink() {
  TForm1& f = Self();
  // Only while the poll has the cable: a transfer, a voice or firmware window or a call looks
  // after the link itself.
  if (f.ProgramClosing || !f.PollEnabled || !f.Timer2.Enabled() || f.RemoteConnected ||
      !f.LinkIdentified || UsbLinkAlive(f))
    return;
  // Pulled: whatever comes back on the cable has told nothing yet.
  f.LinkIdentified = false;
  f.LinkLost = true;
  ShowNoDevice();
  f.Firmwareupgrade1.SetEnabled(false);
  f.StatusBar1.SetPanelText(1, "Firmware: ");
  f.StatusBar1.SetPanelText(3, f.TxtReset + ": ");
}

namespace {

void SetMenus(TForm1& f, bool on) {
  for (ui::MenuItem* item : {&f.Communicator1, &f.Help1, &f.Firmwareupgrade1, &f.Remotecontrol1,
                             &f.File1, &f.Option1, &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1})
    item->SetEnabled(on && (item != &f.Remotecontrol1 || RemoteMenuAllowed(f)) &&
                     (item != &f.Firmwareupgrade1 || !f.LinkLost));
}

}  // namespace

// Messages of the poll tick come with the poll stopped, so that no tick runs inside them.
void TForm1Link::ShowFromPoll(const std::function<void()>& show) {
  TForm1& f = Self();
  f.Timer2.SetEnabled(false);
  show();
  f.Timer2.SetEnabled(true);
}

void TForm1Link::Timer2Timer() {
  TForm1& f = Self();
  if (f.ProgramClosing) return;
  if (!f.LogFailure.empty()) ShowFromPoll([this] { TellLogFailure(); });
  // The note cleared after the answer to the power cycle: what became of it.
  if (f.MarkStore.valid() &&
      f.MarkStore.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    ShowFromPoll([this, &f] { AwaitUnfinishedWriteMark(f.MsgMarkNotCleared); });
  MirrorPagesToOverview(f);
  try {
    // The link that the device on the cable identified itself over is kept while it answers;
    // any other is opened anew, in steps on the poll's ticks.
    if (!PollReopenDone(f)) return;
  } catch (const std::exception&) {
    f.Timer1.SetEnabled(false);
  }
  // Whatever the window showed was told over another link: the cable may have come back with
  // another device. No device is shown, and no command is on, until this one has answered.
  if (!f.LinkIdentified) ForgetShownDevice(f);
  // Was the request of the previous tick answered? (A transfer in between replaced it: the
  // kind it was started for stands until a request of the poll goes unanswered.)
  const bool askedBefore = f.IdentAsked;
  if (!f.UsbConnected || f.IdentReceived)
    f.IdentUnanswered = false;
  else if (f.IdentAsked && f.RequestPending && f.PendingRequest == "VER")
    f.IdentUnanswered = true;
  // Over the link opened anew a device has answered whole, or nothing answers at all (a
  // communicator in its loader never does).
  if (f.LinkIdentified || f.IdentUnanswered || !f.UsbConnected) f.LinkLost = false;
  f.IdentAsked = false;
  // The request of the previous tick got no whole answer (or the cable is gone, or the device
  // is held and asked nothing): no device is shown, and the menus below follow that.
  if (!f.IdentReceived && (askedBefore || !f.UsbConnected || CableHeld())) ForgetShownDevice(f);
  const std::string kind = f.Label108.Caption();
  // A voice-module window the user closed opens again only for a module plugged in anew.
  if (!f.UsbConnected || f.IdentUnanswered || (!kind.empty() && kind != "Dozozu"))
    f.VoiceModuleDismissed = false;

  // A voice module locks the window to its one command until the program ends. (Not while a
  // call runs: its window opens once the call is over.)
  if (f.UsbConnected && kind == "Dozozu" && !f.VoiceModuleDismissed && !f.TransferRunning) {
    f.LuxLabel1.SetColor(colours::ButtonFace);
    SetMenus(f, false);
    f.Timer2.SetEnabled(false);
    f.alker1.SetVisible(true);
    f.Communicator1.SetVisible(false);
    if (f.LogEnabled && !kind.empty()) WriteIdentificationRecord(f);
    ShowLinkState(f);  // the module's window holds the tick back
    f.alker1.Click();
    // Once the window has closed (the user dismissed it and it gave the poll back), the bar
    // is put back now, not at the next tick.
    if (!f.VoiceModuleDismissed || !f.PollEnabled) return;
  }
  SetMenus(f, true);
  // A module whose window was closed keeps its command, for the user to open it again; the
  // window clears the kind so that the module is identified afresh, and the menu stays.
  f.alker1.SetVisible(f.UsbConnected &&
                      (kind == "Dozozu" || (kind.empty() && f.VoiceModuleDismissed)));
  // The voice module's own menu stands for it: the device menu (renamed after the module,
  // every item off) would be a second menu of the same name.
  f.Communicator1.SetVisible(!f.alker1.Visible());

  const bool parameterDevice = kind == "Alarm" || kind == "Option" || kind == "Switch";
  if (f.UsbConnected && parameterDevice) {
    for (ui::MenuItem* item : {&f.Readparameters1, &f.Writeparameters1, &f.Firmwareupgrade1,
                               &f.Uploadvoicemessages1, &f.Remotecontrol1})
      item->SetEnabled(item != &f.Remotecontrol1 || RemoteMenuAllowed(f));
    if (kind == "Alarm") {
      f.dELETE1.SetEnabled(true);
      f.Deleteresets1.SetEnabled(true);
    }
    f.Defaultvalue1.SetEnabled(true);
  } else {
    f.LuxLabel1.SetColor(colours::ButtonFace);
    for (ui::MenuItem* item : {&f.Readparameters1, &f.Writeparameters1, &f.Uploadvoicemessages1,
                               &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1})
      item->SetEnabled(false);
  }

  // The one request after the power-cycle confirmation has had its time: no second one goes
  // to a device that may still be in a write.
  if (f.IdentAfterRestartDue && f.RequestPending && f.PendingRequest == "VER") {
    ShowFromPoll([this] {
      HoldAgainAfterRestart("No whole identification after the power cycle: the device is held");
    });
  }
  // A device that may be in a write would store the request as an element.
  if (f.PollEnabled && f.UsbConnected && f.UsbLink && !f.WriteUnfinished) {
    // After the power-cycle confirmation the one request is 'V', which every device answers
    // whole (the newer Alarm with "ask me with 'v'"), whatever the generation box says. A
    // device shown is asked the way it answers; only while none is does the box decide.
    const char request = f.IdentAfterRestartDue ? 'V' : IdentificationRequestFor(f);
    const bool newer = request == 'v';
    f.RequestPending = true;
    f.ExpectedReplyLength = newer ? 34 : 13;
    f.PendingRequest = "VER";
    f.Timer1.SetInterval(1);  // it may still be slowed down for the request before
    f.Timer1.SetEnabled(true);
    f.ReplyImage = ReadUsbReply(f);
    f.LastWriteOk = f.UsbLink->WriteByte(static_cast<uint8_t>(request));
    f.ReplyTicks.Restart();
    f.IdentAsked = true;
  }

  ShowLinkState(f);
  f.StatusBar1.SetPanelText(2, f.TxtFile + ": " + FileNamePart(f.SettingsFileName));
  f.Label5.SetCaption(f.SerialNumberText);
  f.Label218.SetCaption(f.IdentText6);
  f.Label220.SetCaption(f.IdentText7);
  f.Label7.SetCaption(f.ServiceTimeText);
  f.Label35.SetCaption(f.CounterText);
  f.StatusBar1.SetPanelText(1, platform::Added().FirmwarePanel + ": " + f.FirmwareVersionText);
  f.StatusBar1.SetPanelText(3, f.TxtReset + ": " + f.ResetCounterText);

  ApplyGenerationView(f);

  if (f.Label108.Caption() != f.LastDeviceKind) {
    if (f.LogEnabled && !f.Label108.Caption().empty()) WriteIdentificationRecord(f);
    f.LastDeviceKind = f.Label108.Caption();
  }
  f.StatusBar1.SetPanelText(4, f.RemoteConnected          ? f.TxtRemote
                               : f.HangUpOwedTo.empty() ? f.TxtLocal
                                                        : f.TxtLineMayBeHeld);
  ApplyUnfinishedWriteHold();
  f.Timer2.SetInterval(kPollPeriodMs);
  f.IdentReceived = false;
}
