// Damaged blocks and container files: every one gives an error or a result, never a crash, a
// read outside the data or an output past its limit. Run under the sanitizer build as well.
#include <gtest/gtest.h>

#include <functional>

#include "controls/block_compression.h"
#include "controls/container_file.h"
#include "controls/containers.h"
#include "support/fuzz_input.h"
#include "support/wav_bytes.h"

using namespace controls;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Builds a whole container file in memory: the kind's signature as a short string, then the list
// written with the index flag set, the same shape a saved file has.
template <typename List>
std::string ContainerFile(List& list) {
  Bytes data;
  ByteWriter writer(data);
  writer.ShortString(ContainerSignature(list.Kind()));
  list.WriteData(writer, true);
  return ToString(data);
}

// Reads one damaged container file the way a load does; only the library's errors may come out.
template <typename List>
void ReadDamaged(const std::string& file, int caseNumber) {
  // The header is read first and each offset it returns must point inside the bytes; the list body
  // is then read from position 9, just past the length byte and eight signature characters.
  // std::min keeps the seek inside files shorter than that, and any exception other than
  // std::runtime_error escapes and fails the test.
  const Bytes bytes = ToBytes(file);
  try {
    int count = 0;
    std::vector<int32_t> offsets;
    ReadContainerHeader(bytes, count, offsets);
    for (int32_t offset : offsets) ASSERT_LT(static_cast<size_t>(offset), bytes.size()) << caseNumber;
    List list;
    ByteReader reader(bytes);
    reader.Seek(std::min<size_t>(9, bytes.size()));
    list.ReadData(reader, true);
  } catch (const std::runtime_error&) {
  }
}

}  // namespace

TEST(ContainerFuzz, DamagedBlocksNeverReachOutside) {
  fuzz::Input in(1201);
  std::string repetitive;
  // 600 characters cycling through a nine-byte pattern whose values rise by one every 50
  // characters, so the repeats give the compressor matches to encode and the shifts keep them from
  // being all alike.
  for (int k = 0; k < 600; ++k) repetitive += static_cast<char>("abcab\0\0\0\0"[k % 9] + (k / 50));
  const std::string valid = ToString(CompressBlock(ToBytes(repetitive)));
  // 9000 equal bytes compress into a block made almost entirely of long repeats, a second shape
  // for the mutator to damage.
  const std::string runs = ToString(CompressBlock(Bytes(9000, 7)));
  for (int c = 0; c < 4000; ++c) {
    std::string block;
    switch (c % 4) {
      case 0: block = "\x40" + in.Bytes(in.Size(0, 80)); break;
      case 1: block = in.Mutate(valid); break;
      case 2: block = in.Mutate(runs); break;
      default: block = in.Bytes(in.Size(0, 40)); break;
    }
    // Capacity is either the full kMaxPieceSize or a small limit from Size(0, 700), well below the
    // 9000 bytes of the run block, so the output cap itself gets exercised.
    const size_t capacity = in.Chance(50) ? kMaxPieceSize : in.Size(0, 700);
    try {
      const Bytes out = DecompressBlock(ToBytes(block), capacity);
      // ELzrwError is the only accepted failure; a returned block must never be larger than the
      // capacity it was given.
      EXPECT_LE(out.size(), capacity) << c;
    } catch (const ELzrwError&) {
    }
  }
}

TEST(ContainerFuzz, DamagedContainerFilesGiveErrorsNotCrashes) {
  fuzz::Input in(1202);
  TLuxStringList strings;
  strings.Add()->SetItems({"alpha", "beta"});
  auto* packed = strings.Add();
  packed->SetCompressed(true);
  packed->SetDescription("packed");
  packed->SetItems(std::vector<std::string>(30, "again and again"));

  TLuxWaveList waves;
  auto* wave = waves.Add();
  wave->SetCompressed(true);
  wave->Wave().LoadFromBytes(ToBytes(wav_bytes::Wav(std::string(300, '\x80'))));

  TLuxBitmapList bitmaps;
  for (auto format : {spfDefault, spfMono, spf8bit}) {
    auto* item = bitmaps.Add();
    item->SetPixelFormat(format);
    item->SetCompressed(format != spfMono);
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(0xFF336699);
    item->SetBitmap(picture);
  }

  TLuxImageList images;
  auto* strip = images.Add();
  strip->SetWidth(3);
  strip->SetHeight(3);
  strip->SetMasked(true);
  strip->SetCompressed(true);
  QImage cells(6, 3, QImage::Format_RGB32);
  cells.fill(0xFF00FF00);
  strip->Add(cells);

  struct Kind {
    std::string file;
    std::function<void(const std::string&, int)> read;
  };
  // Each kind pairs one valid file with the reader for its own list type, picked in turn by c % 4.
  const Kind kinds[] = {{ContainerFile(strings), ReadDamaged<TLuxStringList>},
                        {ContainerFile(waves), ReadDamaged<TLuxWaveList>},
                        {ContainerFile(bitmaps), ReadDamaged<TLuxBitmapList>},
                        {ContainerFile(images), ReadDamaged<TLuxImageList>}};
  for (int c = 0; c < 4000; ++c) {
    const Kind& kind = kinds[c % 4];
    // Every tenth case keeps the 9-byte signature and replaces the body with random bytes so the
    // reader gets past the kind check; the other cases mutate the whole file.
    const std::string file = c % 10 == 9 ? kind.file.substr(0, 9) + in.Bytes(in.Size(0, 60)) : in.Mutate(kind.file);
    kind.read(file, c);
  }
}
