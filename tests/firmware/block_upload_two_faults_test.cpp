// The block upload with two faults on the line at once, at each pace: a stray letter right
// behind a reply that was due, with a byte lost at the next step; replies held up around the
// resend, with the end block refused, met with silence or answered wrongly; a slow loader; and
// seeded noisy runs with two faults each. "Finish" comes only when the loader holds the whole
// firmware, its memory never holds a byte the file does not have there, and after a failure a
// power cycle and Write finish the upgrade.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "block_upload_fixture.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;

class BlockTwoFaultsTest : public BlockUploadFixture {
 protected:
  // Every byte the loader stored is the file's byte at that address.
  bool OnlyFileBytes(const BlockFirmware& firmware) const {
    for (const auto& [address, value] : target_->Flash()) {
      const auto meant = firmware.image.find(address);
      if (meant == firmware.image.end() || meant->second != value) return false;
    }
    return true;
  }
  // What every run must show, whatever its faults: "Finish" only over the whole firmware, no
  // foreign byte, and a failure that says the device may hold part of it and can be retried.
  void ExpectSoundEnd(const BlockFirmware& firmware, const std::string& status,
                      bool retry = true) {
    EXPECT_TRUE(OnlyFileBytes(firmware));
    if (status == "Finish") {
      EXPECT_TRUE(Whole(firmware));
      return;
    }
    EXPECT_TRUE(status == "ERROR" || status == "ERROR/TIME") << status;
    EXPECT_NE(Messages().back().find(F1().MsgFirmwarePartlyWritten), std::string::npos);
    if (!retry) return;
    target_->SetFault(Fault::None);
    target_->ClearLineFaults();
    ExpectRetryAfterPowerCycleFinishes(firmware);
    EXPECT_TRUE(OnlyFileBytes(firmware));
  }
};

TEST_F(BlockTwoFaultsTest, AStrayLetterRightBehindAReplyWithAByteLostAtTheNextStep) {
  const BlockFirmware firmware(2);  // blocks 1, 2 and the end block 3
  for (BlockPace pace : kBlockPaces) {
    UsePace(pace);
    for (int block : {2, 3}) {
      for (int byte : {1, 9, 10}) {
        if (block == 3 && byte == 10) continue;  // the end block's "K" ends the upload
        for (char letter : {'O', 'K', 'E', 'Z', 'P'}) {
          for (int delayMs : {0, 1, 2, 3}) {
            for (bool hostByteLost : {true, false}) {
              SCOPED_TRACE(std::string(PaceName(pace)) + ", block " + std::to_string(block) +
                           " byte " + std::to_string(byte) + ": stray " + letter + " " +
                           std::to_string(delayMs) + " ms behind its reply, then the next " +
                           (hostByteLost ? "byte" : "reply") + " lost");
              FreshDevice(firmware);
              // From the loader's start: "x", "w" and its "Y", then a byte and a reply a step.
              const int place = 10 * (block - 1) + byte;
              target_->AddStray(1 + place, letter, delayMs);
              if (hostByteLost)
                target_->LoseByte(2 + place + 1);
              else
                target_->ReplaceReply(1 + place + 1, 0);
              const std::string status = RunBlockUpload();
              // Sooner than a reply to the next byte can come, or before that byte went: noise.
              const bool tooSoon = pace == BlockPace::Classic ||
                                   (pace == BlockPace::Handshake && delayMs <= 1) ||
                                   byte == 9;
              if (tooSoon) {
                EXPECT_EQ(status, "ERROR");
              }
              ExpectSoundEnd(firmware, status, delayMs == 0);
            }
          }
        }
      }
    }
  }
}

TEST_F(BlockTwoFaultsTest, RepliesHeldUpAroundTheResendWithASecondFault) {
  const BlockFirmware firmware(3);  // blocks 1..3 and the end block 4
  const Fault seconds[] = {Fault::None, Fault::RefuseEndBlock, Fault::SilentAtEndBlock,
                           Fault::EndBlockAnsweredO};
  for (BlockPace pace : kBlockPaces) {
    UsePace(pace);
    for (double lateMs : {750.0, 790.0, 812.0, 814.0, 830.0, 850.0}) {
      for (Fault second : seconds) {
        SCOPED_TRACE(std::string(PaceName(pace)) + ", block 2's first replies " +
                     std::to_string(static_cast<int>(lateMs)) + " ms late, second fault " +
                     std::to_string(static_cast<int>(second)));
        FreshDevice(firmware);
        target_->DelayReplies(1 + 11, 3, lateMs);
        target_->SetFault(second);
        const std::string status = RunBlockUpload(300000);
        if (second == Fault::None) {
          EXPECT_EQ(status, "Finish");
        } else {
          EXPECT_NE(status, "Finish");
        }
        ExpectSoundEnd(firmware, status);
      }
    }
  }
}

