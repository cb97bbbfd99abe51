// dib_writer.h - a bitmap as a device-independent bitmap file image: the 14-byte file header,
// the 40-byte information header, the colour table (none at 24 bits) and the rows bottom-up,
// each padded to 4 bytes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <QImage>
#include <QList>

#include "controls/byte_stream.h"

namespace controls {

// The graphics errors of the bitmap and image routines.
class EInvalidGraphic : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EInvalidGraphicOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// Bits per pixel of the image: 1, 4 or 8 as asked, 24 for the deep formats; pfDevice keeps a
// monochrome or 256-colour bitmap as it is and writes any other at 24.
int DibBitsPerPixel(const QImage& bitmap, TPixelFormat format);

// The image; below 24 bits the pixels go through palette when one is given, else through the
// bitmap's own colour table when it has one of that size, else black and white, the sixteen
// standard colours or a table made from the picture. A null bitmap raises EInvalidGraphic.
std::vector<uint8_t> BitmapToDIB(const QImage& bitmap, const QList<QRgb>* palette, TPixelFormat format);
void WriteDIB(ByteWriter& stream, const QImage& bitmap, const QList<QRgb>* palette, TPixelFormat format,
              bool withSize);

// The bitmap a device-independent bitmap file image holds; null when it holds none.
QImage DIBToBitmap(std::span<const uint8_t> image);

}  // namespace controls
