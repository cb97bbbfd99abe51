// Damaged HEX files fed to both firmware readers: random text, valid files with characters
// changed, cut short or extended. A reader either takes the file whole or reports an error
// and gives nothing to upload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "firmware/boot_frames.h"
#include "firmware/firmware_blocks.h"
#include "firmware/firmware_pages.h"
#include "firmware/intel_hex_record.h"
#include "hex_records.h"
#include "support/fuzz_input.h"

namespace {

const std::string kHexAlphabet = ":0123456789ABCDEFabcdefG \r\n";


std::string ValidBootFile() {
  return LinearBase(0) + DataRecord(0x1000, Pattern(16, 1)) + DataRecord(0x1010, Pattern(16, 2)) +
         DataRecord(0x20F8, Pattern(16, 3)) + LinearBase(0x30) + DataRecord(0x0000, Pattern(8, 4)) +
         EndOfFile();
}

std::string ValidCommunicatorFile() {
  return DataRecord(0x0000, Pattern(16, 5)) + DataRecord(0x0010, Pattern(16, 6)) +
         DataRecord(0x0123, Pattern(13, 7)) + DataRecord(0x0800, Pattern(4, 8)) + EndOfFile();
}

std::string Damaged(fuzz::Input& in, int c, const std::string& valid) {
  switch (c % 4) {
    case 0: return in.Bytes(in.Size(0, 200));
    case 1: return in.From(kHexAlphabet, in.Size(0, 200));
    case 2: return valid.substr(0, in.Size(0, valid.size()));
    default: return in.Mutate(valid, kHexAlphabet);
  }
}

TEST(HexRobustness, RecordReaderStaysInsideTheText) {
  fuzz::Input in(1);
  for (int c = 0; c < 600; ++c) {
    const std::string text = Damaged(in, c, ValidBootFile());
    for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
      HexRecord record;
      size_t next = 0;
      if (ReadHexRecord(text, colon, record, next) == HexRecordStatus::Ok) {
        EXPECT_LE(next, text.size()) << "case " << c;
        EXPECT_EQ(next - colon, 11 + 2 * record.data.size()) << "case " << c;
      }
    }
  }
}

TEST(HexRobustness, PageReaderTakesAFileWholeOrReportsIt) {
  fuzz::Input in(2);
  const std::string valid = ValidBootFile();
  ASSERT_EQ(LoadHexPages(valid, Map64K()).code, 0);
  for (int c = 0; c < 400; ++c) {
    const std::string text = Damaged(in, c, valid);
    const PageReading reading = LoadHexPages(text, Map64K(), [] {});
    EXPECT_TRUE(reading.code == 0 || reading.code == kHexWrongAddress ||
                reading.code == kHexBadChecksum || reading.code == kHexUnexpectedEnd)
        << "case " << c << " code " << reading.code;
    if (reading.code != 0) { EXPECT_TRUE(reading.pages.empty()) << "case " << c; }
    for (const FirmwarePage& page : reading.pages) EXPECT_EQ(page.Address % 256, 0u);
  }
}

TEST(HexRobustness, BlockReaderTakesAFileWholeOrReportsIt) {
  fuzz::Input in(3);
  const std::string valid = ValidCommunicatorFile();
  ASSERT_EQ(HexTextToFirmwareBlocks(valid, "4.2").result, BlockConversion::Ok);
  const char* versions[] = {"", "4.2", "5.9", "6.0", "x", "9"};
  for (int c = 0; c < 400; ++c) {
    const std::string text = Damaged(in, c, valid);
    const FirmwareBlockTable table = HexTextToFirmwareBlocks(text, versions[c % 6]);
    if (table.result != BlockConversion::Ok) {
      EXPECT_TRUE(table.blocks.empty()) << "case " << c;
      continue;
    }
    EXPECT_LE(table.blocks.size(), static_cast<size_t>(kMaxFirmwareBlocks)) << "case " << c;
    for (const std::string& block : table.blocks) EXPECT_EQ(block.size(), 10u) << "case " << c;
  }
}

