// What keeps a device its firmware: files the bootloader run cannot write are refused before
// the erase, the upgrade is asked for with No as the default, the window stays until the run
// has ended, and a link that cannot tell its queue does not hold the run for ever.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "firmware/firmware_log.h"
#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "sim/sim_firmware_block_target.h"
#include "support/slow_disk.h"
#include "support/thread_blocks.h"

namespace {

using platform::dialogs::Answer;

// The old firmware the simulated loader holds before any erase: 0x12 every 97 bytes.
void ExpectOldFirmware(const sim::SimBootTarget& boot) {
  for (uint32_t k : {0u, 1u, 40u, 500u}) EXPECT_EQ(boot.At(0x1000 + 97 * k), 0x12) << k;
}

std::string CodeAt(unsigned address) { return DataRecord(address, Pattern(16, 4)); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

TEST_F(BootUploadTest, AFileWithoutItsStartPageIsRefusedBeforeAnythingIsErased) {
  const struct {
    const char* name;
    std::string text;
  } files[] = {
      {"no page at the start address", CodeAt(0x2000) + EndOfFile()},
      {"configuration before the code",
       LinearBase(0x30) + DataRecord(0, Pattern(10, 7)) + LinearBase(0) + CodeAt(0x1000) +
           EndOfFile()},
      {"only the loader's own area", CodeAt(0x0200) + EndOfFile()},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    if (boot_) {
      F4().Close();
      Bus().Detach("LPRrf");
      Bus().Detach("AWGA-QVW");
    }
    Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
    ShowAndLoad(file.text);
    // Refused at load: the message, the window empty, and the start button stays off.
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), F1().MsgMissingFirstPageCodeHex);
    EXPECT_TRUE(F4().Memo1.Lines().empty());
    EXPECT_FALSE(F4().Button2.Enabled());
    // Refused again by the run itself, should the text reach it all the same (loaded as far as
    // the start button can tell, which refuses a window with no file loaded).
    F4().Memo1.SetLines(SplitLines(file.text));
    F4().HexTextLength = static_cast<int>(F4().HexText().size());
    EXPECT_EQ(RunUpdate(), F1().MsgErrorColon + "\r\n" + F1().MsgMissingFirstPageCodeHex);
    EXPECT_EQ(boot_->Commands(), std::vector<uint8_t>{0});  // the version request alone
    EXPECT_FALSE(boot_->Erased());
    ExpectOldFirmware(*boot_);
  }
}

TEST_F(FirmwareWindowTest, TheUpgradeQuestionDefaultsToNo) {
  for (bool bootloader : {false, true}) {
    SCOPED_TRACE(bootloader);
    std::shared_ptr<sim::SimDevice> device;
    if (bootloader) {
      auto boot = std::make_shared<sim::SimBootTarget>();
      boot->SetPulled(true);
      Bus().Attach(boot);
      device = std::make_shared<sim::SimBootEntry>(boot);
    } else {
      device = std::make_shared<sim::SimFirmwareBlockTarget>();
    }
    Bus().Attach(device);
    F1().NewProtocol = bootloader;
    ShowAndLoad(CodeAt(0x1000) + EndOfFile());
    ASSERT_TRUE(F4().Button2.Enabled());
    const size_t before = dialogs_->shown.size();
    F4().Button2.Click();  // Enter on the question
    ASSERT_EQ(dialogs_->shown.size(), before + 1);
    EXPECT_EQ(dialogs_->shown.back().defaultButton, Answer::No);
    EXPECT_TRUE(device->Received().empty());
    EXPECT_TRUE(F4().Button1.Enabled());
    F4().Close();
    Bus().Detach("LPRrf");
    if (bootloader) Bus().Detach("AWGA-QVW");
  }
}

