#include "remote/hang_up_box.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"

namespace {

const struct {
  const char* command;
  int waitMs;
} kSteps[] = {{"ATDE9", 1000}, {"ATDE9", 1000}, {"ATH", 1000}, {"AT@BASIC", 500}};

// HangUpOwedTo holds every box owed a hang-up, one serial per line, oldest first (empty:
// none), so that a second box owed one does not make the first one's line look free.
std::vector<std::string> OwedList(const TForm1& form) {
  std::vector<std::string> serials;
  size_t start = 0;
  const std::string& text = form.HangUpOwedTo;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) serials.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return serials;
}

void SetOwedList(TForm1& form, const std::vector<std::string>& serials) {
  form.HangUpOwedTo.clear();
  for (const std::string& serial : serials)
    form.HangUpOwedTo += (form.HangUpOwedTo.empty() ? "" : "\n") + serial;
}

bool Owed(const TForm1& form, const std::string& serial) {
  const std::vector<std::string> owed = OwedList(form);
  return std::find(owed.begin(), owed.end(), serial) != owed.end();
}

void Owe(TForm1& form, const std::string& serial) {
  if (serial.empty() || Owed(form, serial)) return;
  std::vector<std::string> owed = OwedList(form);
  owed.push_back(serial);
  SetOwedList(form, owed);
}

void Forgive(TForm1& form, const std::string& serial) {
  std::vector<std::string> owed = OwedList(form);
  std::erase(owed, serial);
  SetOwedList(form, owed);
}

// The hang-up on the box `serial` went out whole, or not. Another box owed one keeps it.
void HungUp(TForm1& form, const std::string& serial, bool whole) {
  if (whole) {
    if (serial == form.LineHeldOn) form.LineHeldOn.clear();
    Forgive(form, serial);
  } else {
    Owe(form, form.LineHeldOn);
  }
  ShowLineState(form);
}

void RunStep(TForm1& form, const std::string& serial, size_t i, bool whole) {
  if (i == std::size(kSteps)) {
    form.HangUpCursor.reset();
    auto then = std::exchange(form.AfterHangUp, nullptr);
    HungUp(form, serial, whole);
    // What the box answered; a link that fails here is opened again when the box is back,
    // and then gets what it is owed.
    BoxReceive(form);
    if (then) then();
    return;
  }
  form.BoxSendStatus = BoxSend(form, kSteps[i].command + std::string(kCrLf));
  whole = whole && form.BoxSendStatus;
  form.HangUpSteps.After(kSteps[i].waitMs,
                         [&form, serial, i, whole] { RunStep(form, serial, i + 1, whole); });
}

std::string SelectedSerial(const TForm1& form) {
  if (form.SelectedBox < 0 || form.SelectedBox >= TForm1Remote::kBoxSlots) return {};
  return form.BoxSerials[static_cast<size_t>(form.SelectedBox)];
}

// Starts the hang-up of the box `serial` over the open box link.
void StartHangUp(TForm1& form, const std::string& serial, std::function<void()> then) {
  if (HangingUp()) {
    if (then) {
      form.AfterHangUp = [first = std::move(form.AfterHangUp), then = std::move(then)] {
        if (first) first();
        then();
      };
    }
    return;
  }
  if (!form.BoxLink) {
    HungUp(form, serial, false);
    if (then) then();
    return;
  }
  form.AfterHangUp = std::move(then);
  form.HangUpCursor.emplace();
  RunStep(form, serial, 0, true);
}

}  // namespace

void HangUpBox(std::function<void()> then) {
  if (!Form1) return;
  StartHangUp(*Form1, SelectedSerial(*Form1), std::move(then));
}

bool HangingUp() { return Form1 && Form1->HangUpSteps.Pending(); }

void FinishHangUp() {
  while (HangingUp()) platform::CurrentClock().SleepProcessingMessages(10);
}

void SendOwedHangUp() {
  if (!Form1 || HangingUp() || !Form1->BoxLink) return;
  const std::string serial = SelectedSerial(*Form1);
  if (!serial.empty() && Owed(*Form1, serial)) HangUpBox();
}

void LineReset(TForm1& form) {
  const std::string serial = SelectedSerial(form);
  if (serial.empty() || !Owed(form, serial)) return;
  Forgive(form, serial);
  ShowLineState(form);
}

std::vector<std::string> OwedHangUps(const TForm1& form) { return OwedList(form); }

void HangUpOwedAtClose(TForm1& form) {
  FinishHangUp();
  std::string unreached;
  for (const std::string& serial : OwedList(form)) {
    if (!form.BoxLink || SelectedSerial(form) != serial) {
      form.BoxLink.reset();
      try {
        form.BoxLink = OpenInterfaceBox(serial);
      } catch (const TFT232Exception&) {
        unreached += (unreached.empty() ? "" : ", ") + serial;
        continue;
      }
      // A link that fails midway is opened again by this box's serial.
      const auto at = std::find(form.BoxSerials.begin(), form.BoxSerials.end(), serial);
      form.SelectedBox = at == form.BoxSerials.end()
                             ? -1
                             : static_cast<int>(at - form.BoxSerials.begin());
    }
    // Once: a box that fails now is not waited for.
    StartHangUp(form, serial, {});
    FinishHangUp();
    if (Owed(form, serial)) unreached += (unreached.empty() ? "" : ", ") + serial;
  }
  if (!unreached.empty())
    platform::dialogs::ShowMessage(form.MsgInterfaceBox + " " + unreached + ": " +
                                   form.TxtLineMayBeHeld);
}

void ShowLineState(TForm1& form) {
  if (form.RemoteConnected) return;
  form.StatusBar1.SetPanelText(4, form.HangUpOwedTo.empty() ? form.TxtLocal : form.TxtLineMayBeHeld);
}
