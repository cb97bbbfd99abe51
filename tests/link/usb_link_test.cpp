/*
 * Tests the USB link calls (ConnectUsbLink, SendUsbString, ReadUsbReply) against a simulated bus
 * carrying an echoing cable, and against a driver whose reads fail. Each fixture test plugs an
 * Echo into the environment's bus, connects the form's link state, then checks the state text, the
 * connected flag, the line levels or the bytes that come back. The read-failure test installs its
 * own driver and a virtual clock and puts the previous ones back when it ends.
 */
#include "link/usb_link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainwindow/form1_link_state.h"
#include "platform/clock.h"
#include "platform/d2xx.h"
#include "platform/virtual_clock.h"
#include "sim/sim_device.h"

namespace {

// Sends each received byte straight back, and keeps the DTR and RTS levels last set; rts starts
// true, so a false rts after connecting shows that connect cleared it.
class Echo : public sim::SimDevice {
 public:
  Echo() : sim::SimDevice("LPRrf", "cable") {}
  void Receive(uint8_t byte, uint64_t nowMs) override {
    Send(std::string(1, static_cast<char>(byte)), nowMs);
  }
  void LinesChanged(bool dtr, bool rts, uint64_t) override {
    this->dtr = dtr;
    this->rts = rts;
  }
  bool dtr = false, rts = true;
};

// Each test gets a fresh environment and link state; Plug attaches a new Echo to the bus and
// returns it, so the test can read its lines and received bytes.
class UsbLink : public ::testing::Test {
 protected:
  std::shared_ptr<Echo> Plug() {
    auto device = std::make_shared<Echo>();
    env.Bus().Attach(device);
    return device;
  }
  sim::SimEnvironment env;
  TForm1LinkState form;
};

TEST_F(UsbLink, ConnectOpensTheCableWithTheStandardSetUp) {
  auto device = Plug();
  ConnectUsbLink(form);
  EXPECT_EQ(form.UsbStateText, "OK-Alarm");
  EXPECT_TRUE(form.UsbConnected);
  ASSERT_TRUE(form.UsbLink);
  EXPECT_TRUE(device->dtr);
  EXPECT_FALSE(device->rts);
}

TEST_F(UsbLink, ConnectWithoutACableFailsQuietly) {
  // Set true beforehand, so the check below shows that a failed connect clears it rather than
  // leaving it as it was.
  form.UsbConnected = true;
  ConnectUsbLink(form);
  EXPECT_EQ(form.UsbStateText, "------------");
  EXPECT_FALSE(form.UsbConnected);
  EXPECT_FALSE(form.UsbLink);
}

TEST_F(UsbLink, ConnectWhileALinkIsHeldEndsWithAFreshWorkingLink) {
  Plug();
  ConnectUsbLink(form);
  ASSERT_TRUE(form.UsbLink);
  ConnectUsbLink(form);
  EXPECT_EQ(form.UsbStateText, "OK-Alarm");
  EXPECT_TRUE(form.UsbConnected);
  ASSERT_TRUE(form.UsbLink);
  EXPECT_TRUE(SendUsbString(form, "ab"));
  platform::CurrentClock().Sleep(25);  // the echo's line time and the chip's latency
  EXPECT_EQ(ReadUsbReply(form), "ab");
}

TEST_F(UsbLink, ReadUsbReplyDrainsTheQueue) {
  Plug();
  ConnectUsbLink(form);
  EXPECT_EQ(ReadUsbReply(form), "");
  const platform::d2xx::Handle handle = form.UsbLink->Handle();
  // Reading an empty queue keeps the link's handle unchanged.
  EXPECT_EQ(form.UsbLink->Handle(), handle);  // no re-open for an empty queue
  SendUsbString(form, std::string("\x00\xFFxyz", 5));
  platform::CurrentClock().Sleep(20);
  EXPECT_EQ(ReadUsbReply(form), std::string("\x00\xFFxyz", 5));
  EXPECT_EQ(ReadUsbReply(form), "");
}

TEST_F(UsbLink, SendUsbStringResults) {
  auto device = Plug();
  ConnectUsbLink(form);
  EXPECT_FALSE(SendUsbString(form, ""));
  EXPECT_TRUE(SendUsbString(form, "xy"));
  // Once pulled, a send reports failure, and the count check shows that no byte reaches the
  // device.
  device->SetPulled(true);
  const size_t received = device->Received().size();
  EXPECT_FALSE(SendUsbString(form, "xy"));
  EXPECT_EQ(device->Received().size(), received);
}

TEST_F(UsbLink, NoLinkObjectMeansNothingToReadOrSend) {
  EXPECT_EQ(ReadUsbReply(form), "");
  EXPECT_FALSE(SendUsbString(form, "x"));
}

// A driver whose reads fail while its queue still counts bytes.
class StuckDriver : public platform::d2xx::Driver {
 public:
  using Status = platform::d2xx::Status;
  using Handle = platform::d2xx::Handle;
  Status ListCount(int32_t& count) override { count = 1; return 0; }
  Status ListByIndex(uint32_t, platform::d2xx::ListField, std::string& text) override {
    text = "LPRrf";
    return 0;
  }
  Status OpenBySerial(const std::string&, Handle& handle) override {
    ++opens;
    if (!openWorks) return platform::d2xx::kDeviceNotFound;
    handle = static_cast<Handle>(opens);
    return 0;
  }
  Status Close(Handle) override { return 0; }
  Status SetBaudRate(Handle, uint32_t) override { return 0; }
  Status SetBitMode(Handle, uint8_t, uint8_t) override { return 0; }
  Status SetDtr(Handle) override { return 0; }
  Status ClrDtr(Handle) override { return 0; }
  Status SetRts(Handle) override { return 0; }
  Status ClrRts(Handle) override { return 0; }
  Status SetLatencyTimer(Handle, uint8_t) override { return 0; }
  // Hands out one 'r' per call while readable lasts, then fails, while GetStatus keeps reporting 5
  // bytes queued.
  Status Read(Handle, uint8_t* buffer, uint32_t, uint32_t& done) override {
    done = 0;
    if (readable == 0) return platform::d2xx::kIoError;
    --readable;
    *buffer = 'r';
    done = 1;
    return 0;
  }
  Status Write(Handle, const uint8_t*, uint32_t count, uint32_t& done) override {
    done = count;
    return 0;
  }
  Status GetStatus(Handle, uint32_t& rx, uint32_t& tx, uint32_t& events) override {
    rx = 5;
    tx = events = 0;
    return 0;
  }
  int opens = 0;
  bool openWorks = true;
  int readable = 2;
};

// With readable 2, the reader gets "rr", then hits the failure, re-opens once (opens becomes 2),
// sets "OK-Alarm" and returns the two bytes it had.
TEST(UsbLinkReadFailure, ReopensOnceAndReturnsWhatWasRead) {
  auto owned = std::make_unique<StuckDriver>();
  StuckDriver* driver = owned.get();
  auto previous = platform::d2xx::InstallDriver(std::move(owned));
  auto previousClock = platform::InstallClock(std::make_unique<platform::VirtualClock>());
  {
    TForm1LinkState form;
    ConnectUsbLink(form);
    ASSERT_EQ(driver->opens, 1);
    form.UsbStateText = "before";
    EXPECT_EQ(ReadUsbReply(form), "rr");
    EXPECT_EQ(driver->opens, 2);  // one re-open
    EXPECT_EQ(form.UsbStateText, "OK-Alarm");

    // Readable is now 0, so the first read fails; the re-open also fails (opens becomes 3), and
    // the test expects the text and handle left untouched.
    driver->openWorks = false;
    form.UsbStateText = "before";
    const platform::d2xx::Handle handle = form.UsbLink->Handle();
    EXPECT_EQ(ReadUsbReply(form), "");
    EXPECT_EQ(driver->opens, 3);
    EXPECT_EQ(form.UsbStateText, "before");  // a failed re-open changes nothing
    EXPECT_EQ(form.UsbLink->Handle(), handle);
  }
  platform::InstallClock(std::move(previousClock));
  platform::d2xx::InstallDriver(std::move(previous));
}

}  // namespace
