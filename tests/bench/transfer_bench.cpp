// Wall time of a full-size read and write against the simulated newer Alarm at line pace,
// with the real clock and the real window timers. Not a test: run it by hand.
#include <QApplication>

#include <cstdlib>

#include <chrono>
#include <cstdio>
#include <memory>

#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/d2xx.h"
#include "platform/dialogs.h"
#include "sim/sim_devices.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the message loop until `done` holds; false after `limitMs`.
template <class Done>
bool RunUntil(Done done, int limitMs) {
  const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (Clock::now() > end) return false;
    platform::CurrentClock().SleepProcessingMessages(1);
  }
  return true;
}

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);  // no window
  QApplication app(argc, argv);
  platform::dialogs::InstallBackend(std::make_unique<platform::dialogs::ScriptedBackend>());
  auto alarm = std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer);
  auto bus = std::make_unique<sim::SimBus>();
  bus->Attach(alarm);
  platform::d2xx::InstallDriver(std::move(bus));

  TForm1 form;
  Form1 = &form;
  form.SetDefaultParameters();
  ConnectUsbLink(form);
  form.PollEnabled = form.UsbConnected;
  const auto idle = [&form] {
    return !form.RequestPending && form.PollEnabled && form.Timer2.Enabled() && !form.pbPB.Visible();
  };
  if (!RunUntil([&] { return form.NewProtocol && form.Readparameters1.Enabled(); }, 20000)) {
    std::fprintf(stderr, "the simulated Alarm was not identified\n");
    return 1;
  }

  auto start = Clock::now();
  form.Readparameters1.Click();
  const auto sent = Clock::now();
  RunUntil([&] { return !form.RequestPending; }, 20000);
  // The dispatcher ends the request and then returns to idle (about 1 s of pauses) inside the
  // same tick; the tick count tells when the reply was complete.
  const int ticks = form.ReplyTicks.Ticks();
  const double reply = Seconds(sent);
  RunUntil(idle, 20000);
  std::printf(
      "read  436 bytes: %.2f s in all; reply complete at pump tick %d; %.2f s from request to "
      "idle (%s)\n",
      Seconds(start), ticks, reply, form.ReplyImage == alarm->Image() ? "ok" : "FAILED");

  start = Clock::now();
  form.Writeparameters1.Click();
  const auto first = Clock::now();
  RunUntil([&] { return !form.RequestPending; }, 60000);
  const double handshakes = Seconds(first) - 1.055;  // less the return to idle
  RunUntil(idle, 20000);
  std::printf("write 436 elements: %.2f s in all, %.2f s of handshakes (%.1f ms each) (%s)\n",
              Seconds(start), handshakes, handshakes * 1000 / 436,
              alarm->WriteCompleted() ? "ok" : "FAILED");
  Form1 = nullptr;
  return 0;
}
