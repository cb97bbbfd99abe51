// The firmware window against the simulated loaders, on the virtual clock.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <memory>

#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "sim/sim_boot_target.h"
#include "sim/sim_device.h"
#include "sim/sim_firmware_block_target.h"

namespace {

// ---- the communicator family: ten-byte blocks ----

const std::vector<uint8_t> kCodeA = Pattern(16, 3);
// These bytes and kCodeA are the only ones a whole upload may leave in the target's flash.
// WholeUploadLeavesTheHexDataInFlash expects three blocks taken for their 24 bytes.
const std::vector<uint8_t> kCodeB = Pattern(8, 40);

// Two bytes at address 0, then 16 bytes at 0x100 and 8 at 0x400, and the end-of-file record. The
// flash map checked below has no entry at 0, so uploading those two words would fail that test.
std::string BlockFirmware() {
  return DataRecord(0, {0xEE, 0xEE}) +  // the first words are never uploaded
         DataRecord(0x100, kCodeA) + DataRecord(0x400, kCodeB) + EndOfFile();
}

// Each test gets a fresh block target on the bus with no fault set. The window is shown with
// BlockFirmware already checked.
class BlockUploadTest : public FirmwareWindowTest {
 protected:
  std::shared_ptr<sim::SimFirmwareBlockTarget> target_ =
      std::make_shared<sim::SimFirmwareBlockTarget>();
  // The target is attached before the window is shown and the file loaded. If the file is refused,
  // the ASSERT stops the test before its body runs.
  void SetUp() override {
    Bus().Attach(target_);
    ShowAndLoad(BlockFirmware());
    ASSERT_TRUE(F4().Button2.Enabled());
  }
};

// Before the run, the status line still holds the message from the file check.
TEST_F(BlockUploadTest, WholeUploadLeavesTheHexDataInFlash) {
  EXPECT_EQ(F4().Label1.Caption(), F1().MsgHEXFileChecked);
  EXPECT_EQ(RunBlockUpload(), "Finish");
  EXPECT_EQ(target_->BlocksTaken(), 3);
  // The expected map lists only the two code runs. Any other byte written to flash makes the map
  // comparison fail.
  std::map<uint32_t, uint8_t> expected;
  for (size_t i = 0; i < kCodeA.size(); ++i) expected[0x100 + i] = kCodeA[i];
  for (size_t i = 0; i < kCodeB.size(); ++i) expected[0x400 + i] = kCodeB[i];
  EXPECT_EQ(target_->Flash(), expected);
  EXPECT_EQ(F4().Button3.Caption(), "OK");
  EXPECT_EQ(Messages().back(), F1().MsgFirmwareDownloadComplete);
  ExpectIdleAfterRun();
  // The third log line joins the send and receive captions with "<=>".
  EXPECT_EQ(F4().Memo2.Lines().at(2), F1().MsgSend + "<=>" + F1().MsgReceive);
}

// A second file is loaded into the window SetUp already showed, overwriting firmware.hex, with
// version text 6.1 instead of 4.2. The run must still finish and send the end block.
TEST_F(BlockUploadTest, EndLimitSendsTheEndBlock) {
  F1().FirmwareVersionText = "6.1";
  const std::string text = DataRecord(0x100, kCodeB) + DataRecord(0x79A4, {1, 2}) + EndOfFile();
  std::ofstream(dir_.path().toStdString() + "/firmware.hex", std::ios::binary) << text;
  dialogs_->fileNames.push_back(dir_.path().toStdString() + "/firmware.hex");
  F4().Button1.Click();
  ASSERT_TRUE(AwaitHexCheck(F4()));
  EXPECT_EQ(RunBlockUpload(), "Finish");
  EXPECT_TRUE(target_->EndBlockSeen());
}

// The message is a pointer to a TForm1 member, so each case reads its text from the live form with
// F1().*message rather than copying it when the table is built.
struct BlockFault {
  const char* name;
  sim::SimFirmwareBlockTarget::Fault fault;
  std::string status;
  std::string TForm1::*message;
};

// Each fault is set to strike at 2. The closing message only has to contain the form's text,
// because find is used rather than equality.
TEST_F(BlockUploadTest, EveryFaultEndsInItsMessage) {
  // One device per case: the fixture's target is replaced.
  const BlockFault faults[] = {
      {"loader never answers", sim::SimFirmwareBlockTarget::Fault::NeverConnects,
       "Error conection", &TForm1::MsgReconnectAndRetry},
      {"silent mid-upload", sim::SimFirmwareBlockTarget::Fault::SilentAtBlock, "ERROR/TIME",
       &TForm1::MsgErrorTIMEOUT},
      {"error reply", sim::SimFirmwareBlockTarget::Fault::ErrorAtBlock, "ERROR", &TForm1::MsgError},
      {"cable pulled", sim::SimFirmwareBlockTarget::Fault::PullAtBlock, "ERROR/TIME",
       &TForm1::MsgErrorTIMEOUT},
  };
  for (const BlockFault& c : faults) {
    SCOPED_TRACE(c.name);
    // The window is closed and the old device detached before the swap, so each case starts from a
    // fresh showing with one new target.
    F4().Close();
    Bus().Detach("LPRrf");
    target_ = std::make_shared<sim::SimFirmwareBlockTarget>();
    target_->SetFault(c.fault, 2);
    Bus().Attach(target_);
    ShowAndLoad(BlockFirmware());
    EXPECT_EQ(RunBlockUpload(), c.status);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find(F1().*c.message), std::string::npos);
    ExpectIdleAfterRun(true);
    // A failed run still leaves at least four log lines.
    EXPECT_EQ(F4().Memo2.Lines().size() >= 4, true);
  }
}

