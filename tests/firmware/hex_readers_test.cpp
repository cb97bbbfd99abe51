/*
 * Checks the two HEX readers against files built with the record helpers. LoadHexPages turns the
 * text into 256-byte pages for a memory map and returns a code. HexTextToFirmwareBlocks turns it
 * into 10-byte blocks for a version string and returns a result. The table tests pair each file
 * with the code or result it must give, and a refused file must leave no pages or blocks. The
 * layout tests trace where bytes land across page ends, gaps, revisits and the end limit.
 */
#include <gtest/gtest.h>

#include "firmware/firmware_blocks.h"
#include "firmware/firmware_pages.h"
#include "hex_records.h"

namespace {


// One row of the page reader's table: the file text and the code it must give, 0 for a good file.
struct PageCase {
  const char* name;
  std::string text;
  int code;
};

TEST(HexPageReader, ReportsEveryKindOfBadFile) {
  const std::string good = DataRecord(0x1000, Pattern(16, 1)) + EndOfFile();
  // good is a 44-character data record and a 13-character end record; cutting 20 leaves 37, so the
  // text stops inside the data record.
  std::string truncated = good.substr(0, good.size() - 20);
  std::string badDigit = good;
  // Index 5 is the third digit of the address field; a non-digit there is reported as a bad
  // checksum.
  badDigit[5] = 'G';
  const PageCase cases[] = {
      {"good", good, 0},
      {"bad checksum", HexRecordLine(0, 0x1000, Pattern(16, 1), 1) + EndOfFile(), kHexBadChecksum},
      {"bad end checksum", DataRecord(0x1000, {1, 2}) + ":00000001FE\r\n", kHexBadChecksum},
      {"unknown record type skipped", HexRecordLine(5, 0, {0, 0, 0x10, 0}) + good, 0},
      {"truncated inside a record", truncated, kHexUnexpectedEnd},
      {"no end-of-file record", DataRecord(0x1000, Pattern(16, 1)), kHexUnexpectedEnd},
      {"empty", "", kHexUnexpectedEnd},
      {"count past the line", ":FF10000001\r\n" + EndOfFile(), kHexUnexpectedEnd},
      {"not hex digits", badDigit, kHexBadChecksum},
      {"address past the flash", DataRecord(0x1000, {1}) + LinearBase(1) + DataRecord(0, {1}) +
                                     EndOfFile(),
       kHexWrongAddress},
      {"address between the areas", LinearBase(0x20) + DataRecord(0x100, {1}) + EndOfFile(),
       kHexWrongAddress},
      {"configuration area", LinearBase(0x30) + DataRecord(0, {1, 2}) + EndOfFile(), 0},
  };
  for (const PageCase& c : cases) {
    // Map64K ends the flash at 0x10000, so the record after LinearBase(1) is past it, while
    // 0x300000 is taken as the configuration area.
    const PageReading reading = LoadHexPages(c.text, Map64K());
    EXPECT_EQ(reading.code, c.code) << c.name;
    if (c.code != 0) {
      EXPECT_TRUE(reading.pages.empty()) << c.name;
    }
  }
}

TEST(HexPageReader, FillsPagesAcrossBoundariesAndRevisits) {
  // Trace: the 16 bytes at 0x10F8 put 8 on page 0x1000 and 8 on 0x1100; 0x1010 comes back to page
  // 0x1000; both records after LinearBase(0x30) fall on page 0x300000; pages keep the order they
  // were first reached.
  const std::string text = DataRecord(0x1000, {1, 2}) + DataRecord(0x10F8, Pattern(16, 3)) +
                           DataRecord(0x2008, {9, 9, 9, 9}) + DataRecord(0x1010, {5}) +
                           LinearBase(0x30) + DataRecord(0, {0xAA}) + DataRecord(0xA, {0xBB}) +
                           EndOfFile();
  const PageReading reading = LoadHexPages(text, Map64K());
  ASSERT_EQ(reading.code, 0);
  ASSERT_EQ(reading.pages.size(), 4u);  // 0x1000 is filled in place when revisited
  const auto& p = reading.pages;
  EXPECT_EQ(p[0].Address, 0x1000u);
  EXPECT_EQ(p[0].Data[0], 1);
  EXPECT_EQ(p[0].Data[0x10], 5);
  EXPECT_EQ(p[0].Data[0xF8], Pattern(16, 3)[0]);
  EXPECT_EQ(p[1].Address, 0x1100u);
  EXPECT_EQ(p[1].Data[7], Pattern(16, 3)[15]);
  EXPECT_EQ(p[2].Address, 0x2000u);
  // Bytes that no record writes read as 0xFF.
  EXPECT_EQ(p[2].Data[7], 0xFF);
  EXPECT_EQ(p[2].Data[8], 9);
  EXPECT_EQ(p[3].Address, 0x300000u);
  EXPECT_EQ(p[3].Data[0xA], 0xBB);
}

struct BlockCase {
  const char* name;
  std::string text;
  BlockConversion result;
  size_t blocks;
};

// Eight data bytes fill one block, so sixteen give two; the data record at address 0 gives none.
TEST(HexBlockConverter, TableOfFiles) {
  const BlockCase cases[] = {
      {"sixteen bytes: two blocks", DataRecord(0x100, Pattern(16, 1)) + EndOfFile(),
       BlockConversion::Ok, 2},
      {"other record types and the first words: no block",
       LinearBase(0) + DataRecord(0, Pattern(8, 1)) + HexRecordLine(2, 0, {0, 0}) + EndOfFile(),
       BlockConversion::Ok, 0},
      {"bad checksum", HexRecordLine(0, 0x100, Pattern(8, 1), -1) + EndOfFile(),
       BlockConversion::BadChecksum, 0},
      {"truncated", DataRecord(0x100, Pattern(8, 1)).substr(0, 12), BlockConversion::UnexpectedEnd,
       0},
      {"no end record", DataRecord(0x100, Pattern(8, 1)), BlockConversion::UnexpectedEnd, 0},
  };
  for (const BlockCase& c : cases) {
    const FirmwareBlockTable table = HexTextToFirmwareBlocks(c.text, "4.2");
    EXPECT_EQ(table.result, c.result) << c.name;
    EXPECT_EQ(table.blocks.size(), c.blocks) << c.name;
  }
}

// A block is the word address, low byte first (byte 0x100 is word 0x80), then eight data bytes
// padded with 0xFF. 0x7AA4 still gives a block, 0x79A4 gives the end block instead, and the record
// at 0x300 after it gives none.
TEST(HexBlockConverter, BlockLayoutGapsAndEndLimit) {
  const std::string text = DataRecord(0x100, {1, 2, 3, 4}) + DataRecord(0x1F8, Pattern(8, 2)) +
                           DataRecord(0x7AA4, {7, 7}) +  // word 0x3D52: high 61, low 82
                           DataRecord(0x79A4, {8, 8}) +  // word 0x3CD2: high 60, low 210
                           DataRecord(0x300, {9, 9}) + EndOfFile();
  const FirmwareBlockTable table = HexTextToFirmwareBlocks(text, "6.0");
  ASSERT_EQ(table.result, BlockConversion::Ok);
  ASSERT_EQ(table.blocks.size(), 4u);
  EXPECT_EQ(table.blocks[0], std::string("\x80\x00\x01\x02\x03\x04\xFF\xFF\xFF\xFF", 10));
  EXPECT_EQ(static_cast<uint8_t>(table.blocks[1][0]), 0xFC);  // gap: the record's own address
  EXPECT_EQ(table.blocks[2][0], '\x52');                      // bytes compared separately
  EXPECT_EQ(table.blocks[3], FirmwareEndBlock());
  // The smaller device stops much earlier.
  EXPECT_EQ(HexTextToFirmwareBlocks(DataRecord(0x3DA4, {1, 1}) + EndOfFile(), "5.9").blocks,
            std::vector<std::string>{FirmwareEndBlock()});
}

// kMaxFirmwareBlocks + 1 records of eight bytes, all at 0x100: each repeat counts as a block, one
// more than the table takes.
TEST(HexBlockConverter, RefusesMoreBlocksThanTheTableHolds) {
  std::string text;
  for (int i = 0; i <= kMaxFirmwareBlocks; ++i) text += DataRecord(0x100, Pattern(8, 1));
  text += EndOfFile();
  EXPECT_EQ(HexTextToFirmwareBlocks(text, "9").result, BlockConversion::TooManyBlocks);
}

}  // namespace
