// Every link sets the cable chip's latency timer through the driver when it opens, so the
// simulated chip, like a real one, passes a one-byte reply on at once instead of after 16 ms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "firmware/boot_link.h"
#include "link/usb_link.h"
#include "mainwindow/form1_link_state.h"
#include "platform/timer.h"
#include "remote/interface_box.h"
#include "sim/echo_device.h"
#include "sim/sim_device.h"

namespace {

struct LinkCase {
  const char* name;
  const char* serial;
  const char* description;
  std::function<void(TForm1LinkState&)> open;
};

TEST(LinkLatency, EveryLinkSetsTheChipToOneMillisecondAtOpen) {
  const LinkCase cases[] = {
      {"cable", kUsbCableSerial, "USB <-> Serial", [](TForm1LinkState& s) { ConnectUsbLink(s); }},
      {"interface box", "TEL00001", kInterfaceBoxDescription,
       [](TForm1LinkState& s) { s.UsbLink = OpenInterfaceBox("TEL00001"); }},
      {"bootloader", kBootloaderSerial, "USB <-> Serial",
       [](TForm1LinkState& s) {
         platform::Timer byteTimer(1000, false);
         BootLink boot(byteTimer);
         boot.Use(s);
         uint8_t byte = 0;
         boot.BootReadByte(byte);  // no link yet: it opens the bootloader's
       }},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimEnvironment env;
    auto chip = std::make_shared<sim::EchoDevice>(c.serial, c.description);
    env.Bus().Attach(chip);
    EXPECT_EQ(chip->Latency(), sim::SimBus::kDefaultLatencyMs);
    TForm1LinkState state;
    c.open(state);
    ASSERT_TRUE(state.UsbLink) << "not opened";
    EXPECT_EQ(chip->Latency(), kLinkLatencyMs);
    // A one-byte echo is back within its two byte times and the millisecond.
    ASSERT_TRUE(state.UsbLink->WriteByte('v'));
    env.Clock().Advance(static_cast<uint64_t>(2 * sim::kByteTimeMs + kLinkLatencyMs + 1));
    EXPECT_EQ(state.UsbLink->RxQueueCount(), 1);
  }
}

}  // namespace
