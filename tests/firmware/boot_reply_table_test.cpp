// The bootloader upgrade when a reply is not the one its step waits for: a reply of another
// request, a refusal, silence, a byte of the request lost, a noisy line, a window that stalls.
// Success only when the loader holds the whole file; nothing stored but the file's bytes; after
// a failure the power cycle the message asks for and Write in the same window finish it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "platform/clock.h"

namespace {

using Swap = sim::SimBootTarget::Swap;

const std::vector<uint8_t> kStart = Pattern(256, 3);
const std::vector<uint8_t> kNext = Pattern(64, 8);
const std::vector<uint8_t> kConfig = Pattern(10, 40);

// The start page, part of the next one and the configuration: eight requests on a loader with
// 256-byte write blocks (version, erase, two writes, configuration, two checks, reboot).
std::string Firmware() {
  auto part = [](const std::vector<uint8_t>& bytes, unsigned at) {
    return std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + 32);
  };
  std::string text;
  for (unsigned at = 0; at < 256; at += 32) text += DataRecord(0x1000 + at, part(kStart, at));
  text += DataRecord(0x1100, part(kNext, 0)) + DataRecord(0x1120, part(kNext, 32));
  return text + LinearBase(0x30) + DataRecord(0, kConfig) + EndOfFile();
}

std::map<uint32_t, uint8_t> FileBytes() {
  std::map<uint32_t, uint8_t> bytes;
  for (uint32_t i = 0; i < kStart.size(); ++i) bytes[0x1000 + i] = kStart[i];
  for (uint32_t i = 0; i < kNext.size(); ++i) bytes[0x1100 + i] = kNext[i];
  for (uint32_t i = 0; i < kConfig.size(); ++i) bytes[0x300000 + i] = kConfig[i];
  return bytes;
}

constexpr int kRequests = 8;

class BootReplyTest : public BootUploadTest {
 protected:
  // A fresh loader holding its old firmware, the window shown with the file loaded.
  std::shared_ptr<sim::SimBootTarget> Fresh() {
    auto boot = std::make_shared<sim::SimBootTarget>(0x40, 64, 256);
    Plug(boot);
    ShowAndLoad(Firmware());
    return boot;
  }

  // The run's log ends in success.
  bool Succeeded() const {
    const auto& log = form4_->Memo2.Lines();
    return std::find(log.begin(), log.end(), "Firmware update succesfully finished.") != log.end();
  }

  // Every byte of the file in place, the rest of the application area erased, the reboot asked.
  bool HoldsWholeFirmware() const {
    const auto file = FileBytes();
    for (const auto& [address, value] : file)
      if (boot_->At(address) != value) return false;
    for (const auto& [address, value] : boot_->Memory())
      if (address >= 0x1000 && address < boot_->FlashSize() && !file.count(address) &&
          value != 0xFF)
        return false;
    return boot_->Rebooted();
  }

  // Bytes the loader holds that are neither the file's, nor erased, nor its old firmware's.
  int ForeignBytes() const {
    const auto file = FileBytes();
    int foreign = 0;
    for (const auto& [address, value] : boot_->Memory()) {
      uint8_t old = 0;
      const auto inFile = file.find(address);
      if (value == 0xFF || (inFile != file.end() && inFile->second == value) ||
          (sim::SimBootTarget::OldFirmwareAt(address, old) && old == value))
        continue;
      ++foreign;
    }
    return foreign;
  }

  // After a failure: the message the user reads, then the power cycle it asks for and Write
  // in the same window.
  void ExpectFailureThenRetryFinishes(bool eraseSent) {
    ExpectIdleAfterRun(true);
    const std::string retry = F1().MsgDisconnectLineAndPower + "\r\n" + F1().MsgReconnectAndRetry;
    EXPECT_EQ(Messages().back(),
              eraseSent ? F1().MsgFirmwarePartlyWritten + "\r\n" + retry : retry);
    entry_->PowerCycle();
    Clock().Advance(5000);
    // A device whose application is gone comes up in its loader and answers nothing: the user
    // confirms that a communicator in its loader is on the cable.
    if (!boot_->HoldsApplication()) dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
    RunUpdate();
    EXPECT_TRUE(Succeeded()) << F4().Label1.Caption();
    EXPECT_TRUE(HoldsWholeFirmware());
    EXPECT_EQ(ForeignBytes(), 0);
  }
};