// A file that spreads its records over the whole address range never grows the tables past
// their limits.
TEST(HexRobustness, RecordsAllOverTheAddressRangeKeepTheLimits) {
  fuzz::Input in(4);
  for (int c = 0; c < 40; ++c) {
    std::string text;
    for (int r = 0; r < 300; ++r) {
      if (in.Chance(5)) text += LinearBase(static_cast<unsigned>(in.Int(0, 0xFFFF)));
      text += DataRecord(static_cast<unsigned>(in.Int(0, 0xFFFF)), Pattern(in.Size(0, 32), 9));
    }
    text += EndOfFile();
    const PageReading reading = LoadHexPages(text, Map64K());
    if (reading.code != 0) { EXPECT_TRUE(reading.pages.empty()); }
    EXPECT_LE(reading.pages.size(), 0x10000u / 256u + 64u) << "case " << c;
    const FirmwareBlockTable table = HexTextToFirmwareBlocks(text, "6.0");
    EXPECT_LE(table.blocks.size(), static_cast<size_t>(kMaxFirmwareBlocks)) << "case " << c;
  }
}

// The check made when a file is chosen reads no pages; what it finds must be what the run finds
// when it reads them (damaged files, and files that come back to their pages in any order,
// above and below the start page).
TEST(HexRobustness, TheChoiceCheckAgreesWithTheRunsPageReading) {
  fuzz::Input in(5);
  BootMemoryMap everything;
  everything.FlashSize = 0xFFFFFFFFu;
  const uint32_t appStart = BootloaderRecord().AppStart;
  const std::string valid = ValidBootFile();
  int startPageFound = 0;
  for (int c = 0; c < 600; ++c) {
    std::string text;
    if (c % 2 == 0) {
      text = Damaged(in, c / 2, valid);
    } else {
      const int records = in.Int(0, 12);
      for (int r = 0; r < records; ++r) {
        if (in.Chance(10)) text += LinearBase(static_cast<unsigned>(in.Int(0, 1)));
        const unsigned near = appStart + static_cast<unsigned>(in.Int(-0x300, 0x300));
        text += DataRecord(near & 0xFFFF, Pattern(in.Size(0, 40), 9));
      }
      text += EndOfFile();
    }
    const PageReading reading = LoadHexPages(text, everything);
    const HexPageCheck check = CheckHexPages(text, appStart);
    EXPECT_EQ(check.code, reading.code) << "case " << c;
    const bool found = reading.code == 0 && FindStartPage(reading.pages, appStart) < reading.pages.size();
    EXPECT_EQ(check.startPageFirst, found) << "case " << c;
    startPageFound += found;
  }
  EXPECT_GT(startPageFound, 20);
}

// Garbled bootloader replies: the version reply of any length and content either describes a
// device the run can work with or is refused; every other reply is checked against its request.
TEST(BootReplyRobustness, VersionAndExchangeRepliesOfAnyContent) {
  fuzz::Input in(26);
  int usable = 0;
  for (int c = 0; c < 600; ++c) {
    std::vector<uint8_t> reply(in.Size(0, 40));
    for (uint8_t& b : reply) b = static_cast<uint8_t>(in.Int(0, 255));
    if (reply.size() > 21 && in.Chance(70)) {  // the family and CPU bytes a device would send
      reply[17] = 0x74;
      reply[16] = static_cast<uint8_t>(0x20 * in.Int(0, 7));
      if (in.Chance(50)) reply[21] = static_cast<uint8_t>(1 << in.Int(0, 7));
    }
    const BootRequest request = BuildVersionRequest();
    if (reply.size() >= 10 && in.Chance(50))  // the echo right, so the status is looked at
      std::copy(request.bytes.begin(), request.bytes.begin() + 10, reply.begin());
    BootloaderRecord boot;
    BootMemoryMap map;
    if (ParseVersionReply(reply, boot, map) == kBootOk) {
      ++usable;
      ASSERT_GT(map.EraseBlockSize, 0) << "case " << c;
      ASSERT_GT(map.WriteBlockSize, 0) << "case " << c;
      EXPECT_EQ(256 % map.WriteBlockSize, 0) << "case " << c;
      EXPECT_GT(map.FlashSize, boot.AppStart) << "case " << c;
      EXPECT_EQ(LoadHexPages(ValidBootFile(), map).code, 0) << "case " << c;
    }
    for (ReplyCheck mode : {ReplyCheck::Status, ReplyCheck::EchoOnly, ReplyCheck::Checksum}) {
      const int code = CheckReply(request.bytes, reply, mode, static_cast<uint16_t>(in.Int(0, 0xFFFF)));
      EXPECT_TRUE(code >= kBootOk && code <= kBootOtherFailure) << "case " << c << " code " << code;
    }
  }
  EXPECT_GT(usable, 0);
}

}  // namespace
