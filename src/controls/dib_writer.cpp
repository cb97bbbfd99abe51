/*
 * Turns a QImage into an uncompressed BMP file image in memory, and reads such an image back.
 * BitmapToDIB gets the depth from DibBitsPerPixel and writes both headers. Below 24 bits it maps
 * the pixels through Indexed to 8-bit indexes and writes their colour table, padded to 2^bits
 * entries. It then packs the rows bottom-up. WriteDIB sends that buffer to a ByteWriter, with a
 * length prefix when asked. DIBToBitmap checks the headers against what the writer makes, then
 * hands the bytes to Qt's BMP reader.
 */
#include "controls/dib_writer.h"

#include <QBuffer>

namespace controls {
namespace {

constexpr int kFileHeaderSize = 14, kInfoHeaderSize = 40;

// The 4-bit table, used when neither palette nor bitmap supplies one.
QList<QRgb> StandardSixteen() {
  return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
          0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

// The bitmap as 8-bit indexes into a table of at most 2^bits colours.
QImage Indexed(const QImage& bitmap, const QList<QRgb>* palette, int bits) {
  const int most = 1 << bits;
  constexpr auto kFlags = Qt::ThresholdDither | Qt::AvoidDither;
  QList<QRgb> table;
  // A longer palette is cut to 2^bits entries: at 4 bits a 20-colour palette keeps its first 16.
  if (palette && !palette->isEmpty()) table = palette->mid(0, most);
  else if (bitmap.colorCount() > 0 && bitmap.colorCount() <= most) table = bitmap.colorTable();
  else if (bits == 1) table = {0xFF000000, 0xFFFFFFFF};
  else if (bits == 4) table = StandardSixteen();
  // Only 8 bits with no usable table reaches here; Qt builds a table of up to 256 colours from the
  // picture.
  if (table.isEmpty()) return bitmap.convertToFormat(QImage::Format_Indexed8, kFlags);
  // An indexed bitmap that already has this exact table is returned unconverted.
  if (bitmap.format() == QImage::Format_Indexed8 && bitmap.colorTable() == table) return bitmap;
  return bitmap.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, table, kFlags);
}

// Little-endian: 0x1234 is written as 0x34, then 0x12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

int DibBitsPerPixel(const QImage& bitmap, TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pfDevice:
      if (bitmap.depth() == 1) return 1;
      if (bitmap.format() == QImage::Format_Indexed8) return 8;
      return 24;
    default: return 24;
  }
}

std::vector<uint8_t> BitmapToDIB(const QImage& bitmap, const QList<QRgb>* palette, TPixelFormat format) {
  if (bitmap.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
  const int bits = DibBitsPerPixel(bitmap, format);
  const uint32_t width = bitmap.width(), height = bitmap.height();
  // Rows round up to whole 4-byte words. Width 10 at 4 bits is 40 bits, giving 8 bytes; at 24 bits
  // it is 240 bits, giving 32 bytes of which 30 are used.
  const uint32_t rowBytes = (width * bits + 31) / 32 * 4;
  const uint32_t imageSize = rowBytes * height;
  // Four bytes per entry, 2^bits entries: 8 bytes at 1 bit, 1024 at 8 bits.
  const uint32_t tableSize = bits < 24 ? 4u << bits : 0;
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + tableSize;

  std::vector<uint8_t> out;
  out.reserve(offset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + imageSize);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, offset);
  // A positive height marks the rows as stored bottom-up.
  for (uint32_t v : {uint32_t(kInfoHeaderSize), width, height}) Put32(out, v);
  Put16(out, 1);
  Put16(out, bits);
  // Compression 0 (uncompressed), the image size, and zero resolution and colour-use counts.
  for (uint32_t v : {0u, imageSize, 0u, 0u, 0u, 0u}) Put32(out, v);

  const QImage pixels = bits < 24 ? Indexed(bitmap, palette, bits) : bitmap.convertToFormat(QImage::Format_RGB32);
  if (bits < 24) {
    const QList<QRgb> table = pixels.colorTable();
    for (int k = 0; k < (1 << bits); ++k) {
      // A table shorter than 2^bits is padded with zero entries, so the pixel offset stays true.
      const QRgb c = k < table.size() ? table[k] : 0;
      // Entries are stored as blue, green, red, then a zero byte.
      out.insert(out.end(), {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c)), 0});
    }
  }
  for (int y = int(height) - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    const uchar* line = pixels.constScanLine(y);
    for (uint32_t x = 0; x < width; ++x) {
      if (bits == 24) {
        const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
        row[3 * x] = qBlue(c);
        row[3 * x + 1] = qGreen(c);
        row[3 * x + 2] = qRed(c);
      } else {
        // Leftmost pixel in the highest bits of its byte.
        const uint32_t bit = x * bits;
        // For bits 4 at x 3, bit is 12 and shift is 0, the low nibble of byte 1; for bits 1 at x
        // 0, shift is 7.
        const int shift = 8 - bits - int(bit % 8);
        row[bit / 8] |= static_cast<uint8_t>((line[x] & ((1 << bits) - 1)) << shift);
      }
    }
    // The row starts zero-filled, so its padding bytes are written as zero.
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteDIB(ByteWriter& stream, const QImage& bitmap, const QList<QRgb>* palette, TPixelFormat format,
              bool withSize) {
  const auto image = BitmapToDIB(bitmap, palette, format);
  if (withSize) stream.Int32(static_cast<int32_t>(image.size()));
  stream.Bytes(image);
}

QImage DIBToBitmap(std::span<const uint8_t> image) {
  // An empty image results for input shorter than both headers or without the "BM" signature.
  if (image.size() < kFileHeaderSize + kInfoHeaderSize || image[0] != 'B' || image[1] != 'M') return {};
  // Only what the writer makes: uncompressed rows, all of them present.
  auto get = [&](size_t at, int size) {
    uint32_t v = 0;
    // Little-endian read: bytes 0x76 0 0 0 give 118.
    for (int k = size - 1; k >= 0; --k) v = v << 8 | image[at + k];
    return v;
  };
  const uint32_t offset = get(10, 4), headerSize = get(14, 4), width = get(18, 4), bits = get(28, 2);
  const int32_t height = static_cast<int32_t>(get(22, 4));
  // Compression (offset 30) must be 0, and the height must be positive, as the writer only writes
  // bottom-up rows.
  if (headerSize != kInfoHeaderSize || get(30, 4) != 0 || width == 0 || width > 65535 || height <= 0 ||
      height > 65535 || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
    return {};
  const uint64_t rows = uint64_t((width * bits + 31) / 32 * 4) * uint32_t(height);
  // The offset is checked against the size first, so the subtraction cannot wrap.
  if (offset < kFileHeaderSize + kInfoHeaderSize || offset > image.size() || rows > image.size() - offset) return {};
  return QImage::fromData(QByteArrayView(image.data(), qsizetype(image.size())), "BMP");
}

}  // namespace controls
