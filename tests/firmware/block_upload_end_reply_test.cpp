// The end block's reply can come no sooner than the tenth byte and the reply itself take on
// the line: two byte times, 2.083 ms at 9600 Bd. A letter read 2.0 to 2.08 ms after that byte
// was written is noise, whatever it says: with the loader refusing the end block, taking it
// would report "Finish" for firmware the device never confirmed.
#include "block_upload_fixture.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;

class EndBlockEarlyReply : public BlockUploadFixture,
                           public ::testing::WithParamInterface<BlockPace> {};

TEST_P(EndBlockEarlyReply, ALetterSoonerThanTwoByteTimesNeverFinishes) {
  UsePace(GetParam());
  const BlockFirmware firmware(2);
  for (char letter : {'K', 'Z'}) {
    for (double afterMs : {2.0, 2.02, 2.04, 2.06, 2.08}) {
      SCOPED_TRACE(std::string("'") + letter + "' read " + std::to_string(afterMs) +
                   " ms after the end block's tenth byte");
      Clock().SetLateness(0);
      FreshDevice(firmware);
      target_->SetFault(Fault::RefuseEndBlock);
      StartUpgrade();
      // Once the data blocks are in, the end block's tenth byte is the tenth byte from then;
      // the window's ticks after it run late by the fraction that puts the read at `afterMs`.
      bool armed = false, late = false;
      size_t tenth = 0;
      Clock().RunUntil(
          [&] {
            if (!armed && target_->BlocksTaken() == firmware.blocks - 1) {
              target_->AddStrayAfterByte(10, letter, afterMs);
              tenth = target_->Received().size() + 10;
              armed = true;
            }
            if (armed && !late && target_->Received().size() >= tenth) {
              Clock().SetLateness(afterMs - 2.0);
              late = true;
            }
            return !F4().Timer1.Enabled();
          },
          60000);
      ASSERT_TRUE(late) << F4().Label1.Caption();
      EXPECT_EQ(F4().Label1.Caption(), "ERROR");
      // The device holds the data blocks, never the end block; nothing else was stored.
      EXPECT_FALSE(target_->EndBlockSeen());
      EXPECT_EQ(target_->Flash(), firmware.image);
      ExpectIdleAfterRun(true);
      ExpectRetryAfterPowerCycleFinishes(firmware);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, EndBlockEarlyReply, ::testing::ValuesIn(kBlockPaces),
                         [](const auto& info) { return std::string(PaceName(info.param)); });

}  // namespace
