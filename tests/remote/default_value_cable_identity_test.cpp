// "Default value" with no read of the device on the cable kept: what identifies the device (its
// serial number, service time, reset counter and firmware version) goes out as the device on
// the cable tells it right before the write, never as the window's labels show it. They can
// show another device: the communicator just read over the telephone line, until the poll's
// next tick, or the device that was on the cable before its far end moved. A device that does
// not answer the question gets nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/kept_read.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "platform/program_dir.h"
#include "remote_fixture.h"
#include "sim/sim_devices.h"

namespace {

// The items of the older layout written from the identification, as the device's own answer
// tells them: service time (hours within the day, whole days), reset counter (high, low),
// firmware version, serial number (high, low).
std::vector<std::pair<int, int>> ToldItems(const sim::Identity& id) {
  int hours = 0, days = 0, resetsLow = 0, resetsHigh = 0;
  for (const sim::IdentPair& pair : id.pairs) {
    if (pair.letter == 'H') hours = pair.value;
    if (pair.letter == 'D') days = pair.value;
    if (pair.letter == 'I') resetsLow = pair.value;
    if (pair.letter == 'J') resetsHigh = pair.value;
  }
  return {{12, hours},         {13, days}, {14, resetsHigh},         {15, resetsLow},
          {78, id.version},    {79, id.serial >> 8}, {80, id.serial & 0xFF}};
}

std::string With(std::string image, const std::vector<std::pair<int, int>>& items) {
  for (auto [item, v] : items) image[static_cast<size_t>(item - 1)] = static_cast<char>(v);
  return image;
}

// An Alarm of the older generation, with serial number 12345 and counters of its own, holding
// what it tells in its identification items and a technician's setting the factory undoes
// (parallel mode on).
std::shared_ptr<sim::SimAlarm> CableAlarm(uint8_t hours, uint8_t days, uint8_t resets,
                                          uint8_t version, uint16_t serial = 12345) {
  auto alarm = std::make_shared<sim::SimAlarm>();
  alarm->Ident().serial = serial;
  alarm->Ident().version = version;
  alarm->Ident().pairs = {{{'I', resets}, {'J', 1}, {'H', hours}, {'D', days}}};
  alarm->SetImage(With(With(OlderFactoryImage(), ToldItems(alarm->Ident())), {{9, 1}}));
  return alarm;
}

enum class Before { RemoteRead, MovedSameSerial, MovedOtherSerial, Silent };

struct CableCase {
  const char* name;
  Before before;  // what happens between the poll's last answer and the click
  bool written;
};

const CableCase kCases[] = {
    {"AfterARemoteRead", Before::RemoteRead, true},
    // Counters of its own under the same serial number: the poll has not seen them yet.
    {"FarEndMovedToTheSameSerialNumber", Before::MovedSameSerial, true},
    {"FarEndMovedToAnotherSerialNumber", Before::MovedOtherSerial, false},
    {"NoAnswer", Before::Silent, false},
};

std::string CaseName(const ::testing::TestParamInfo<CableCase>& info) { return info.param.name; }

class DefaultValueCableIdentity : public RemoteTest,
                                  public ::testing::WithParamInterface<CableCase> {
 protected:
  DefaultValueCableIdentity() {
    // The mark of a write under way goes to a "Config.ini" of this test's own.
    platform::SetProgramDir(folder_.string());
    cable_ = CableAlarm(3, 2, 5, 38);
    Bus().Attach(cable_);
    ConnectUsbLink(F());
    F().PollEnabled = true;
  }

  ~DefaultValueCableIdentity() override { platform::SetProgramDir(""); }

  // The poll has shown the Alarm and its answer is in: no request of the poll is out.
  bool Identified() {
    return Clock().RunUntil(
        [&] {
          return F().Label108.Caption() == "Alarm" && F().Defaultvalue1.Enabled() &&
                 !F().RequestPending;
        },
        15000);
  }

  // A call to a communicator whose image has a serial number, service time and reset counter
  // of its own, its image read into the window, and the call ended: the labels show that
  // communicator's serial number and service time until the poll's next tick.
  void ReadRemoteAndHangUp() {
    std::string remote = OlderFactoryImage();
    remote = With(remote, {{12, 20}, {13, 40}, {14, 7}, {15, 9}, {79, 0x12}, {80, 0x34}});
    ConnectedTo(remote);
    ASSERT_TRUE(F().RemoteConnected);
    Read().RunModalLoop = [this] {
      Read().Button1.UserClick();
      Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
    };
    F().readdata1.Click();
    ASSERT_EQ(F().NewImage, remote);
    F().Unconnect1.Click();
    ASSERT_FALSE(F().TransferRunning);
    ASSERT_EQ(F().Label5.Caption(), "04660") << "the label shows the remote communicator";
  }

  // The device on the cable once `before` has happened.
  std::shared_ptr<sim::SimAlarm> Prepare(Before before) {
    switch (before) {
      case Before::RemoteRead:
        ReadRemoteAndHangUp();
        break;
      case Before::MovedSameSerial:
      case Before::MovedOtherSerial: {
        auto moved = CableAlarm(7, 4, 9, 41, before == Before::MovedSameSerial ? 12345 : 4242);
        Bus().MoveFarEnd(moved);
        return moved;
      }
      case Before::Silent:
        cable_->Fault().silent = true;
        break;
    }
    return cable_;
  }

  std::shared_ptr<sim::SimAlarm> cable_;
};

}  // namespace

TEST_P(DefaultValueCableIdentity, WithNoReadKeptTheDeviceOnTheCableKeepsItsOwn) {
  const CableCase& c = GetParam();
  ASSERT_TRUE(Identified());
  ASSERT_EQ(KeptReadOf(F()), nullptr) << "no read kept";
  const std::shared_ptr<sim::SimAlarm> device = Prepare(c.before);
  ASSERT_FALSE(HasFatalFailure());
  const std::string held = device->Image();
  ForgetMessages();

  ASSERT_TRUE(F().Defaultvalue1.Enabled());
  Answers() = {platform::dialogs::Answer::Yes};
  F().Defaultvalue1.Click();
  ASSERT_TRUE(CableIdle());

  const std::string result = F().StatusBar1.PanelText(kResultPanel);
  if (!c.written) {
    EXPECT_FALSE(device->WriteCompleted());
    EXPECT_EQ(device->Image(), held);
    EXPECT_NE(result, F().TxtParametersWritten);
    EXPECT_EQ(Messages().size(), 2u) << "after the question, a message says why nothing was written";
    return;
  }
  ASSERT_TRUE(device->WriteCompleted());
  EXPECT_EQ(result, F().TxtParametersWritten);
  EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  // The factory's value in every item written, but the device's own identification.
  std::string expected = held;
  const std::vector<int> factory = golden::OldLayoutDefaults();
  for (size_t i = 0; i < factory.size(); ++i) expected[i] = static_cast<char>(factory[i]);
  expected = With(expected, ToldItems(device->Ident()));
  for (size_t item = 1; item <= expected.size(); ++item)
    EXPECT_EQ(device->Item(item), static_cast<uint8_t>(expected[item - 1])) << "item " << item;
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultValueCableIdentity, ::testing::ValuesIn(kCases), CaseName);
