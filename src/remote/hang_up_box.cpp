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

void RunStep(TForm1& form, size_t i) {
  if (i == std::size(kSteps)) {
    BoxReceive(form);
    form.HangUpCursor.reset();
    if (auto then = std::exchange(form.AfterHangUp, nullptr)) then();
    return;
  }
  form.BoxSendStatus = BoxSend(form, kSteps[i].command + std::string(kCrLf));
  form.HangUpSteps.After(kSteps[i].waitMs, [&form, i] { RunStep(form, i + 1); });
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
    if (then) then();
    return;
  }
  form.AfterHangUp = std::move(then);
  form.HangUpCursor.emplace();
  RunStep(form, 0);
}

bool HangingUp() { return Form1 && Form1->HangUpSteps.Pending(); }

void FinishHangUp() {
  while (HangingUp()) platform::CurrentClock().SleepProcessingMessages(10);
}
