// Sends that no reply paces: the first element of a write follows the command after a whole
// classic tick (nothing answers the command, so the device gets the time it always had), and
// a device that never answers the identification request costs no more cable queries than one
// that answers.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/d2xx.h"
#include "platform/program_dir.h"
#include "sim/sim_device.h"
#include "sim/sim_devices.h"

namespace {

// A parameter device that notes when each host byte reached it.
template <class Device>
class Timed : public Device {
 public:
  using Device::Device;
  void Receive(uint8_t byte, uint64_t nowMs) override {
    arrivals.push_back({byte, nowMs});
    Device::Receive(byte, nowMs);
  }
  struct Arrival {
    uint8_t byte;
    uint64_t ms;
  };
  std::vector<Arrival> arrivals;
  // From the 'P' of the write command to the first element, in ms; -1 when there was none.
  long long CommandToFirstElement() const {
    for (size_t i = 1; i + 1 < arrivals.size(); ++i)
      if (arrivals[i - 1].byte == 'W' && arrivals[i].byte == 'P')
        return static_cast<long long>(arrivals[i + 1].ms - arrivals[i].ms);
    return -1;
  }
};

// Runs the message loop on the real clock until `done`; false after `limitMs`.
template <class Done>
bool RunUntil(Done done, int limitMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::CurrentClock().SleepProcessingMessages(1);
  }
  return true;
}

template <class Device>
void ExpectFirstElementAWholeTickAfterTheCommand(const char* name, std::shared_ptr<Device> device) {
  SCOPED_TRACE(name);
  QTemporaryDir programDir;  // where the write is noted in "Config.ini"
  platform::SetProgramDir(programDir.path().toStdString());
  auto previous = platform::d2xx::InstallDriver(std::make_unique<sim::SimBus>());
  static_cast<sim::SimBus&>(platform::d2xx::CurrentDriver()).Attach(device);
  {
    TForm1 form;
    Form1 = &form;
    form.SetDefaultParameters();
    ConnectUsbLink(form);
    form.PollEnabled = form.UsbConnected;
    ASSERT_TRUE(RunUntil([&] { return form.Writeparameters1.Enabled(); }, 10000));
    form.Writeparameters1.Click();
    EXPECT_TRUE(RunUntil(
        [&] { return !form.RequestPending && form.PollEnabled && form.Timer2.Enabled(); }, 20000));
    EXPECT_TRUE(device->WriteCompleted());
    EXPECT_GE(device->CommandToFirstElement(), 14);
    Form1 = nullptr;
  }
  platform::d2xx::InstallDriver(std::move(previous));
  platform::SetProgramDir("");
}

TEST(UnpacedSends, TheFirstElementFollowsTheWriteCommandAfterAWholeTickOnTheRealClock) {
  ExpectFirstElementAWholeTickAfterTheCommand(
      "Alarm", std::make_shared<Timed<sim::SimAlarm>>(sim::SimAlarm::Generation::Older));
  ExpectFirstElementAWholeTickAfterTheCommand("Option", std::make_shared<Timed<sim::SimOption>>());
  ExpectFirstElementAWholeTickAfterTheCommand("Switch", std::make_shared<Timed<sim::SimSwitch>>());
}

// The simulated bus, counting the receive-queue queries (each a USB read on a real cable).
class CountingBus : public sim::SimBus {
 public:
  Status GetStatus(Handle handle, uint32_t& rx, uint32_t& tx, uint32_t& events) override {
    ++queries;
    return SimBus::GetStatus(handle, rx, tx, events);
  }
  long queries = 0;
};

// Cable queries a second over `seconds` of the poll with `device` on the cable, from the end of
// `first` (run once the poll has settled; it returns once the window is idle again).
double QueriesPerSecond(std::shared_ptr<sim::SimDevice> device, int seconds,
                        const std::function<void(TForm1&, platform::VirtualClock&)>& first = {}) {
  sim::SimEnvironment env;  // the virtual clock
  QTemporaryDir programDir;  // where a write is noted in "Config.ini"
  platform::SetProgramDir(programDir.path().toStdString());
  auto previous = platform::d2xx::InstallDriver(std::make_unique<CountingBus>());
  auto& bus = static_cast<CountingBus&>(platform::d2xx::CurrentDriver());
  bus.Attach(device);
  double rate = 0;
  {
    TForm1 form;
    Form1 = &form;
    form.SetDefaultParameters();
    ConnectUsbLink(form);
    form.PollEnabled = form.UsbConnected;
    env.Clock().Advance(5000);  // settled: identified, or found not to answer
    if (first) first(form, env.Clock());
    const long from = bus.queries;
    env.Clock().Advance(static_cast<uint64_t>(seconds) * 1000);
    rate = static_cast<double>(bus.queries - from) / seconds;
    Form1 = nullptr;
  }
  platform::d2xx::InstallDriver(std::move(previous));
  platform::SetProgramDir("");
  return rate;
}

TEST(UnpacedSends, ASilentDeviceCostsAboutAsManyCableQueriesAsOneThatAnswers) {
  for (auto generation : {sim::SimAlarm::Generation::Older, sim::SimAlarm::Generation::Newer}) {
    auto answering = std::make_shared<sim::SimAlarm>(generation);
    auto silent = std::make_shared<sim::SimAlarm>(generation);
    silent->Fault().silent = true;
    const double answered = QueriesPerSecond(answering, 30);
    const double unanswered = QueriesPerSecond(silent, 30);
    EXPECT_GT(answered, 0);
    // Ticking every millisecond for the whole poll period would be several hundred a second;
    // the first 20 ms of 1 ms ticks and the looks after it stay within twice an answer's cost.
    EXPECT_LT(unanswered, 2 * answered) << unanswered << " against " << answered;
    EXPECT_LT(unanswered, 40);
  }
}

}  // namespace

namespace {

// After a read or a write nothing is due until the poll asks again: the pump rests, and the
// cable is asked no more often than while the poll alone runs.
TEST(UnpacedSends, AfterATransferTheCableIsAskedAsSeldomAsWhileThePollAloneRuns) {
  for (auto menu : {&TForm1::Readparameters1, &TForm1::Writeparameters1}) {
    const auto transfer = [menu](TForm1& form, platform::VirtualClock& clock) {
      ASSERT_TRUE((form.*menu).Enabled());
      (form.*menu).Click();
      ASSERT_TRUE(clock.RunUntil(
          [&] { return !form.RequestPending && form.Timer2.Enabled() && !form.pbPB.Visible(); },
          30000));
    };
    const double poll = QueriesPerSecond(
        std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older), 3);
    const double afterTransfer = QueriesPerSecond(
        std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older), 3, transfer);
    EXPECT_LT(afterTransfer, 1.5 * poll) << afterTransfer << " against " << poll;
    EXPECT_LT(afterTransfer, 40);
  }
}

}  // namespace