// The three cases are a record line built with a checksum argument of 1, a file with no
// end-of-file record, and a record cut to its first 20 characters. Each is written over
// firmware.hex and picked through the next queued file name.
TEST_F(BlockUploadTest, CorruptFileIsRefusedBeforeAnythingIsSent) {
  const struct {
    std::string text;
    std::string TForm1::*message;
  } files[] = {
      {HexRecordLine(0, 0x100, kCodeA, 1) + EndOfFile(), &TForm1::MsgBadChecksumHexFile},
      {DataRecord(0x100, kCodeA), &TForm1::MsgUnexpectedEndHexFile},
      {DataRecord(0x100, kCodeA).substr(0, 20), &TForm1::MsgUnexpectedEndHexFile},
  };
  for (const auto& file : files) {
    std::ofstream(dir_.path().toStdString() + "/firmware.hex", std::ios::binary) << file.text;
    dialogs_->fileNames.push_back(dir_.path().toStdString() + "/firmware.hex");
    F4().Button1.Click();
    ASSERT_TRUE(AwaitHexCheck(F4()));
    EXPECT_EQ(Messages().back(), F1().*file.message);
    EXPECT_FALSE(F4().Button2.Enabled());
  }
  // This is checked once after all three files, so none of them may have sent a byte.
  EXPECT_TRUE(target_->Received().empty());
}

// Closing stores the chosen file under PATH/FIRM in Config.ini in the test's program folder. The
// store runs on a worker, so the read must wait for it.
TEST_F(BlockUploadTest, ClosingKeepsTheFolderAndAShortPathIsRefused) {
  F4().Close();
  config_ini::WaitForBackgroundStores();  // the close left the store to a worker
  platform::profile::ProfileFile ini(dir_.path().toStdString() + "/Config.ini");
  EXPECT_EQ(ini.ReadString("PATH", "FIRM", ""), dir_.path().toStdString() + "/firmware.hex");
  F4().Show();
  dialogs_->fileNames.push_back("/a.hex");
  F4().Button1.Click();
  EXPECT_EQ(Messages().back(), F1().MsgErrorFile);
}

// ---- the bootloader family ----

const std::vector<uint8_t> kStart = Pattern(256, 5);
// The 32 bytes go out as two 16-byte records, at 0x2300 and 0x2310.
const std::vector<uint8_t> kSecond = Pattern(32, 9);
// With LinearBase(0x30) and offset 0, these bytes land at 0x30 << 16 = 0x300000, where ExpectFlash
// reads them.
const std::vector<uint8_t> kConfig = Pattern(10, 77);

// The start page is 256 bytes at 0x1000. The record at 0x0000 and the user ID at 0x200000 must
// stay unwritten in a normal run.
std::string BootFirmware() {
  std::string text = DataRecord(0x0000, {1, 2, 3});  // the loader's own area: never sent
  // i takes 0, 16, …, 240, giving sixteen 16-byte records that cover 0x1000 to 0x10FF.
  for (unsigned i = 0; i < 256; i += 16)
    text += DataRecord(0x1000 + i, std::vector<uint8_t>(kStart.begin() + i, kStart.begin() + i + 16));
  text += DataRecord(0x2300, std::vector<uint8_t>(kSecond.begin(), kSecond.begin() + 16));
  text += DataRecord(0x2310, std::vector<uint8_t>(kSecond.begin() + 16, kSecond.end()));
  text += LinearBase(0x20) + DataRecord(0, {0x11, 0x22});  // user ID: service mode only
  text += LinearBase(0x30) + DataRecord(0, kConfig) + EndOfFile();
  return text;
}

