// The end block's reply can come no sooner than the tenth byte and the reply itself take on
// the line: two byte times, 2.083 ms at 9600 Bd. A letter in 2.0 to 2.08 ms after that byte
// was written is noise, whatever it says: with the loader refusing the end block, or the byte
// lost on its way, taking it would report "Finish" for firmware the device never confirmed.
// At the classic pace the window reads the line only every 16 ms; it must still tell when the
// letter came.
#include <cmath>
#include <functional>

#include "block_upload_fixture.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;

class EndBlockEarlyReply : public BlockUploadFixture,
                           public ::testing::WithParamInterface<BlockPace> {
 protected:
  // Runs an upgrade of `firmware` to its end. Once the data blocks are in, `arm` sets the
  // faults of the end block; from its tenth byte on, every look at the line runs late by the
  // fraction of a millisecond that puts a look at `strayMs` after that byte's write (a
  // nanosecond after it).
  void RunWithEndBlockFaults(const BlockFirmware& firmware, const std::function<void()>& arm,
                             double strayMs) {
    Clock().SetLateness(0);
    FreshDevice(firmware);
    StartUpgrade();
    bool armed = false, late = false;
    size_t tenth = 0;
    Clock().RunUntil(
        [&] {
          if (!armed && target_->BlocksTaken() == firmware.blocks - 1) {
            arm();
            tenth = target_->Received().size() + 10;
            armed = true;
          }
          if (armed && !late && target_->Received().size() >= tenth) {
            Clock().SetLateness(strayMs - std::floor(strayMs) + 1e-9);
            late = true;
          }
          return !F4().Timer1.Enabled();
        },
        60000);
    ASSERT_TRUE(late) << F4().Label1.Caption();
  }
  // After a refused end block: the device holds the data blocks, never the end block, and a
  // try after the power cycle finishes.
  void ExpectEndBlockRefused(const BlockFirmware& firmware) {
    EXPECT_EQ(F4().Label1.Caption(), "ERROR");
    EXPECT_FALSE(target_->EndBlockSeen());
    EXPECT_EQ(target_->Flash(), firmware.image);
    ExpectIdleAfterRun(true);
    ExpectRetryAfterPowerCycleFinishes(firmware);
  }
};

TEST_P(EndBlockEarlyReply, ALetterSoonerThanTwoByteTimesNeverFinishes) {
  UsePace(GetParam());
  const BlockFirmware firmware(2);
  for (char letter : {'K', 'Z'}) {
    for (double afterMs : {2.0, 2.02, 2.04, 2.06, 2.08}) {
      SCOPED_TRACE(std::string("'") + letter + "' read " + std::to_string(afterMs) +
                   " ms after the end block's tenth byte");
      RunWithEndBlockFaults(
          firmware,
          [&] {
            target_->SetFault(Fault::RefuseEndBlock);
            target_->AddStrayAfterByte(10, letter, afterMs);
          },
          afterMs);
      ExpectEndBlockRefused(firmware);
    }
  }
}

// The tenth byte lost on its way and a stray letter on the line 1.5 to 2.08 ms after it was
// written: nothing answers the byte, and the letter came before any reply could.
TEST_P(EndBlockEarlyReply, AStrayLetterAfterALostTenthByteNeverFinishes) {
  UsePace(GetParam());
  const BlockFirmware firmware(2);
  for (char letter : {'K', 'Z'}) {
    for (double afterMs : {1.5, 1.7, 1.9, 2.0, 2.04, 2.08}) {
      SCOPED_TRACE(std::string("'") + letter + "' " + std::to_string(afterMs) +
                   " ms after the lost tenth byte");
      RunWithEndBlockFaults(
          firmware,
          [&] {
            target_->LoseByte(10);
            target_->AddStrayAfterByte(10, letter, afterMs);
          },
          afterMs);
      ExpectEndBlockRefused(firmware);
    }
  }
}

// The reply at its earliest time, two byte times after the tenth byte (the loader's own "K"
// lost, the letter in its place exactly then): the device took the block, and it is taken.
TEST_P(EndBlockEarlyReply, TheReplyAtItsEarliestTimeFinishes) {
  UsePace(GetParam());
  const BlockFirmware firmware(2);
  const double earliestMs = 2 * sim::kByteTimeMs;
  for (char letter : {'K', 'Z'}) {
    SCOPED_TRACE(std::string("'") + letter + "'");
    RunWithEndBlockFaults(
        firmware,
        [&] {
          target_->ReplaceReply(10, 0);
          target_->AddStrayAfterByte(10, letter, earliestMs);
        },
        earliestMs);
    EXPECT_EQ(F4().Label1.Caption(), "Finish");
    EXPECT_TRUE(Whole(firmware));
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, EndBlockEarlyReply, ::testing::ValuesIn(kBlockPaces),
                         [](const auto& info) { return std::string(PaceName(info.param)); });

}  // namespace
