/*
 * Tests that BitmapToDIB writes a bitmap file with a 14-byte file header, a 40-byte info header, a
 * colour table for 1, 4 and 8 bits, and rows stored bottom row first, each padded to four bytes.
 * It also checks that DIBToBitmap reads the result back to the same colours. The second test
 * covers mapping to the 16 standard colours and to a given palette, and the EInvalidGraphic thrown
 * for an empty image. It also checks the length prefix that WriteDIB adds when its last argument
 * is true.
 */
#include <gtest/gtest.h>

#include "controls/dib_writer.h"

using namespace controls;
using Bytes = std::vector<uint8_t>;

namespace {

// Reads a little-endian unsigned value of `size` bytes at offset `at`, starting from the highest
// byte and shifting left by 8 for each one; for example, the bytes 0x36, 0x00 with size 2 give 54.
uint32_t Field(const Bytes& d, size_t at, int size) {
  uint32_t v = 0;
  for (int k = size - 1; k >= 0; --k) v = v << 8 | d[at + k];
  return v;
}

}  // namespace

TEST(DibWriter, HeaderFieldsColourTablesAndBottomUpRows) {
  QImage deep(3, 2, QImage::Format_RGB32);
  deep.fill(0xFF102030);
  deep.setPixel(0, 1, 0xFFAABBCC);  // bottom row comes first
  QImage indexed(5, 3, QImage::Format_Indexed8);
  indexed.setColorTable({0xFF000000, 0xFF00FF00, 0xFFFF0000});
  indexed.fill(1);
  indexed.setPixel(0, 2, 2);
  QImage mono(10, 2, QImage::Format_RGB32);
  mono.fill(Qt::white);
  mono.setPixel(0, 1, 0xFF000000);
  mono.setPixel(9, 1, 0xFF000000);

  struct Case {
    const char* name;
    QImage image;
    TPixelFormat format;
    // rowBytes is width times bits, rounded up to a multiple of four bytes: 3 pixels at 3 bytes
    // gives 9, padded to 12; 5 indexed pixels gives 8; 10 mono pixels take 2 bytes, padded to 4.
    // tableSize is 4 bytes per entry: 1024 for 256 colours, 8 for two.
    uint32_t bits, tableSize, rowBytes;
    Bytes firstRow;
  };
  const Case cases[] = {
      {"24 bits", deep, pf24bit, 24, 0, 12, {0xCC, 0xBB, 0xAA, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0, 0, 0}},
      {"deep formats at 24", deep, pf16bit, 24, 0, 12, {0xCC, 0xBB, 0xAA, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0, 0, 0}},
      {"device keeps 256 colours", indexed, pfDevice, 8, 1024, 8, {2, 1, 1, 1, 1, 0, 0, 0}},
      {"monochrome", mono, pf1bit, 1, 8, 4, {0x7F, 0x80, 0, 0}},
  };
  for (const auto& c : cases) {
    const Bytes dib = BitmapToDIB(c.image, nullptr, c.format);
    // For the 24-bit case, offset is 54 and imageSize is 12 * 2 = 24, so the file must be 78
    // bytes.
    const uint32_t offset = 14 + 40 + c.tableSize, imageSize = c.rowBytes * c.image.height();
    EXPECT_EQ(dib[0], 'B') << c.name;
    EXPECT_EQ(dib[1], 'M') << c.name;
    EXPECT_EQ(Field(dib, 2, 4), offset + imageSize) << c.name;
    EXPECT_EQ(Field(dib, 6, 4), 0u) << c.name;
    EXPECT_EQ(Field(dib, 10, 4), offset) << c.name;
    EXPECT_EQ(Field(dib, 14, 4), 40u) << c.name;
    EXPECT_EQ(Field(dib, 18, 4), uint32_t(c.image.width())) << c.name;
    EXPECT_EQ(Field(dib, 22, 4), uint32_t(c.image.height())) << c.name;
    EXPECT_EQ(Field(dib, 26, 2), 1u) << c.name;
    EXPECT_EQ(Field(dib, 28, 2), c.bits) << c.name;
    EXPECT_EQ(Field(dib, 30, 4), 0u) << c.name;
    EXPECT_EQ(Field(dib, 34, 4), imageSize) << c.name;
    for (size_t at = 38; at < 54; ++at) EXPECT_EQ(dib[at], 0) << c.name << " byte " << at;
    ASSERT_EQ(dib.size(), offset + imageSize) << c.name;
    EXPECT_EQ(Bytes(dib.begin() + offset, dib.begin() + offset + c.rowBytes), c.firstRow) << c.name;

    // Both sides are converted to RGB32, so indexed and mono images are compared by colour rather
    // than by index.
    const QImage back = DIBToBitmap(dib).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, c.image.convertToFormat(QImage::Format_RGB32)) << c.name;
  }
  // The colour table: blue, green, red, 0 per entry, unused entries 0.
  const Bytes dib = BitmapToDIB(indexed, nullptr, pf8bit);
  // Asking for pf8bit still gives a 256-entry table at byte 54; the first three entries are the
  // image's black, green and red.
  EXPECT_EQ(Bytes(dib.begin() + 54, dib.begin() + 66), (Bytes{0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}));
  EXPECT_EQ(Field(dib, 66, 4), 0u);
}

TEST(DibWriter, PaletteAndSixteenColoursAndErrors) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, 0xFFFE0000);
  image.setPixel(1, 0, 0xFF0000FE);
  const Bytes sixteen = BitmapToDIB(image, nullptr, pf4bit);
  EXPECT_EQ(Field(sixteen, 28, 2), 4u);
  // The row starts after a 16-entry table of 64 bytes, and pixel 0 takes the high nibble.
  EXPECT_EQ(sixteen[14 + 40 + 64], 0x9C);  // standard colours 9 (red) and 12 (blue)
  const QList<QRgb> palette{0xFF0000FF, 0xFFFF0000};
  const Bytes mapped = BitmapToDIB(image, &palette, pf1bit);
  EXPECT_EQ(mapped[14 + 40 + 8], 0x80);  // red is entry 1, blue entry 0

  EXPECT_THROW(BitmapToDIB(QImage(), nullptr, pfDevice), EInvalidGraphic);
  Bytes stream;
  ByteWriter writer(stream);
  // With true, a 4-byte length of the DIB that follows is written first.
  WriteDIB(writer, image, nullptr, pf24bit, true);
  EXPECT_EQ(Field(stream, 0, 4), stream.size() - 4);
  // One byte is dropped from the end after skipping the prefix; the reader returns a null image
  // rather than throwing.
  EXPECT_TRUE(DIBToBitmap(Bytes(stream.begin() + 4, stream.end() - 1)).isNull());  // a row cut short
}
