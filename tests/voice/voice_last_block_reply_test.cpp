// The communicator's last block of one byte: its reply can come no sooner than that byte and
// the reply take on the line, two byte times (2.083 ms at 9600 Bd). A "K" read 2.0 to 2.08 ms
// after the byte was written, the byte itself lost on its way, is noise: the message is never
// "written", and the device holds it without its last byte.
#include <gtest/gtest.h>

#include "voice_upload_paths.h"

namespace {

class VoiceLastBlockReply : public VoicePathTest {};

TEST_F(VoiceLastBlockReply, ALetterSoonerThanTwoByteTimesIsNeverWritten) {
  Use(VoicePath::Communicator);
  int seed = 3;
  for (size_t length : {17u, 33u}) {  // the last block one byte long
    for (double afterMs : {2.0, 2.02, 2.04, 2.06, 2.08}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, 'K' read " + std::to_string(afterMs) +
                   " ms after the last one");
      Clock().SetLateness(0);
      const std::string data = Message(length, seed++);
      const size_t last = 5 + length;  // the command's five bytes, then the message
      sim::VoiceFaults faults;
      faults.loseByte = last;
      faults.strayAfterByte = last;
      faults.strayLetter = 'K';
      faults.strayAfterWriteMs = afterMs;
      Faults() = faults;
      const size_t before = Device().Received().size();
      StartUpload(data);
      // The window's ticks after the last byte run late by the fraction that puts the read at
      // `afterMs`.
      bool late = false;
      ASSERT_TRUE(Clock().RunUntil(
          [&] {
            // The identification request goes before the command.
            if (!late && Device().Received().size() >= before + 1 + last) {
              Clock().SetLateness(afterMs - 2.0);
              late = true;
            }
            return late && WindowIdle();
          },
          120000));
      const std::string result = form8_->LabelResult.Caption();
      EXPECT_NE(result, Written());
      EXPECT_FALSE(HoldsWhole(data));
      EXPECT_EQ(alarm_->Message(kSlot - 1), data.substr(0, length - 1));
      Faults() = {};
      Clock().RunFor(2000);
    }
  }
  // A clean line afterwards: the next message is written whole.
  const std::string next = Message(33, seed);
  EXPECT_EQ(RunUpload(next), Written());
  EXPECT_TRUE(HoldsWhole(next));
}

}  // namespace