TEST_F(BlockTwoFaultsTest, ASlowLoaderFinishesAtEveryPace) {
  const BlockFirmware firmware(3);
  for (BlockPace pace : kBlockPaces) {
    UsePace(pace);
    for (double replyMs : {0.0, 100.0, 240.0, 300.0, 500.0, 700.0}) {
      SCOPED_TRACE(std::string(PaceName(pace)) + ", replies " +
                   std::to_string(static_cast<int>(replyMs)) + " ms late");
      FreshDevice(firmware);
      target_->SetReplyDelay(replyMs);
      EXPECT_EQ(RunBlockUpload(600000), "Finish");
      EXPECT_TRUE(Whole(firmware));
      EXPECT_EQ(target_->BlocksTaken(), firmware.blocks);  // each block once: never turned away
    }
  }
}

// Two faults a run, chosen by the seed among every kind the line has.
void TwoRandomFaults(sim::SimFirmwareBlockTarget& target, std::mt19937& rng, int replies) {
  std::uniform_int_distribution<int> kind(0, 6), reply(2, replies), delay(0, 3), late(750, 850);
  const char letters[] = {'O', 'K', 'E', 'Z', 'P'};
  std::uniform_int_distribution<size_t> letter(0, std::size(letters) - 1);
  bool replyChanged = false, byteLost = false, stray = false, held = false;
  for (int fault = 0; fault < 2; ++fault) {
    switch (kind(rng)) {
      case 0:
        if (!stray) target.AddStray(reply(rng), letters[letter(rng)], delay(rng)), stray = true;
        break;
      case 1:
        if (!byteLost) target.LoseByte(reply(rng) + 1), byteLost = true;
        break;
      case 2:
        if (!replyChanged) target.ReplaceReply(reply(rng), 0), replyChanged = true;
        break;
      case 3:
        if (!replyChanged) target.ReplaceReply(reply(rng), letters[letter(rng)]), replyChanged = true;
        break;
      case 4:
        if (!held) target.DelayReplies(reply(rng), 1 + delay(rng), late(rng)), held = true;
        break;
      case 5:
        target.SetFault(Fault::RefuseEndBlock);
        break;
      default:
        target.SetFault(Fault::SilentAtEndBlock);
        break;
    }
  }
}

TEST_F(BlockTwoFaultsTest, NoisyRunsWithTwoFaultsNeverFinishFalselyOrStoreAForeignByte) {
  const BlockFirmware firmware(2);
  FreshDevice(firmware);
  int runs = 0, finished = 0, falseFinishes = 0, hangs = 0, foreign = 0;
  for (uint32_t seed = 1; seed <= 1200; ++seed) {
    const BlockPace pace = kBlockPaces[seed % 3];
    UsePace(pace);
    F4().SendBlocksAhead = pace == BlockPace::Ahead;  // as the window shown anew reads it
    Bus().Detach("LPRrf");  // a fresh device on the cable; the window's link reopens
    target_ = std::make_shared<sim::SimFirmwareBlockTarget>();
    std::mt19937 rng(seed);
    TwoRandomFaults(*target_, rng, 1 + 10 * firmware.blocks);
    Bus().Attach(target_);
    Clock().Advance(1000);
    StartUpgrade();
    const bool ended = Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 120000);
    ++runs;
    hangs += !ended;
    foreign += !OnlyFileBytes(firmware);
    if (F4().Label1.Caption() == "Finish") {
      ++finished;
      falseFinishes += !Whole(firmware);
    }
  }
  EXPECT_EQ(falseFinishes, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0);
  EXPECT_GT(finished, 0);
  EXPECT_LT(finished, runs);
  RecordProperty("finished", finished);
}

}  // namespace