TEST_F(BootReplyTest, ACleanRunIsTheEightRequestsAndHoldsTheFile) {
  Fresh();
  RunUpdate();
  EXPECT_TRUE(Succeeded());
  EXPECT_TRUE(HoldsWholeFirmware());
  EXPECT_EQ(boot_->Commands(), (std::vector<uint8_t>{0, 3, 2, 2, 7, 8, 8, 9}));
  EXPECT_EQ(ForeignBytes(), 0);
}

// Each request of the run in turn: version, erase, the two writes, the configuration, the two
// checks, the reboot. Its reply once replaced: the next try mends it. Replaced on all three
// tries: a failure, unless what came is that very request's own reply.
TEST_F(BootReplyTest, EveryReplyOfTheProtocolSilenceAndALostByteAtEveryStep) {
  const Swap swaps[] = {Swap::VersionReply, Swap::EraseReply,    Swap::WriteReply,
                        Swap::ConfigReply,  Swap::ChecksumReply, Swap::RebootReply,
                        Swap::StatusFE,     Swap::StatusFF,      Swap::StatusOther,
                        Swap::Silence,      Swap::LoseByte};
  // The request whose own reply each swap is (the write's: the start page's, the fourth).
  const std::map<Swap, int> ownReply = {{Swap::VersionReply, 1}, {Swap::EraseReply, 2},
                                        {Swap::WriteReply, 4},   {Swap::ConfigReply, 5},
                                        {Swap::ChecksumReply, 6}, {Swap::RebootReply, 8}};
  for (int request = 1; request <= kRequests; ++request) {
    for (Swap swap : swaps) {
      for (int tries : {1, 3}) {
        SCOPED_TRACE("request " + std::to_string(request) + ", swap " +
                     std::to_string(static_cast<int>(swap)) + ", tries " + std::to_string(tries));
        Fresh()->SwapReply(request, swap, tries);
        RunUpdate();
        const bool succeeded = Succeeded();
        EXPECT_EQ(F4().Button3.Caption() == "OK", succeeded);
        EXPECT_EQ(ForeignBytes(), 0);
        if (succeeded) {
          EXPECT_TRUE(HoldsWholeFirmware());
        }
        const auto own = ownReply.find(swap);
        const bool harmless = tries == 1 || (own != ownReply.end() && own->second == request);
        EXPECT_EQ(succeeded, harmless) << F4().Label1.Caption();
        if (!succeeded) ExpectFailureThenRetryFinishes(request >= 2);
      }
    }
  }
}

// Single reply bytes replaced at random (a seeded line): thousands of small upgrades. None may
// end in success without the whole file, none may hang, none may leave a foreign byte; every
// failure is mended by the power cycle and Write.
TEST_F(BootReplyTest, NoisyLineNeverGivesAFalseSuccess) {
  constexpr int kRuns = 2000;
  constexpr uint64_t kHangMs = 60000;
  int successes = 0, falseSuccesses = 0, hangs = 0, foreign = 0, unmended = 0;
  Fresh();
  // One window for every run: the next device is plugged in its place, and the run started
  // straight from the start button's handler (after a success the window leaves it off).
  auto run = [&] {
    dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
    F4().Button2Click();
  };
  for (int k = 0; k < kRuns; ++k) {
    Bus().Detach("LPRrf");
    Bus().Detach("AWGA-QVW");
    boot_ = std::make_shared<sim::SimBootTarget>(0x40, 64, 256);
    boot_->SetPulled(true);
    Bus().Attach(boot_);
    entry_ = std::make_shared<sim::SimBootEntry>(boot_);
    Bus().Attach(entry_);
    boot_->SetNoise(static_cast<uint32_t>(k), 0.01);
    const uint64_t start = Clock().TickCount();
    run();
    if (Clock().TickCount() - start > kHangMs) ++hangs;
    foreign += ForeignBytes();
    if (Succeeded()) {
      ++successes;
      if (!HoldsWholeFirmware()) ++falseSuccesses;
      continue;
    }
    entry_->PowerCycle();
    Clock().Advance(5000);
    // In its loader the device answers nothing: the user confirms that it is on the cable.
    if (!boot_->HoldsApplication()) dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
    run();
    if (!Succeeded() || !HoldsWholeFirmware()) ++unmended;
  }
  std::printf("noisy line: %d upgrades, %d succeeded, %d failed and were mended\n", kRuns,
              successes, kRuns - successes);
  EXPECT_EQ(falseSuccesses, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0);
  EXPECT_EQ(unmended, 0);
  // The line was noisy enough to matter, and quiet enough to let most runs through.
  EXPECT_GT(successes, kRuns / 4);
  EXPECT_LT(successes, kRuns);
}

