// The communicator family's block upload when the line changes, loses or adds a byte: each
// reply is checked against the byte it answers, a block counts only once its "K" has come,
// and "Finish" comes only when the device holds the whole firmware. Nothing is ever stored
// outside the file's blocks, and after a failure a power cycle and Write finish the upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "block_upload_fixture.h"
#include "firmware/firmware_blocks.h"
#include "link/hex_text.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;

// A reply changed into `letter` (0: lost), or the host's byte at that place lost.
struct LineFault {
  char letter;
  bool loseSentByte;
};

std::string Describe(BlockPace pace, int block, int byte, const LineFault& fault) {
  std::string text = std::string(PaceName(pace)) + " pace, block " +
                     std::to_string(block) + " byte " + std::to_string(byte) + ": ";
  if (fault.loseSentByte) return text + "sent byte lost";
  return text + (fault.letter ? std::string("reply read as ") + fault.letter : "reply lost");
}

class BlockRepliesTest : public BlockUploadFixture {};

TEST_F(BlockRepliesTest, EveryOtherLetterSilenceOrALostByteAtTheFirstMiddleLastAndEndBlock) {
  const BlockFirmware firmware(5);  // blocks 1..5 and the end block 6
  std::vector<LineFault> faults = {{0, false}, {0, true}};
  for (char letter : sim::SimFirmwareBlockTarget::kReplyLetters) faults.push_back({letter, false});
  for (BlockPace pace : kBlockPaces) {
    UsePace(pace);
    for (int block : {1, 3, 5, 6}) {
      for (int byte : {1, 5, 10}) {
        const char due = byte == 10 ? 'K' : 'O';
        for (const LineFault& fault : faults) {
          if (fault.letter == due) continue;
          SCOPED_TRACE(Describe(pace, block, byte, fault));
          FreshDevice(firmware);
          // From the loader's start: "x", "w" and its "Y", then ten bytes and replies a block.
          const int place = 10 * (block - 1) + byte;
          if (fault.loseSentByte)
            target_->LoseByte(2 + place);
          else
            target_->ReplaceReply(1 + place, fault.letter);
          const size_t shownBefore = Messages().size();
          const std::string status = RunBlockUpload();
          std::vector<std::string> shown = Messages();
          shown.erase(shown.begin(), shown.begin() + static_cast<long>(shownBefore));
          // The identification request, then the start.
          ASSERT_GE(target_->Received().size(), 4u);
          ASSERT_EQ(std::string(target_->Received().begin(), target_->Received().begin() + 3), "Vxw");
          ASSERT_NE(target_->Received()[3], 'w');
          EXPECT_TRUE(firmware.OnlyFileAddresses(target_->Flash()));
          const bool finished = status == "Finish";
          if (finished) {
            EXPECT_TRUE(Whole(firmware));
            EXPECT_EQ(Messages().back(), F1().MsgFirmwareDownloadComplete);
            EXPECT_EQ(F4().Button3.Caption(), "OK");
            ExpectIdleAfterRun();
          } else {
            ASSERT_EQ(shown.size(), 2u);  // the question before, and the failure
            EXPECT_NE(shown[1].find(F1().MsgFirmwarePartlyWritten), std::string::npos) << shown[1];
            ExpectIdleAfterRun(true);
            ExpectRetryAfterPowerCycleFinishes(firmware);
            EXPECT_TRUE(firmware.OnlyFileAddresses(target_->Flash()));
          }
          // A lost byte, or a silence where a reply was due, is what the re-sent block is for
          // (sending ahead too: the tenth byte waits for the ninth's reply).
          const bool silence = !fault.letter;
          if (silence) {
            EXPECT_TRUE(finished) << status;
          }
          // A letter that answers no byte there; only the end block may be answered "Z".
          const bool endOfUpload = block == 6 && byte == 10 && fault.letter == 'Z';
          if (fault.letter && fault.letter != 'P' && !endOfUpload) {
            EXPECT_FALSE(finished);
          }
        }
      }
    }
  }
}

