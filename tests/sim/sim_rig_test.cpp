/*
 * Tests the bench on the environment's bus: what is listed, what the communicator answers on the
 * virtual clock, the older block loader run, the newer hand-over to its bootloader, and pulling
 * the cable.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_device.h"
#include "sim/sim_rig.h"

namespace d2xx = platform::d2xx;

namespace {

class SimRigTest : public ::testing::Test {
 protected:
  // Serials are joined with trailing spaces, so a find on the result tells whether a device is
  // listed.
  std::string Listed() {
    std::string serials;
    int32_t count = 0;
    env.Bus().ListCount(count);
    for (int32_t i = 0; i < count; ++i) {
      std::string serial;
      env.Bus().ListByIndex(i, d2xx::ListField::SerialNumber, serial);
      serials += serial + " ";
    }
    return serials;
  }
  // Writes `bytes` to the device `serial` and returns what it answered within `ms`.
  std::string Exchange(const std::string& serial, const std::string& bytes, int ms = 3000) {
    d2xx::Handle h = 0;
    // The handle is reused for the same serial. Another serial is opened without closing the
    // earlier handle.
    if (!handle_ || serial != serial_) {
      EXPECT_EQ(env.Bus().OpenBySerial(serial, h), d2xx::kOk) << serial;
      handle_ = h, serial_ = serial;
    }
    uint32_t done = 0;
    env.Bus().Write(handle_, reinterpret_cast<const uint8_t*>(bytes.data()),
                    static_cast<uint32_t>(bytes.size()), done);
    // Advancing the virtual clock lets replies sent at line pace arrive before the read.
    env.Clock().Advance(ms);
    uint8_t buffer[512];
    // At most 512 bytes are read, so a longer reply comes back cut.
    env.Bus().Read(handle_, buffer, sizeof buffer, done);
    return std::string(reinterpret_cast<char*>(buffer), done);
  }

  sim::SimEnvironment env;
  d2xx::Handle handle_ = 0;
  std::string serial_;
};

TEST_F(SimRigTest, OlderCommunicatorAnswersItsImageAndRunsItsBlockLoaderOnTheSameCable) {
  const std::string image(256, '\x07');
  sim::SimRig rig(env.Bus(), sim::SimAlarm::Generation::Older, image, std::string(256, '\0'));
  EXPECT_NE(Listed().find("LPRrf"), std::string::npos);
  EXPECT_NE(Listed().find("TEL00001"), std::string::npos);
  EXPECT_EQ(Exchange("LPRrf", "RP"), image);
  EXPECT_EQ(Exchange("LPRrf", "xw"), "Y");
  EXPECT_TRUE(rig.Cable().InLoader());
  // The loader answers these ten bytes with 'O' nine times and 'K' once, then gives up the cable.
  EXPECT_EQ(Exchange("LPRrf", std::string("U\xFF", 2) + std::string(8, '\0')),
            std::string(9, 'O') + "K");
  EXPECT_FALSE(rig.Cable().InLoader());  // the new firmware runs: the image answers again
  EXPECT_EQ(Exchange("LPRrf", "RP"), image);
}

TEST_F(SimRigTest, NewerCommunicatorHandsTheCableToItsBootloaderUntilItReboots) {
  sim::SimRig rig(env.Bus(), sim::SimAlarm::Generation::Newer, std::string(436, '\x05'),
                  std::string(256, '\0'));
  // The bootloader stays hidden until the communicator hands the cable over.
  EXPECT_EQ(Listed().find("AWGA-QVW"), std::string::npos);
  Exchange("LPRrf", "x");
  EXPECT_EQ(Listed().find("LPRrf"), std::string::npos);
  EXPECT_NE(Listed().find("AWGA-QVW"), std::string::npos);
  rig.Tick();  // not rebooted yet: the bootloader keeps the cable
  EXPECT_EQ(Listed().find("LPRrf"), std::string::npos);
}

TEST_F(SimRigTest, TheCableCanBePulledAndPluggedInAgain) {
  sim::SimRig rig(env.Bus(), sim::SimAlarm::Generation::Newer, std::string(436, '\x05'),
                  std::string(256, '\0'));
  // Returns false because the cable is now out.
  EXPECT_FALSE(rig.ToggleCable());
  EXPECT_EQ(Listed().find("LPRrf"), std::string::npos);
  EXPECT_NE(Listed().find("TEL00001"), std::string::npos);  // the box stays
  EXPECT_TRUE(rig.ToggleCable());
  EXPECT_NE(Listed().find("LPRrf"), std::string::npos);
}

}  // namespace