// The window held for half a second (a plain sleep, no message handled) at every phase and
// every request: each reply waits in the cable's queue, and the run still ends with the file.
TEST_F(BootReplyTest, AWindowStalledHalfASecondAtEveryStepStillFinishes) {
  Fresh();
  std::string caption = F4().Label1.Caption();
  int position = -1, stalls = 0;
  std::set<std::string> phases;
  platform::Timer staller(16, true);
  staller.OnTimer = [&] {
    if (F4().Label1.Caption() == caption && F4().ProgressBar1.Position() == position) return;
    caption = F4().Label1.Caption();
    position = F4().ProgressBar1.Position();
    phases.insert(caption);
    ++stalls;
    Clock().Sleep(500);
  };
  RunUpdate();
  staller.SetEnabled(false);
  // Connecting, detected, preparing, uploading, configuration, checking: each stalled.
  EXPECT_GE(phases.size(), 6u);
  EXPECT_GE(stalls, kRequests);
  EXPECT_TRUE(Succeeded()) << F4().Label1.Caption();
  EXPECT_TRUE(HoldsWholeFirmware());
}

// A loader whose write block is smaller than a page takes the device information at its base
// only, as one write block: a file with device information beyond it is refused before the
// erase; one within it is written and checked whole.
TEST_F(BootReplyTest, DeviceInformationBeyondOneWriteBlockIsRefusedBeforeTheErase) {
  const std::vector<uint8_t> info = Pattern(256, 60);
  auto infoAt = [&](unsigned offset, unsigned count) {
    return DataRecord(offset, std::vector<uint8_t>(info.begin() + offset,
                                                   info.begin() + offset + count));
  };
  for (int writeBlock : {64, 128, 256}) {
    // The file's device information reaches to this offset: 32 bytes, or the whole 256.
    for (unsigned extent : {32u, 256u}) {
      SCOPED_TRACE(std::to_string(writeBlock) + " " + std::to_string(extent));
      Plug(std::make_shared<sim::SimBootTarget>(0x40, 64, writeBlock));
      std::string hex = Firmware();
      hex.insert(hex.rfind(EndOfFile()), LinearBase(0x2C) + infoAt(0, 32) +
                                             (extent == 256 ? infoAt(0xF0, 16) : std::string()));
      ShowAndLoad(hex);
      RunUpdate();
      const bool fits = extent <= static_cast<unsigned>(writeBlock);
      ASSERT_EQ(Succeeded(), fits) << F4().Label1.Caption();
      const auto& log = F4().Memo2.Lines();
      const bool checked = std::find(log.begin(), log.end(),
                                     "Device Info Checksum succesfully checked") != log.end();
      EXPECT_EQ(checked, fits);
      if (!fits) {
        EXPECT_EQ(F4().Label1.Caption(), F1().MsgErrorColon + "\r\n" + F1().MsgWrongAddressHexFile);
        EXPECT_FALSE(boot_->Erased());
        EXPECT_EQ(boot_->Commands(), std::vector<uint8_t>{0});
        continue;
      }
      EXPECT_TRUE(HoldsWholeFirmware());
      for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(boot_->At(0x2C0000 + i), info[i]) << i;
      for (uint32_t i = 0xF0; i < 256 && extent == 256; ++i)
        ASSERT_EQ(boot_->At(0x2C0000 + i), info[i]) << i;
    }
  }
}

}  // namespace