// Each ASSERT here returns only from this helper, not from the calling test. The 0xFF checks show
// the loader area, the erased page at 0x2400 and the user ID were left alone.
void ExpectFlash(const sim::SimBootTarget& boot) {
  for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(boot.At(0x1000 + i), kStart[i]) << i;
  for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(boot.At(0x2300 + i), kSecond[i]) << i;
  for (uint32_t i = 0; i < 10; ++i) ASSERT_EQ(boot.At(0x300000 + i), kConfig[i]) << i;
  EXPECT_EQ(boot.At(0x0000), 0xFF);
  EXPECT_EQ(boot.At(0x2400), 0xFF);  // erased
  EXPECT_EQ(boot.At(0x200000), 0xFF);
}

// The loop covers two write-block sizes. Plug closes the window and detaches the last loader
// before the second case.
TEST_F(BootUploadTest, WholeUpdateWritesTheHexDataAndPassesTheDeviceChecksums) {
  for (int writeBlock : {256, 64}) {
    SCOPED_TRACE(writeBlock);
    Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, writeBlock));
    ShowAndLoad(BootFirmware());
    RunUpdate();
    EXPECT_NE(F4().Label1.Caption().find(F1().MsgIntercomRestarted), std::string::npos)
        << F4().Label1.Caption();
    EXPECT_TRUE(boot_->Erased());
    EXPECT_TRUE(boot_->Rebooted());
    ExpectFlash(*boot_);
    EXPECT_EQ(Messages().back(),
              F1().MsgFirmwareDownloadComplete + "\r\n" + F1().MsgReconnectIntercom);
    ExpectIdleAfterRun();
    EXPECT_EQ(F4().Button3.Caption(), "OK");
    EXPECT_EQ(F1().UsbStateText, "OK-Falco");
  }
}

// The info record is inserted just before the last end-of-file record. LinearBase(0x2C) puts it at
// 0x2C0000, checked byte by byte. The log line must match the window's text exactly, spelling
// included.
TEST_F(BootUploadTest, TheDeviceInformationGoesOutAtItsBaseOnEveryWriteBlockSize) {
  const std::vector<uint8_t> info = Pattern(48, 21);
  std::string hex = BootFirmware();
  hex.insert(hex.rfind(EndOfFile()), LinearBase(0x2C) + DataRecord(0, info));
  for (int writeBlock : {256, 128, 64}) {
    SCOPED_TRACE(writeBlock);
    Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, writeBlock));
    ShowAndLoad(hex);
    RunUpdate();
    ASSERT_TRUE(boot_->Rebooted()) << F4().Label1.Caption();
    ExpectFlash(*boot_);
    for (uint32_t i = 0; i < info.size(); ++i) ASSERT_EQ(boot_->At(0x2C0000 + i), info[i]) << i;
    const auto& log = F4().Memo2.Lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Device Info Checksum succesfully checked"),
              log.end());
  }
}

// With ServiceMode set, the user ID record at base 0x20 is written: 0x11 and 0x22 at 0x200000 and
// 0x200001.
TEST_F(BootUploadTest, ServiceModeAlsoWritesTheUserId) {
  Plug(std::make_shared<sim::SimBootTarget>(0x80, 64, 256));
  F1().ServiceMode = true;
  ShowAndLoad(BootFirmware());
  RunUpdate();
  EXPECT_TRUE(boot_->Rebooted()) << F4().Label1.Caption();
  EXPECT_EQ(boot_->At(0x200000), 0x11);
  EXPECT_EQ(boot_->At(0x200001), 0x22);
}

// The status reads head + "\r\n" + reason, both taken from the live form.
struct BootFault {
  const char* name;
  sim::SimBootTarget::Fault fault;
  uint8_t cpu;
  std::string TForm1::*head;
  std::string TForm1::*reason;
};

