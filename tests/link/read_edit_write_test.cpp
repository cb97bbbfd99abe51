// A technician's session against a device that already holds its own settings: identify, read,
// change one parameter, write. The device must get back exactly what it held, but for the
// changed parameter and the live values the window writes back from the identification.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "support/golden_images.h"

namespace {

using sim::SimAlarm;

// The factory image with a set of a technician's changes, each written out by hand.
std::string DeviceImage(bool newer) {
  std::vector<int> items = newer ? golden::NewLayoutDefaults() : golden::OldLayoutDefaults();
  items.resize(newer ? 436 : 256, 0);
  auto set = [&](int item, int value) { items.at(item - 1) = value; };
  set(2, 12);   // a call is prolonged with "#"
  set(8, 12);   // DTMF answer time: third entry
  set(9, 1);    // parallel mode on
  set(10, 4);   // communicator number 4
  set(11, 1);   // start delay for a PBX
  // Slot 1: "0612" with its Confirm box: 10 + 128, 6, 1, 2, then nothing.
  const int record[16] = {138, 6, 1, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  for (int k = 0; k < 16; ++k) set(81 + k, record[k]);
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v));
  return bytes;
}

struct Layout {
  const char* name;
  SimAlarm::Generation generation;
  bool newer;
};

class ReadEditWrite : public DeviceLinkTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ReadEditWrite, TheDeviceGetsBackItsOwnSettingsWithOnlyTheChangedParameter) {
  const Layout& layout = GetParam();
  auto device = std::make_shared<SimAlarm>(layout.generation);
  const std::string held = DeviceImage(layout.newer);
  device->SetImage(held);
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));

  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(F().Edit1.Text(), "6937");
  EXPECT_TRUE(F().CheckBox1.Checked());

  F().Edit1.SetText("2580");  // a new service password
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device->WriteCompleted());
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  const std::string written = device->Written();
  const size_t count = layout.newer ? 436 : 255;
  ASSERT_EQ(written.size(), count);
  std::string expected = held.substr(0, count);
  expected[3] = 2, expected[4] = 5, expected[5] = 8, expected[6] = 10;  // "2580"
  // Items 12..15 and 78..80 carry the service time, reset counter, firmware version and serial
  // number the device reports when it is identified; the window writes those back, not what
  // the image held.
  const std::set<size_t> live = {12, 13, 14, 15, 78, 79, 80};
  for (size_t item = 1; item <= count; ++item) {
    if (live.count(item)) continue;
    EXPECT_EQ(static_cast<uint8_t>(written[item - 1]), static_cast<uint8_t>(expected[item - 1]))
        << "item " << item;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadEditWrite,
                         ::testing::Values(Layout{"Older", SimAlarm::Generation::Older, false},
                                           Layout{"Newer", SimAlarm::Generation::Newer, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