TEST_F(BlockRepliesTest, AHealthyUploadSendsTheStartAndTheBlocksAndLogsEveryByteWithItsReply) {
  const BlockFirmware firmware(3);
  for (BlockPace pace : kBlockPaces) {
    SCOPED_TRACE(PaceName(pace));
    UsePace(pace);
    FreshDevice(firmware);
    ASSERT_EQ(RunBlockUpload(), "Finish");
    const FirmwareBlockTable table = HexTextToFirmwareBlocks(firmware.text, "4.2");
    ASSERT_EQ(table.blocks.size(), 4u);
    std::string wire = "Vxw";  // the identification request first
    std::vector<std::string> log = {"77<=>Y"};
    for (const std::string& block : table.blocks) {
      wire += block;
      for (size_t i = 0; i < block.size(); ++i)
        log.push_back(CharToHex2(block.substr(i, 1)) + (i < 9 ? "<=>O" : "<=>K"));
    }
    log.push_back("Finish");
    log.push_back("========================");
    EXPECT_EQ(std::string(target_->Received().begin(), target_->Received().end()), wire);
    // Only sending ahead puts a byte on the line before the reply to the one before: the
    // second to the ninth of each block.
    EXPECT_EQ(target_->BytesBeforeReply(), pace == BlockPace::Ahead ? 8 * 4 : 0);
    const auto& shown = F4().Memo2.Lines();
    ASSERT_EQ(shown.size(), 3 + log.size() + 1);  // the heading, and the time at the end
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end() - 1), log);
  }
}

TEST_F(BlockRepliesTest, WriteRightAfterAnErrorNeverStoresTheStartAsABlock) {
  const BlockFirmware firmware(5);
  for (bool above37 : {false, true}) {
    for (bool repliesLost : {false, true}) {
      SCOPED_TRACE(std::string(above37 ? "F and x" : "x") +
                   (repliesLost ? ", every reply lost" : ""));
      FreshDevice(firmware);
      F1().FirmwareAbove37 = above37;
      target_->SetFault(Fault::ErrorAtBlock, 3);
      EXPECT_EQ(RunBlockUpload(), "ERROR");
      // Write again and again without the power cycle: the loader is still in its session,
      // and would take the next ten bytes as a block.
      target_->SetFault(Fault::None);
      target_->LoseReplies(repliesLost);
      const int taken = target_->BlocksTaken();
      for (int attempt = 0; attempt < 3; ++attempt) {
        // The loader's lost replies leave the identification request unanswered: the user
        // confirms that a communicator in its loader is on the cable.
        if (repliesLost) dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
        EXPECT_EQ(RunBlockUpload(), "Error conection");
        EXPECT_EQ(target_->BlocksTaken(), taken);
        EXPECT_TRUE(firmware.OnlyFileAddresses(target_->Flash()));
        EXPECT_NE(Messages().back().find(F1().MsgDisconnectLineAndPower), std::string::npos);
      }
      target_->LoseReplies(false);
      ExpectRetryAfterPowerCycleFinishes(firmware);
      F1().FirmwareAbove37 = false;
    }
  }
}

TEST_F(BlockRepliesTest, NoisyLineNeverGivesAFalseFinishAHangOrAForeignByte) {
  const BlockFirmware firmware(2);
  FreshDevice(firmware);
  int runs = 0, finished = 0, falseFinishes = 0, hangs = 0, foreign = 0, changed = 0;
  int cleanFailures = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    UsePace(kBlockPaces[seed % 3]);
    F4().SendBlocksAhead = kBlockPaces[seed % 3] == BlockPace::Ahead;  // as shown anew
    Bus().Detach("LPRrf");  // a fresh device on the cable; the window's link reopens
    target_ = std::make_shared<sim::SimFirmwareBlockTarget>();
    target_->SetNoise(seed, 0.04);
    Bus().Attach(target_);
    Clock().Advance(1000);
    StartUpgrade();
    const bool ended = Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 60000);
    ++runs;
    changed += target_->RepliesChanged() > 0;
    hangs += !ended;
    foreign += !firmware.OnlyFileAddresses(target_->Flash());
    if (F4().Label1.Caption() == "Finish") {
      ++finished;
      falseFinishes += !Whole(firmware);
    } else {
      cleanFailures += target_->RepliesChanged() == 0;
    }
  }
  EXPECT_EQ(falseFinishes, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0);
  // The noise struck most runs; every run it spared finished.
  EXPECT_GT(changed, runs / 2);
  EXPECT_EQ(cleanFailures, 0);
  RecordProperty("finished", finished);
  RecordProperty("changed", changed);
}

}  // namespace