TEST_F(BootUploadTest, TheWindowStaysUntilTheRunHasEnded) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  ShowAndLoad(CodeAt(0x1000) + CodeAt(0x1100) + EndOfFile());
  // The user tries to close the window all through the run.
  int refused = 0;
  platform::Timer closer(500, true);
  closer.OnTimer = [&] {
    F4().Close();
    if (F4().Visible()) ++refused;
  };
  RunUpdate();
  closer.SetEnabled(false);
  EXPECT_GT(refused, 5);
  EXPECT_TRUE(F4().Visible());
  EXPECT_TRUE(boot_->Rebooted());
  // The log is whole: its last lines come from the end of the run.
  const auto& log = F4().Memo2.Lines();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "Firmware update succesfully finished.");
  // Once the run is over the window closes as before.
  F4().Close();
  EXPECT_FALSE(F4().Visible());
}

// The simulated bus, except that the bootloader's handles cannot tell their queue: the
// status query fails for them however often the link is opened again (up to a large count,
// after which the fault heals so that a run without a limit of its own still ends).
class StatusFailingDriver : public platform::d2xx::Driver {
 public:
  using Status = platform::d2xx::Status;
  using Handle = platform::d2xx::Handle;
  static constexpr int kHealsAfter = 20000;
  explicit StatusFailingDriver(platform::d2xx::Driver& bus) : bus_(bus) {}
  int failures = 0;

  Status ListCount(int32_t& count) override { return bus_.ListCount(count); }
  Status ListByIndex(uint32_t index, platform::d2xx::ListField field, std::string& text) override {
    return bus_.ListByIndex(index, field, text);
  }
  Status OpenBySerial(const std::string& serial, Handle& handle) override {
    const Status status = bus_.OpenBySerial(serial, handle);
    if (status == platform::d2xx::kOk && serial == kBootloaderSerial) failing_.insert(handle);
    return status;
  }
  Status Close(Handle handle) override { return bus_.Close(handle); }
  Status SetBaudRate(Handle h, uint32_t baud) override { return bus_.SetBaudRate(h, baud); }
  Status SetBitMode(Handle h, uint8_t mask, uint8_t mode) override {
    return bus_.SetBitMode(h, mask, mode);
  }
  Status SetDtr(Handle h) override { return bus_.SetDtr(h); }
  Status ClrDtr(Handle h) override { return bus_.ClrDtr(h); }
  Status SetRts(Handle h) override { return bus_.SetRts(h); }
  Status ClrRts(Handle h) override { return bus_.ClrRts(h); }
  Status SetLatencyTimer(Handle h, uint8_t ms) override { return bus_.SetLatencyTimer(h, ms); }
  Status Read(Handle h, uint8_t* buffer, uint32_t count, uint32_t& done) override {
    return bus_.Read(h, buffer, count, done);
  }
  Status Write(Handle h, const uint8_t* buffer, uint32_t count, uint32_t& done) override {
    return bus_.Write(h, buffer, count, done);
  }
  Status GetStatus(Handle h, uint32_t& rx, uint32_t& tx, uint32_t& events) override {
    if (failing_.count(h) && failures < kHealsAfter) {
      ++failures;
      return platform::d2xx::kIoError;
    }
    return bus_.GetStatus(h, rx, tx, events);
  }

 private:
  platform::d2xx::Driver& bus_;
  std::set<Handle> failing_;
};

TEST_F(BootUploadTest, ALinkThatCannotTellItsQueueEndsTheRunInTime) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  ShowAndLoad(CodeAt(0x1000) + EndOfFile());
  auto failing = std::make_unique<StatusFailingDriver>(Bus());
  StatusFailingDriver& driver = *failing;
  auto bus = platform::d2xx::InstallDriver(std::move(failing));
  const uint64_t start = Clock().TickCount();
  const std::string status = RunUpdate();
  const uint64_t elapsed = Clock().TickCount() - start;
  EXPECT_LT(driver.failures, StatusFailingDriver::kHealsAfter) << "the fault had to heal";
  platform::d2xx::InstallDriver(std::move(bus));
  EXPECT_EQ(status, F1().MsgTooManyErrors + "\r\n" + F1().MsgTimeOut);
  EXPECT_LT(elapsed, 20000u);  // three tries of a bounded flush and byte wait, and the pauses
  EXPECT_FALSE(boot_->Erased());
  ExpectOldFirmware(*boot_);
  ExpectIdleAfterRun(true);
}

