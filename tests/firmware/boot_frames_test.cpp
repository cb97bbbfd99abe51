/*
 * Checks the boot loader frame helpers against fixed byte sequences: each request's bytes and
 * reply length, the result codes of reply checking, and the bootloader record and memory map
 * parsed from a version reply. Replies are built by hand from the request or a template, so each
 * result code is reached once; version replies must describe erase blocks that tile the area from
 * 0x1000 to the flash's end, or they are refused.
 */
#include <gtest/gtest.h>

#include "firmware/boot_frames.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(BootFrames, RequestsAreTheDocumentedBytes) {
  EXPECT_EQ(BuildEraseRequest(0x1000, 30).bytes,
            (Bytes{0x55, 0x03, 0x1E, 0x00, 0x55, 0xAA, 0x00, 0x10, 0x00, 0x00}));
  EXPECT_EQ(BuildChecksumRequest(0x1000, 0xF000).bytes,
            (Bytes{0x55, 0x08, 0x00, 0xF0, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00}));
  EXPECT_EQ(BuildChecksumRequest(0x1000, 0xF000).replyLength, 12u);
  EXPECT_EQ(BuildVersionRequest().bytes, (Bytes{0x55, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(BuildVersionRequest().replyLength, 26u);
  const uint8_t data[] = {1, 2, 3, 4};
  uint16_t sum = 0;
  // The running sum goes in by reference and comes back updated; the config write below is handed
  // that same variable, not a fresh zero.
  const BootRequest write = BuildWriteRequest(0x1100, data, 4, sum);
  EXPECT_EQ(sum, 0x0604);
  EXPECT_EQ(write.bytes, (Bytes{0x55, 2, 4, 0, 0x55, 0xAA, 0x00, 0x11, 0, 0, 1, 2, 3, 4}));
  const BootRequest config = BuildConfigWriteRequest(0x300000, data, 4, sum);
  EXPECT_EQ(config.bytes, (Bytes{0x55, 7, 4, 0, 0x55, 0xAA, 0, 0, 0x30, 0, 1, 2, 3, 4}));
}

TEST(BootFrames, ReplyCheckCodes) {
  const Bytes request = BuildEraseRequest(0x1000, 30).bytes;
  // Starts from the request itself, so the echo matches unless a test changes a byte, and appends
  // the status byte that the check reads.
  auto reply = [&](uint8_t status) {
    Bytes r = request;
    r[4] = 0;  // marks are not compared
    r[5] = 0;
    r.push_back(status);
    return r;
  };
  EXPECT_EQ(CheckReply(request, reply(1), ReplyCheck::Status, 0), kBootOk);
  EXPECT_EQ(CheckReply(request, reply(0xFF), ReplyCheck::Status, 0), kBootStatusFF);
  EXPECT_EQ(CheckReply(request, reply(0xFE), ReplyCheck::Status, 0), kBootStatusFE);
  EXPECT_EQ(CheckReply(request, reply(7), ReplyCheck::Status, 0), kBootStatusOther);
  // EchoOnly skips the status byte, so status 7, refused under Status, passes here.
  EXPECT_EQ(CheckReply(request, reply(7), ReplyCheck::EchoOnly, 0), kBootOk);
  Bytes wrongEcho = reply(1);
  wrongEcho[7] = 0x20;
  EXPECT_EQ(CheckReply(request, wrongEcho, ReplyCheck::Status, 0), kBootEchoMismatch);
  Bytes sum = reply(0x34);
  sum.push_back(0x12);
  // The two bytes after the status are read low byte first: 0x34 then 0x12 make 0x1234, and 0x1235
  // fails.
  EXPECT_EQ(CheckReply(request, sum, ReplyCheck::Checksum, 0x1234), kBootOk);
  EXPECT_EQ(CheckReply(request, sum, ReplyCheck::Checksum, 0x1235), kBootChecksum);
  // Three bytes, shorter than the echoed request, give the catch-all failure rather than an echo
  // mismatch.
  EXPECT_EQ(CheckReply(request, Bytes(3, 0x55), ReplyCheck::Status, 0), kBootOtherFailure);
}

// Builds a 26-byte reply, the length the version request expects; bytes 10 and 11 give version
// text "1.3", and the arguments fill the CPU, family mark and unit count fields.
Bytes VersionReply(uint8_t cpu, uint8_t mark, uint8_t eraseUnits, uint8_t writeUnits) {
  Bytes r(26, 0);
  r[0] = 0x55;
  r[10] = 3;
  r[11] = 1;
  r[16] = cpu;
  r[17] = mark;
  r[20] = eraseUnits;
  r[21] = writeUnits;
  return r;
}

TEST(BootFrames, VersionReplyGivesTheMemoryMap) {
  BootloaderRecord boot;
  BootMemoryMap map;
  ASSERT_EQ(ParseVersionReply(VersionReply(0x80, 0x74, 32, 128), boot, map), kBootOk);
  EXPECT_EQ(boot.VersionText, "1.3");
  EXPECT_EQ(map.FlashSize, 0x20000u);
  EXPECT_EQ(map.MemoryText, "128KB");
  // The family mark is the high byte and the CPU byte the low one: 0x74 and 0x80 make 0x7480.
  EXPECT_EQ(map.CpuId, 0x7480);
  ASSERT_EQ(ParseVersionReply(VersionReply(0x40, 0x74, 32, 128), boot, map), kBootOk);
  EXPECT_EQ(boot.EraseBlockCount, 960);
  EXPECT_EQ(boot.WriteBlockSize, 256);
  // Every erase block that tiles the application area exactly, on both flash sizes.
  for (uint8_t cpu : {0x40, 0x80})
    for (int units = 1; units <= 128; units *= 2) {
      ASSERT_EQ(ParseVersionReply(VersionReply(cpu, 0x74, units, 128), boot, map), kBootOk)
          << units;
      // The count times the size must equal the whole area above 0x1000, with no block left
      // partial.
      EXPECT_EQ(uint32_t{boot.EraseBlockCount} * map.EraseBlockSize, map.FlashSize - 0x1000);
    }
  const struct {
    Bytes reply;
    const char* why;
  } refused[] = {
      {VersionReply(0x80, 0x75, 32, 128), "another family"},
      {VersionReply(0x30, 0x74, 32, 128), "unknown CPU"},
      {VersionReply(0x40, 0x74, 0, 128), "no erase block size"},
      {VersionReply(0x40, 0x74, 32, 0), "no write block size"},
      {VersionReply(0x40, 0x74, 32, 200), "write block larger than a page"},
      {VersionReply(0x40, 0x74, 32, 48), "write block that does not divide a page"},
      // 288 bytes: the loader would start its erase 64 bytes below 0x1000 and stop 96 bytes
      // short of the flash's end.
      {VersionReply(0x40, 0x74, 144, 128), "erase block of 288 bytes"},
      {VersionReply(0x80, 0x74, 3, 128), "erase block of 6 bytes"},
      {Bytes(5, 0), "short reply"},
  };
  for (const auto& r : refused)
    EXPECT_EQ(ParseVersionReply(r.reply, boot, map), kBootUnsupportedDevice) << r.why;
}

}  // namespace