TEST_F(BootUploadTest, EveryFaultEndsInItsMessage) {
  using Fault = sim::SimBootTarget::Fault;
  const BootFault faults[] = {
      {"no answer", Fault::Silent, 0x40, &TForm1::MsgTooManyErrors, &TForm1::MsgTimeOut},
      {"error status", Fault::StatusFEOnWrite, 0x40, &TForm1::MsgTooManyErrors,
       &TForm1::MsgWrongAddress},
      {"wrong checksum", Fault::WrongProgramChecksum, 0x40, &TForm1::MsgTooManyErrors,
       &TForm1::MsgDeviceChecksum},
      {"cable pulled", Fault::PullAtWrite, 0x40, &TForm1::MsgTooManyErrors,
       &TForm1::MsgUnableReadDevice},
      {"unknown CPU", Fault::None, 0x33, &TForm1::MsgErrorColon, &TForm1::MsgWrongCPUType},
  };
  for (const BootFault& c : faults) {
    SCOPED_TRACE(c.name);
    auto boot = std::make_shared<sim::SimBootTarget>(c.cpu, 64, 256);
    // The fault is set with 2 even for Fault::None, the unknown-CPU case.
    boot->SetFault(c.fault, 2);
    Plug(boot);
    ShowAndLoad(BootFirmware());
    EXPECT_EQ(RunUpdate(), F1().*c.head + "\r\n" + F1().*c.reason);
    // Past the erase the device may hold part of the new firmware, and the message says so.
    const bool eraseSent = boot_->Erased();
    // The erase went out in every case but the silent device and CPU 0x33. Only those runs add the
    // partly-written line in front of the closing message.
    EXPECT_EQ(eraseSent, c.fault != Fault::Silent && c.cpu != 0x33);
    const std::string partly = eraseSent ? F1().MsgFirmwarePartlyWritten + "\r\n" : "";
    EXPECT_EQ(Messages().back(),
              partly + F1().MsgDisconnectLineAndPower + "\r\n" + F1().MsgReconnectAndRetry);
    EXPECT_FALSE(boot_->Rebooted());
    ExpectIdleAfterRun(true);
    if (c.cpu == 0x33) {
      EXPECT_FALSE(boot_->Erased());
    }
  }
}

TEST_F(BootUploadTest, HexFilesTheDeviceCannotTake) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  // Past the 64 KB flash: only the device's map tells.
  ShowAndLoad(DataRecord(0x1000, {1}) + LinearBase(1) + DataRecord(0x10, {1}) + EndOfFile());
  EXPECT_EQ(RunUpdate(), F1().MsgErrorColon + "\r\n" + F1().MsgWrongAddressHexFile);
  EXPECT_FALSE(boot_->Erased());
  F4().Close();
  Bus().Detach("LPRrf");
  Bus().Detach("AWGA-QVW");
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  // No start page: refused when chosen, its text gone from the window, Write off.
  ShowAndLoad(DataRecord(0x2000, {1}) + EndOfFile());
  EXPECT_EQ(Messages().back(), F1().MsgMissingFirstPageCodeHex);
  EXPECT_EQ(F4().Label1.Caption(), F1().MsgMissingFirstPageCodeHex);
  EXPECT_TRUE(F4().Memo1.Lines().empty());
  EXPECT_FALSE(F4().Button2.Enabled());
}

TEST_F(BootUploadTest, TheWindowKeepsRunningDuringTheUpdate) {
  Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, 256));
  ShowAndLoad(BootFirmware());
  int ticks = 0;
  // The update runs inside the Write click. More than 50 ticks of this 100 ms timer means over 5 s
  // of virtual time passed with timers still firing during the run.
  platform::Timer other(100, true);
  other.OnTimer = [&] { ++ticks; };
  RunUpdate();
  EXPECT_GT(ticks, 50);  // timers kept firing while the run waited
  EXPECT_GT(F4().ProgressBar1.Max(), 0);
}

}  // namespace

namespace {

// OnShow is replaced to record the poll state while the window is shown. It then calls FormShow
// itself, so the window's own show work still happens. Both poll switches must be back on once the
// menu click returns.
TEST_F(FirmwareWindowTest, MenuCommandStopsThePollWhileTheWindowIsShown) {
  F1().Timer2.SetEnabled(true);
  F1().PollEnabled = true;
  bool pollDuring = true;
  F4().OnShow = [&] {
    pollDuring = F1().Timer2.Enabled() || F1().PollEnabled;
    F4().FormShow();
  };
  F1().Firmwareupgrade1.SetEnabled(true);
  F1().Firmwareupgrade1.Click();
  EXPECT_FALSE(pollDuring);
  EXPECT_TRUE(F1().PollEnabled);
  EXPECT_TRUE(F1().Timer2.Enabled());
}

}  // namespace
