/*
 * Tests the libftdi back end on a machine with no cable attached. Listing finds nothing, a lookup
 * by index leaves its output untouched, and opening by serial reports the device as not found.
 * Every call given a handle that was never opened is refused as invalid. Installing a driver
 * replaces the current one and hands back the previous one.
 */
#include <gtest/gtest.h>

#include "platform/d2xx.h"
#include "platform/d2xx_libftdi.h"

namespace d2xx = platform::d2xx;

// These run on machines without any cable and often without USB access at all.
TEST(LibFtdiDriver, WithoutACableNothingIsListedOrOpened) {
  d2xx::LibFtdiDriver driver;
  int32_t count = -1;
  d2xx::Status status = driver.ListCount(count);
  EXPECT_TRUE(status == d2xx::kOk || status == d2xx::kOtherError) << status;
  // With a device attached, the not-found checks below would fail, so the test is skipped.
  if (status == d2xx::kOk && count > 0) GTEST_SKIP() << "an FTDI device is attached";
  if (status == d2xx::kOk) {
    EXPECT_EQ(count, 0);
  }

  std::string text = "unchanged";
  // A failing lookup must not write into the output string.
  EXPECT_NE(driver.ListByIndex(0, d2xx::ListField::SerialNumber, text), d2xx::kOk);
  EXPECT_EQ(text, "unchanged");

  d2xx::Handle handle = 0;
  EXPECT_EQ(driver.OpenBySerial("LPRrf", handle), d2xx::kDeviceNotFound);
  EXPECT_EQ(handle, 0u);
}

TEST(LibFtdiDriver, UnknownHandlesAreRejectedByEveryCall) {
  d2xx::LibFtdiDriver driver;
  // Handle 0 is included because nothing has been opened, so no value is a known handle.
  for (d2xx::Handle h : {d2xx::Handle{0}, d2xx::Handle{1}, d2xx::Handle{12345}}) {
    uint8_t byte = 0;
    uint32_t done = 99, rx = 0, tx = 0, ev = 0;
    EXPECT_EQ(driver.Close(h), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.SetBaudRate(h, 9600), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.SetBitMode(h, 0, 0), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.SetDtr(h), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.ClrDtr(h), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.SetRts(h), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.ClrRts(h), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.Read(h, &byte, 1, done), d2xx::kInvalidHandle);
    // `done` starts at 99, so this shows Read clears it even when it refuses the handle.
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(driver.Write(h, &byte, 1, done), d2xx::kInvalidHandle);
    EXPECT_EQ(driver.GetStatus(h, rx, tx, ev), d2xx::kInvalidHandle);
  }
}

namespace {
class NullDriver : public d2xx::LibFtdiDriver {};
}  // namespace

TEST(D2xxDriver, InstallReplacesAndRestoresTheCurrentDriver) {
  auto fake = std::make_unique<NullDriver>();
  d2xx::Driver* raw = fake.get();
  auto previous = d2xx::InstallDriver(std::move(fake));
  EXPECT_EQ(&d2xx::CurrentDriver(), raw);
  // InstallDriver returns the driver it replaces, so putting the previous one back returns the
  // fake to the caller.
  auto back = d2xx::InstallDriver(std::move(previous));
  EXPECT_EQ(back.get(), raw);
  EXPECT_NE(&d2xx::CurrentDriver(), raw);  // the real back end again, created on demand
}
