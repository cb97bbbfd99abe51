#include "remote/hang_up_box.h"

#include <iterator>
#include <utility>

#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"

namespace {

const struct {
  const char* command;
  int waitMs;
} kSteps[] = {{"ATDE9", 1000}, {"ATDE9", 1000}, {"ATH", 1000}, {"AT@BASIC", 500}};

// The hang-up on the box `serial` went out whole, or not.
void HungUp(TForm1& form, const std::string& serial, bool whole) {
  if (whole) {
    if (serial == form.LineHeldOn) form.LineHeldOn.clear();
    if (serial == form.HangUpOwedTo) form.HangUpOwedTo.clear();
  } else if (!form.LineHeldOn.empty()) {
    form.HangUpOwedTo = form.LineHeldOn;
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

}  // namespace

void HangUpBox(std::function<void()> then) {
  if (!Form1) return;
  TForm1& form = *Form1;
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
    HungUp(form, SelectedSerial(form), false);
    if (then) then();
    return;
  }
  form.AfterHangUp = std::move(then);
  form.HangUpCursor.emplace();
  RunStep(form, SelectedSerial(form), 0, true);
}

bool HangingUp() { return Form1 && Form1->HangUpSteps.Pending(); }

void FinishHangUp() {
  while (HangingUp()) platform::CurrentClock().SleepProcessingMessages(10);
}

void SendOwedHangUp() {
  if (!Form1 || HangingUp() || !Form1->BoxLink) return;
  const std::string serial = SelectedSerial(*Form1);
  if (!serial.empty() && serial == Form1->HangUpOwedTo) HangUpBox();
}

void LineReset(TForm1& form) {
  const std::string serial = SelectedSerial(form);
  if (serial.empty() || serial != form.HangUpOwedTo) return;
  form.HangUpOwedTo.clear();
  ShowLineState(form);
}

void ShowLineState(TForm1& form) {
  if (form.RemoteConnected) return;
  form.StatusBar1.SetPanelText(4, form.HangUpOwedTo.empty() ? form.TxtLocal : form.TxtLineMayBeHeld);
}
