#include "link/ft232.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "sim/sim_device.h"

namespace {

// A device that echoes every byte and remembers its modem lines.
class LineWatcher : public sim::SimDevice {
 public:
  using sim::SimDevice::SimDevice;
  void Receive(uint8_t byte, uint64_t nowMs) override {
    Send(std::string(1, static_cast<char>(byte)), nowMs);
  }
  void LinesChanged(bool dtr, bool rts, uint64_t) override {
    this->dtr = dtr;
    this->rts = rts;
  }
  void Opened(uint64_t nowMs) override { openedAt = nowMs; }
  void Closed(uint64_t nowMs) override { closedAt = nowMs; }
  bool dtr = false, rts = false;
  uint64_t openedAt = 0, closedAt = 0;
};

class FT232 : public ::testing::Test {
 protected:
  std::shared_ptr<LineWatcher> Plug(const std::string& serial, const std::string& description) {
    auto device = std::make_shared<LineWatcher>(serial, description);
    env.Bus().Attach(device);
    return device;
  }
  sim::SimEnvironment env;
};

TEST_F(FT232, OpenOfAnAbsentDeviceRaisesWithItsSerial) {
  Plug("LPRrf", "cable");
  try {
    TFT232 link("NOPE1");
    FAIL() << "opened";
  } catch (const TFT232Exception& e) {
    EXPECT_STREQ(e.what(), "Device NOPE1 can not open");
  }
}

TEST_F(FT232, ReadsAndWritesSingleBytes) {
  Plug("LPRrf", "cable");
  TFT232 link("LPRrf");
  uint8_t byte = 0;
  EXPECT_FALSE(link.ReadByte(byte));  // nothing waits
  EXPECT_EQ(link.RxQueueCount(), 0);
  EXPECT_TRUE(link.WriteByte(0x41));
  platform::CurrentClock().Sleep(25);  // the echo's line time and the chip's latency
  EXPECT_EQ(link.RxQueueCount(), 1);
  ASSERT_TRUE(link.ReadByte(byte));
  EXPECT_EQ(byte, 0x41);
}

TEST_F(FT232, ModemLineSwitchesAreInverted) {
  auto device = Plug("LPRrf", "cable");
  TFT232 link("LPRrf");
  link.SetDTR(false);
  link.SetRTS(true);
  EXPECT_TRUE(device->dtr);
  EXPECT_FALSE(device->rts);
  link.SetDTR(true);
  link.SetRTS(false);
  EXPECT_FALSE(device->dtr);
  EXPECT_TRUE(device->rts);
}

TEST_F(FT232, BitModeKeepsItsStatusAndAPulledCableFailsQuietly) {
  auto device = Plug("LPRrf", "cable");
  TFT232 link("LPRrf");
  EXPECT_EQ(link.LastStatus(), 0u);
  EXPECT_TRUE(link.SetBitMode(0, 0));
  EXPECT_EQ(link.LastStatus(), 0u);
  link.WriteByte(1);
  platform::CurrentClock().Sleep(5);
  device->SetPulled(true);
  EXPECT_FALSE(link.SetBitMode(0, 0));
  EXPECT_NE(link.LastStatus(), 0u);
  EXPECT_FALSE(link.WriteByte(1));
  EXPECT_EQ(link.RxQueueCount(), 0);
  EXPECT_EQ(link.TxQueueCount(), 0);
}

// The driver gets 10 ms after a close before the next open; the close itself returns at once
// (it runs on the window's thread after every identification), and only an open that comes
// sooner waits, for what is left.
TEST_F(FT232, ClosingReturnsAtOnceAndTheNextOpenComesTenMillisecondsAfterIt) {
  auto cable = Plug("LPRrf", "cable");
  auto box = Plug("BOX01", "box");
  auto& clock = platform::CurrentClock();
  const struct {
    uint64_t gapMs;  // from the close to the open asked for
    const char* serial;
  } cases[] = {{0, "LPRrf"}, {4, "LPRrf"}, {9, "BOX01"}, {10, "LPRrf"}, {250, "BOX01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gapMs);
    auto link = std::make_unique<TFT232>("LPRrf");
    const uint64_t closedAt = clock.TickCount();
    link.reset();
    EXPECT_EQ(clock.TickCount(), closedAt) << "the close waited";
    EXPECT_EQ(cable->closedAt, closedAt);
    clock.Sleep(static_cast<int>(c.gapMs));
    TFT232 next(c.serial);
    const uint64_t openedAt = std::string(c.serial) == "LPRrf" ? cable->openedAt : box->openedAt;
    EXPECT_EQ(openedAt, closedAt + std::max<uint64_t>(c.gapMs, 10));
    clock.Sleep(100);  // the next case's close comes long after this one's
  }
}

TEST_F(FT232, ListingCutsAtFortyNineCharactersAndKeepsTheLastGoodText) {
  const std::string longName(60, 'x');
  Plug("LPRrf", "cable");
  Plug(std::string(55, 's'), longName);
  ASSERT_EQ(GetFTDeviceCount(), 0u);
  EXPECT_EQ(FTDeviceCount, 2);
  ASSERT_EQ(GetFTDeviceSerialNo(0), 0u);
  EXPECT_EQ(FTListText, "LPRrf");
  ASSERT_EQ(GetFTDeviceDescription(1), 0u);
  EXPECT_EQ(FTListText, std::string(49, 'x'));
  ASSERT_EQ(GetFTDeviceSerialNo(1), 0u);
  EXPECT_EQ(FTListText, std::string(49, 's'));
  EXPECT_NE(GetFTDeviceSerialNo(7), 0u);
  EXPECT_EQ(FTListText, std::string(49, 's'));
}

}  // namespace
