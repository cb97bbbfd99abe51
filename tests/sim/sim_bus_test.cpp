/*
 * Tests the simulated bus through its driver-style calls, as the program's links would make them.
 * The fixture attaches two echo devices: one records open, close and modem-line events, and the
 * other is listed second. Each test opens a handle by serial, writes, lets the virtual clock run
 * and checks what comes back and when. Timing is one kByteTimeMs per byte plus the chip's latency
 * hold, which a test either fixes at 0 or sets through SetLatencyTimer. Other tests cover pulled
 * and detached devices, a moved far end, refused handles and buffers, a Timer on the virtual
 * clock, and how SimEnvironment swaps the current driver and clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/timer.h"
#include "sim/echo_device.h"
#include "sim/sim_device.h"

namespace d2xx = platform::d2xx;

namespace {

// Records what the bus tells the device.
class RecordingDevice : public sim::EchoDevice {
 public:
  using EchoDevice::EchoDevice;
  // Opened and Closed record the bus's time of the call, so tests can check when the device was
  // told.
  void Opened(uint64_t now) override { events.push_back("open@" + std::to_string(now)); }
  void Closed(uint64_t now) override { events.push_back("close@" + std::to_string(now)); }
  // Each call records the state of both lines, so a call that changes nothing still adds an entry:
  // ClrRts after SetDtr repeats "dtr=1 rts=0".
  void LinesChanged(bool dtr, bool rts, uint64_t) override {
    events.push_back(std::string("dtr=") + (dtr ? "1" : "0") + " rts=" + (rts ? "1" : "0"));
  }
  std::vector<std::string> events;
};

class SimBusTest : public ::testing::Test {
 protected:
  // Attach order fixes the list indices: echo is index 0 and box is index 1, which the listing
  // test relies on.
  SimBusTest() {
    echo = std::make_shared<RecordingDevice>("LPRrf", "USB <-> Serial");
    box = std::make_shared<sim::EchoDevice>("FT0042", "TELcorvanta");
    bus().Attach(echo);
    bus().Attach(box);
  }
  sim::SimBus& bus() { return env.Bus(); }
  // A failed open fails the test through EXPECT but still returns, giving handle 0.
  d2xx::Handle Open(const std::string& serial) {
    d2xx::Handle h = 0;
    EXPECT_EQ(bus().OpenBySerial(serial, h), d2xx::kOk);
    return h;
  }
  // Only the receive count is returned; the transmit and event counts are dropped.
  uint32_t Rx(d2xx::Handle h) {
    uint32_t rx = 0, tx = 0, ev = 0;
    EXPECT_EQ(bus().GetStatus(h, rx, tx, ev), d2xx::kOk);
    return rx;
  }
  // Reads at most 64 bytes in one call and returns exactly the bytes read.
  std::string ReadAll(d2xx::Handle h) {
    uint8_t buf[64];
    uint32_t done = 0;
    EXPECT_EQ(bus().Read(h, buf, sizeof buf, done), d2xx::kOk);
    return std::string(reinterpret_cast<char*>(buf), done);
  }
  d2xx::Status Write(d2xx::Handle h, const std::string& s) {
    uint32_t done = 0;
    return bus().Write(h, reinterpret_cast<const uint8_t*>(s.data()),
                       static_cast<uint32_t>(s.size()), done);
  }

  sim::SimEnvironment env;
  std::shared_ptr<RecordingDevice> echo;
  std::shared_ptr<sim::EchoDevice> box;
};

}  // namespace

TEST_F(SimBusTest, ListsDevicesByIndexWithSerialAndDescription) {
  int32_t count = 0;
  EXPECT_EQ(bus().ListCount(count), d2xx::kOk);
  EXPECT_EQ(count, 2);
  std::string text;
  EXPECT_EQ(bus().ListByIndex(1, d2xx::ListField::Description, text), d2xx::kOk);
  EXPECT_EQ(text, "TELcorvanta");
  EXPECT_EQ(bus().ListByIndex(1, d2xx::ListField::SerialNumber, text), d2xx::kOk);
  EXPECT_EQ(text, "FT0042");
  EXPECT_EQ(bus().ListByIndex(0, d2xx::ListField::SerialNumber, text), d2xx::kOk);
  EXPECT_EQ(text, "LPRrf");
  text = "kept";
  // Index 2 is past the two attached devices, so it is not found, and the output string keeps its
  // old value.
  EXPECT_EQ(bus().ListByIndex(2, d2xx::ListField::SerialNumber, text), d2xx::kDeviceNotFound);
  EXPECT_EQ(text, "kept");
}

TEST_F(SimBusTest, OpensByExactSerialOnlyAndOnlyOnceAtATime) {
  d2xx::Handle h = 0;
  // Matching is exact: case, a trailing space and a description all fail.
  for (const char* serial : {"", "lprrf", "LPRrf ", "TELcorvanta"})
    EXPECT_EQ(bus().OpenBySerial(serial, h), d2xx::kDeviceNotFound) << serial;
  EXPECT_EQ(h, 0u);
  h = Open("LPRrf");
  d2xx::Handle again = 0;
  // A device already open cannot be opened again until its handle is closed.
  EXPECT_EQ(bus().OpenBySerial("LPRrf", again), d2xx::kDeviceNotOpened);
  EXPECT_EQ(bus().Close(h), d2xx::kOk);
  EXPECT_EQ(bus().Close(h), d2xx::kInvalidHandle);
  EXPECT_NE(Open("LPRrf"), h);  // handles are not reused
}

TEST_F(SimBusTest, BytesComeBackOnlyAfterTheirLineTime) {
  // FixLatency(0) removes the chip's hold, so arrival times are line time alone.
  bus().FixLatency(0);
  env.Clock().Advance(100);
  d2xx::Handle h = Open("LPRrf");
  ASSERT_EQ(Write(h, "hello"), d2xx::kOk);
  uint32_t rx = 9, tx = 0, ev = 9;
  EXPECT_EQ(bus().GetStatus(h, rx, tx, ev), d2xx::kOk);
  EXPECT_EQ(rx, 0u);
  EXPECT_EQ(tx, 5u);  // all five still on their way
  EXPECT_EQ(ev, 0u);
  env.Clock().Advance(2);
  EXPECT_EQ(Rx(h), 0u);  // 'h' reached the device at 101, is back at 102.04
  env.Clock().Advance(1);
  EXPECT_EQ(Rx(h), 1u);
  EXPECT_EQ(ReadAll(h), "h");
  // At 106 ms the echoes of 'e', 'l' and 'l' (about 103.1, 104.1 and 105.2 ms) are in, but 'o'
  // (about 106.2 ms) is not; at 107 ms it is.
  env.Clock().Advance(3);
  EXPECT_EQ(Rx(h), 3u);
  env.Clock().Advance(1);
  EXPECT_EQ(Rx(h), 4u);
  EXPECT_EQ(ReadAll(h), "ello");
  EXPECT_EQ(std::string(echo->Received().begin(), echo->Received().end()), "hello");
  EXPECT_EQ(Rx(h), 0u);
}

TEST_F(SimBusTest, AReplyOfManyBytesTakesItsTimeAtNineThousandSixHundredBaud) {
  bus().FixLatency(0);
  d2xx::Handle h = Open("LPRrf");
  ASSERT_EQ(Write(h, std::string(100, 'x')), d2xx::kOk);
  // The echo follows the host's bytes one byte time behind: about 105 ms for 100 bytes.
  EXPECT_TRUE(env.Clock().RunUntil([&] { return Rx(h) == 100; }, 1000));
  // The last echo arrives one byte time after the 100th byte has gone out, so 101 byte times,
  // about 105.2 ms, within 1.5 ms.
  EXPECT_NEAR(static_cast<double>(env.Clock().TickCount()), 101 * sim::kByteTimeMs, 1.5);
}

TEST_F(SimBusTest, TellsTheDeviceAboutOpenCloseAndItsModemLines) {
  env.Clock().Advance(7);
  d2xx::Handle h = Open("LPRrf");
  // SetBitMode and SetBaudRate never reach the device; only open, close and the four line calls
  // add events.
  EXPECT_EQ(bus().SetBitMode(h, 0, 0), d2xx::kOk);
  EXPECT_EQ(bus().SetDtr(h), d2xx::kOk);
  EXPECT_EQ(bus().ClrRts(h), d2xx::kOk);
  EXPECT_EQ(bus().SetBaudRate(h, 9600), d2xx::kOk);
  EXPECT_EQ(bus().SetBaudRate(h, 0), d2xx::kInvalidBaudRate);
  EXPECT_EQ(bus().SetRts(h), d2xx::kOk);
  EXPECT_EQ(bus().ClrDtr(h), d2xx::kOk);
  EXPECT_EQ(bus().Close(h), d2xx::kOk);
  EXPECT_EQ(echo->events, (std::vector<std::string>{"open@7", "dtr=1 rts=0", "dtr=1 rts=0",
                                                    "dtr=1 rts=1", "dtr=0 rts=1", "close@7"}));
}

TEST_F(SimBusTest, APulledCableFailsEveryCallAndItsHandleStaysDead) {
  d2xx::Handle h = Open("LPRrf");
  ASSERT_EQ(Write(h, "ab"), d2xx::kOk);
  env.Clock().Advance(10);
  // Pulled 10 ms after "ab" was written: every call on the handle now fails with kIoError, Read
  // resets done to 0, and the device leaves the list.
  echo->SetPulled(true);
  uint8_t byte = 0;
  uint32_t done = 7, rx = 0, tx = 0, ev = 0;
  EXPECT_EQ(bus().Read(h, &byte, 1, done), d2xx::kIoError);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(bus().Write(h, &byte, 1, done), d2xx::kIoError);
  EXPECT_EQ(bus().GetStatus(h, rx, tx, ev), d2xx::kIoError);
  EXPECT_EQ(bus().SetDtr(h), d2xx::kIoError);
  int32_t count = 0;
  bus().ListCount(count);
  EXPECT_EQ(count, 1);
  d2xx::Handle other = 0;
  EXPECT_EQ(bus().OpenBySerial("LPRrf", other), d2xx::kDeviceNotFound);

  echo->SetPulled(false);  // plugged back in: the old handle stays dead, a new open works
  EXPECT_EQ(bus().GetStatus(h, rx, tx, ev), d2xx::kIoError);
  other = Open("LPRrf");
  EXPECT_EQ(Rx(other), 0u);  // what was queued before the pull is gone
  // A dead handle can still be closed.
  EXPECT_EQ(bus().Close(h), d2xx::kOk);
  EXPECT_EQ(bus().Close(other), d2xx::kOk);
}

TEST_F(SimBusTest, ADetachedDeviceIsGoneAndItsHandleFails) {
  d2xx::Handle h = Open("FT0042");
  // Detaching ends an open handle just as a pull does.
  bus().Detach("FT0042");
  uint32_t rx = 0, tx = 0, ev = 0;
  EXPECT_EQ(bus().GetStatus(h, rx, tx, ev), d2xx::kIoError);
  EXPECT_FALSE(bus().IsOpen("FT0042"));
  int32_t count = 0;
  bus().ListCount(count);
  EXPECT_EQ(count, 1);
  d2xx::Handle again = 0;
  EXPECT_EQ(bus().OpenBySerial("FT0042", again), d2xx::kDeviceNotFound);
  EXPECT_EQ(bus().Close(h), d2xx::kOk);
  // The same device object attached again is listed but stays closed until it is opened.
  bus().Attach(box);
  EXPECT_FALSE(bus().IsOpen("FT0042"));
  Open("FT0042");
  EXPECT_TRUE(bus().IsOpen("FT0042"));
}

TEST_F(SimBusTest, MovingTheCablesFarEndKeepsTheLinkAndReachesTheNewDevice) {
  d2xx::Handle h = Open("LPRrf");
  ASSERT_EQ(Write(h, "ab"), d2xx::kOk);
  env.Clock().Advance(40);
  auto other = std::make_shared<RecordingDevice>("LPRrf", "USB <-> Serial");
  // The handle stays open across the move. The echo of "ab" still in flight is dropped, and the
  // new device is told of an open at the time of the move (40 ms).
  bus().MoveFarEnd(other);
  EXPECT_TRUE(bus().IsOpen("LPRrf"));
  EXPECT_EQ(Rx(h), 0u);  // the old device's echo went with its plug
  ASSERT_EQ(Write(h, "c"), d2xx::kOk);
  env.Clock().Advance(40);
  EXPECT_EQ(ReadAll(h), "c");
  EXPECT_EQ(std::string(echo->Received().begin(), echo->Received().end()), "ab");
  EXPECT_EQ(std::string(other->Received().begin(), other->Received().end()), "c");
  EXPECT_EQ(other->events.front(), "open@40");
  EXPECT_EQ(bus().Close(h), d2xx::kOk);
  Open("LPRrf");  // listed and opened as the new device
  EXPECT_EQ(other->events.size(), 4u);  // open, lines, close, open
}

TEST_F(SimBusTest, UnknownHandlesAndBadBuffersAreRefused) {
  uint32_t done = 0, rx = 0, tx = 0, ev = 0;
  uint8_t byte = 0;
  // Unknown handles (77, 0, 5) are refused. A null buffer is refused with a length of 1 but
  // accepted with a length of 0.
  EXPECT_EQ(bus().Read(77, &byte, 1, done), d2xx::kInvalidHandle);
  EXPECT_EQ(bus().GetStatus(0, rx, tx, ev), d2xx::kInvalidHandle);
  EXPECT_EQ(bus().SetRts(5), d2xx::kInvalidHandle);
  d2xx::Handle h = Open("LPRrf");
  EXPECT_EQ(bus().Read(h, nullptr, 1, done), d2xx::kInvalidParameter);
  EXPECT_EQ(bus().Write(h, nullptr, 1, done), d2xx::kInvalidParameter);
  EXPECT_EQ(bus().Read(h, nullptr, 0, done), d2xx::kOk);
}

TEST_F(SimBusTest, AWindowTimerCanPollTheBusOnTheVirtualClock) {
  d2xx::Handle h = Open("LPRrf");
  std::string got;
  platform::Timer pump(1, true);
  // The timer fires only as the virtual clock advances, so got changes only inside Advance.
  pump.OnTimer = [&] {
    if (Rx(h) > 0) got += ReadAll(h);
  };
  ASSERT_EQ(Write(h, "RP"), d2xx::kOk);
  // The echo is in the chip at 2.08 and 3.13 ms; the chip's 16 ms latency holds both until
  // 18.08, and the next 1 ms tick takes them.
  env.Clock().Advance(18);
  EXPECT_EQ(got, "");
  env.Clock().Advance(1);
  EXPECT_EQ(got, "RP");
}

namespace {

// When the first echoed byte of `count` reaches the host, and when the last one does.
struct EchoTimes {
  // -1 marks a time not reached within RunUntil's 1000 ms limit, or a write that failed.
  double first = -1, last = -1;
};
// Times are measured from the write. The clock runs until the first echo waits, then until all
// count bytes wait, and up to 256 waiting bytes are then drained so the next call starts with an
// empty queue.
EchoTimes TimeEcho(sim::SimEnvironment& world, d2xx::Handle h, size_t count) {
  uint32_t done = 0;
  const std::string bytes(count, 'x');
  EchoTimes t;
  if (world.Bus().Write(h, reinterpret_cast<const uint8_t*>(bytes.data()),
                        static_cast<uint32_t>(count), done) != d2xx::kOk)
    return t;
  auto waiting = [&] {
    uint32_t rx = 0, tx = 0, ev = 0;
    world.Bus().GetStatus(h, rx, tx, ev);
    return rx;
  };
  const double from = static_cast<double>(world.Clock().TickCount());
  if (world.Clock().RunUntil([&] { return waiting() > 0; }, 1000))
    t.first = static_cast<double>(world.Clock().TickCount()) - from;
  if (world.Clock().RunUntil([&] { return waiting() == count; }, 1000))
    t.last = static_cast<double>(world.Clock().TickCount()) - from;
  uint8_t sink[256];
  world.Bus().Read(h, sink, sizeof sink, done);
  return t;
}

}  // namespace

TEST_F(SimBusTest, TheChipHoldsWhatItGotForItsLatencyBeforeTheHostSeesIt) {
  // Echoed byte i is in the chip at (i + 2) byte times. Latency 0 is a test's fixed chip; the
  // others are set by the host as the links do at open.
  struct Case { double latency; size_t bytes; };
  const double b = sim::kByteTimeMs;
  // Each case uses a fresh environment, so no latency carries over. Latency 0 is fixed before
  // Attach; the others are set after the open.
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{16, 1}, Case{1, 40}, Case{16, 40}}) {
    sim::SimEnvironment world;
    auto echo = std::make_shared<sim::EchoDevice>("LPRrf", "USB <-> Serial");
    if (c.latency == 0) world.Bus().FixLatency(0);
    world.Bus().Attach(echo);
    d2xx::Handle h = 0;
    ASSERT_EQ(world.Bus().OpenBySerial("LPRrf", h), d2xx::kOk);
    if (c.latency > 0) {
      ASSERT_EQ(world.Bus().SetLatencyTimer(h, static_cast<uint8_t>(c.latency)), d2xx::kOk);
    }
    const EchoTimes t = TimeEcho(world, h, c.bytes);
    // The first byte waits the whole latency; the host then sees a batch of everything that
    // came within it.
    EXPECT_NEAR(t.first, 2 * b + c.latency, 1.0) << c.latency;
    const double lastIn = static_cast<double>(c.bytes + 1) * b;  // (the device sees whole ms)
    EXPECT_GE(t.last, lastIn) << c.latency;
    // For 40 bytes, lastIn is 41 byte times, about 42.7 ms, and the last byte may be held up to
    // the latency plus 2 ms longer.
    EXPECT_LE(t.last, lastIn + c.latency + 2) << c.latency;
  }
}

TEST_F(SimBusTest, AChipHolds16MsUntilTheHostSetsItsLatencyAndAgainOncePluggedBackIn) {
  sim::SimEnvironment world;
  auto echo = std::make_shared<sim::EchoDevice>("LPRrf", "USB <-> Serial");
  world.Bus().Attach(echo);
  d2xx::Handle h = 0;
  ASSERT_EQ(world.Bus().OpenBySerial("LPRrf", h), d2xx::kOk);
  const double b = sim::kByteTimeMs;
  EXPECT_NEAR(TimeEcho(world, h, 1).first, 2 * b + 16, 1.0);  // never set: the chip's default
  // A latency of 0 cannot be set through the handle; only FixLatency gives it.
  EXPECT_EQ(world.Bus().SetLatencyTimer(h, 0), d2xx::kInvalidParameter);
  ASSERT_EQ(world.Bus().SetLatencyTimer(h, 1), d2xx::kOk);
  EXPECT_NEAR(TimeEcho(world, h, 1).first, 2 * b + 1, 1.0);
  // Closed and opened again, the chip keeps what it was told.
  ASSERT_EQ(world.Bus().Close(h), d2xx::kOk);
  ASSERT_EQ(world.Bus().OpenBySerial("LPRrf", h), d2xx::kOk);
  EXPECT_NEAR(TimeEcho(world, h, 1).first, 2 * b + 1, 1.0);
  // Pulled and plugged back in, it starts at its default again.
  echo->SetPulled(true);
  // The pulled handle refuses the setting too.
  EXPECT_EQ(world.Bus().SetLatencyTimer(h, 1), d2xx::kIoError);
  echo->SetPulled(false);
  // The dead handle is closed so that h can be reused for the new open.
  world.Bus().Close(h);
  ASSERT_EQ(world.Bus().OpenBySerial("LPRrf", h), d2xx::kOk);
  EXPECT_NEAR(TimeEcho(world, h, 1).first, 2 * b + 16, 1.0);
}

// The environment installs its bus and clock for its own scope and puts the previous ones back
// when it ends. Advance(5) reading 5 shows that the virtual clock starts at 0.
TEST(SimEnvironment, InstallsBusAndVirtualClockAndRestoresThePreviousOnes) {
  d2xx::Driver* driverBefore = &d2xx::CurrentDriver();
  platform::Clock* clockBefore = &platform::CurrentClock();
  {
    sim::SimEnvironment env;
    EXPECT_EQ(&d2xx::CurrentDriver(), &env.Bus());
    EXPECT_EQ(&platform::CurrentClock(), &env.Clock());
    env.Clock().Advance(5);
    EXPECT_EQ(platform::CurrentClock().TickCount(), 5u);
  }
  EXPECT_EQ(&d2xx::CurrentDriver(), driverBefore);
  EXPECT_EQ(&platform::CurrentClock(), clockBefore);
}
