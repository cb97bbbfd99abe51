#include "remote/hang_up_box.h"

#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"

void HangUpBox() {
  if (!Form1 || !Form1->BoxLink) return;
  TForm1& form = *Form1;
  const std::string crlf = kCrLf;
  const struct {
    const char* command;
    int waitMs;
  } steps[] = {{"ATDE9", 1000}, {"ATDE9", 1000}, {"ATH", 1000}, {"AT@BASIC", 500}};
  for (const auto& step : steps) {
    form.BoxSendStatus = BoxSend(form, step.command + crlf);
    platform::CurrentClock().Sleep(step.waitMs);
  }
  BoxReceive(form);
}