TEST(FirmwareLogTimeStamp, IsTheShortDateAndTheLongTimeWithoutTheZone) {
  const QDateTime when(QDate(2026, 12, 12), QTime(22, 5, 9), QTimeZone::utc());
  const struct {
    const char* locale;
    const char* stamp;
  } cases[] = {
      {"en_US", "12/12/26-10:05:09 PM"},
      {"de_DE", "12.12.26-22:05:09"},
      {"en_GB", "12/12/2026-22:05:09"},
      {"C", "12 Dec 2026-22:05:09"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirmwareLogTimeStamp(when, QLocale(c.locale)), c.stamp) << c.locale;
}

TEST_F(BootUploadTest, TheLogStartsAndEndsWithTheTimeStampAndIsTheUsersAlone) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  ShowAndLoad(CodeAt(0x1000) + EndOfFile());
  RunUpdate();
  const auto& log = F4().Memo2.Lines();
  ASSERT_GE(log.size(), 2u);
  const std::regex stamp(R"(\S.*-\d{1,2}[:.]\d{2}[:.]\d{2}( [AP]M)?)");
  EXPECT_TRUE(std::regex_match(log.front(), stamp)) << log.front();
  EXPECT_TRUE(std::regex_match(log.back(), stamp)) << log.back();
  // Created for the user alone.
  ASSERT_TRUE(F4().FirmwareLog.Stored());
  const auto perms =
      std::filesystem::status(dir_.path().toStdString() + "/" + kFirmwareLogName).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The window shows the log's lines as they were written, while the file is stored on a worker
// thread: the same lines the stored file reads back as, and still there when it cannot be
// stored (the name taken by a folder), which the log then tells.
TEST(FirmwareLogFileTest, TheLinesShownAreTheLinesOfTheStoredFile) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/" + kFirmwareLogName;
  const std::vector<std::string> written = {"00<=>Y", "", "two\r\nlines", "cut\nhere",
                                            "ends in CR\r", "held 1", "held 2"};
  FirmwareLogFile log;
  ASSERT_TRUE(log.Start(path));
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i] == "held 1") log.Hold();
    log.WriteLine(written[i]);
  }
  log.Close();
  ASSERT_TRUE(log.Stored());
  std::vector<std::string> stored;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    stored.push_back(line);
  }
  EXPECT_EQ(log.Lines(), stored);
  EXPECT_EQ(log.Lines().size(), written.size() + 2);

  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/kept");
  ASSERT_TRUE(log.Start(path));
  log.WriteLine("Finish");
  log.Close();
  EXPECT_FALSE(log.Stored());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Finish"});
  EXPECT_TRUE(std::filesystem::is_directory(path + "/kept"));
}

// On a disk where every sync takes two seconds, a new log starts at once while the one closed
// before is still being stored: that one still takes the name whole, and the newer one after
// it; nothing is left beside the name.
TEST(FirmwareLogFileTest, ANewLogStartsWithoutWaitingForTheOneBeingStored) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/" + kFirmwareLogName;
  const auto read = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  SlowDisk disk;
  FirmwareLogFile log;
  ASSERT_TRUE(log.Start(path));
  log.WriteLine("first run");
  log.Close();
  {
    support::ThreadBlocks blocks;
    ASSERT_TRUE(blocks.Available());
    ASSERT_TRUE(log.Start(path));
    log.WriteLine("second run");
    EXPECT_LT(blocks.LongestMs(), 20.0) << "the start waited for the log before";
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (read() != "first run\r\n" && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(read(), "first run\r\n");
  log.Close();
  EXPECT_TRUE(log.Stored());
  EXPECT_EQ(read(), "second run\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_FALSE(disk.WindowThreadWaited());
}

}  // namespace
