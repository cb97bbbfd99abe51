/*
 * Checks the container lists of strings, waves, bitmaps and image strips through the single item
 * form, the indexed list form and files on disk, along with header reading, kind signatures, the
 * default container's internal references and change links. A list written with the index flag
 * starts with a 32-bit count and one absolute 32-bit offset per item before the items, and a file
 * puts a length byte and eight signature characters in front of that. Further tests pin down wave
 * header checks, image strip growth and masks, and the 255-character description limit, and show
 * that a failed load throws while the list keeps what it had.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "controls/container_file.h"
#include "controls/containers.h"
#include "platform/atomic_file.h"
#include "render_helpers.h"
#include "support/unique_temp_dir.h"
#include "support/wav_bytes.h"

using namespace controls;
using Bytes = std::vector<uint8_t>;

namespace {

// Four sample bytes with the given channel count and rate; the same bytes are what a loaded wave
// must give back through Data().
Bytes WaveImage(uint16_t channels = 1, uint32_t rate = 8000) {
  const std::string wav = wav_bytes::Wav("\x01\x02\x03\x04", {1, channels, rate, 8});
  return Bytes(wav.begin(), wav.end());
}

// Every pixel gets its own colour, base + x*0x10 + y*0x1000; e.g. (4, 2) of Picture(8, 3,
// 0xFF400000) is 0xFF402040.
QImage Picture(int w, int h, QRgb base) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, base + x * 0x10 + y * 0x1000);
  return image;
}

std::string TempFile(const std::string& name) {
  // The directory is made on the first call and shared by every later call in the process.
  static const std::filesystem::path dir = MakeUniqueTempDir("quendra_containers_");
  return (dir / name).string();
}

// One string list with items that use each part of the item form.
void FillStrings(TLuxStringList& list) {
  list.Add();  // nothing at all
  auto* described = list.Add();
  described->SetDescription("Greetings");
  described->SetIdent(513);
  described->SetItems({"one", "", "three"});
  auto* packed = list.Add();
  packed->SetCompressed(true);
  packed->SetItems(std::vector<std::string>(50, "the same line again"));
}

}  // namespace

TEST(ListItems, ItemFormWritesOnlyWhatIsThere) {
  TLuxStringList list;
  FillStrings(list);
  struct Case {
    int index;
    Bytes head;
  };
  // In the second head, 9 is the description's length byte and 1, 2, 0, 0 is the ident 513
  // (0x0201) as a little-endian 32-bit value.
  const Case cases[] = {
      {0, {0x00}},                                                                // flags byte only
      {1, {0x0E, 9, 'G', 'r', 'e', 'e', 't', 'i', 'n', 'g', 's', 1, 2, 0, 0}},  // description, ident, payload
      {2, {0x09}},                                                                // compressed payload
  };
  for (const auto& c : cases) {
    Bytes out;
    ByteWriter writer(out);
    list.Item(c.index)->WriteData(writer);
    ASSERT_GE(out.size(), c.head.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + c.head.size()), c.head) << c.index;
    if (c.index == 0) {
      EXPECT_EQ(out.size(), 1u);
    }
  }
  // The lines travel each ended by CR LF, as a plain payload.
  Bytes out;
  ByteWriter writer(out);
  list.Item(1)->WriteData(writer);
  const std::string text = "one\r\n\r\nthree\r\n";
  // The 32-bit little-endian length comes first; the text is 5 + 2 + 7 = 14 bytes.
  Bytes payload{uint8_t(text.size()), 0, 0, 0};
  payload.insert(payload.end(), text.begin(), text.end());
  // The payload starts at 15, after the flags byte, the length byte, nine characters and four
  // ident bytes.
  EXPECT_EQ(Bytes(out.begin() + 15, out.end()), payload);
}

TEST(Containers, WriteThenReadWithTheIndexGivesTheSameItems) {
  TLuxStringList strings;
  FillStrings(strings);
  Bytes data{0xAA, 0xBB};  // the index holds absolute positions, not relative ones
  ByteWriter writer(data);
  strings.WriteData(writer, true);

  ByteReader header(data);
  header.Seek(2);
  // The count sits at 2, then offset k sits at 2 + 4 + 4k, so item 2's offset is read at 14; each
  // item is then read on its own from that absolute position.
  ASSERT_EQ(header.Int32(), 3);
  for (int k = 0; k < 3; ++k) {
    ByteReader index(data);
    index.Seek(2 + 4 + 4 * k);
    const int32_t offset = index.Int32();
    TLuxStringListItem item(nullptr);
    ByteReader itemReader(data);
    itemReader.Seek(offset);
    item.ReadData(itemReader);
    EXPECT_EQ(item.Items(), strings.Item(k)->Items()) << k;
    EXPECT_EQ(item.Description(), strings.Item(k)->Description()) << k;
  }

  TLuxStringList back;
  ByteReader reader(data);
  reader.Seek(2);
  back.ReadData(reader, true);
  // Reading with the index consumes exactly what was written, with nothing left over.
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(back.Count(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(back.Item(k)->Items(), strings.Item(k)->Items()) << k;
    EXPECT_EQ(back.Item(k)->Ident(), strings.Item(k)->Ident()) << k;
    EXPECT_EQ(back.Item(k)->Compressed(), strings.Item(k)->Compressed()) << k;
  }
}

TEST(Containers, EveryKindRoundTripsThroughItsFile) {
  TLuxWaveList waves;
  waves.SetDefaultCompressed(true);
  waves.Add()->Wave().LoadFromBytes(WaveImage());
  waves.Add();

  TLuxBitmapList bitmaps;
  for (auto format : {spfDefault, spfMono, spf4bit, spf8bit}) {
    auto* item = bitmaps.Add();
    item->SetPixelFormat(format);
    item->SetCompressed(format == spf4bit);
    // White with two black pixels; the comparison below expects these to come back unchanged in
    // every format, mono and 4-bit included.
    QImage image(9, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 2, 0xFF000000);
    image.setPixel(8, 4, 0xFF000000);
    item->SetBitmap(image);
  }

  TLuxImageList images;
  auto* strip = images.Add();
  strip->SetWidth(4);
  strip->SetHeight(3);
  strip->SetMasked(true);
  strip->SetCompressed(true);
  // An 8-pixel-wide picture at cell width 4 adds two images, at x 0 and 4.
  strip->Add(Picture(8, 3, 0xFF200000));

  const std::string wavesFile = TempFile("w.wav"), bitmapsFile = TempFile("b.bmp"), imagesFile = TempFile("i.iml");
  waves.SaveToFile(wavesFile);
  bitmaps.SaveToFile(bitmapsFile);
  images.SaveToFile(imagesFile);

  TLuxWaveList wavesBack;
  wavesBack.LoadFromFile(wavesFile);
  ASSERT_EQ(wavesBack.Count(), 2);
  EXPECT_EQ(wavesBack.Item(0)->Wave().Data(), WaveImage());
  EXPECT_TRUE(wavesBack.Item(1)->Wave().Empty());

  TLuxBitmapList bitmapsBack;
  bitmapsBack.LoadFromFile(bitmapsFile);
  ASSERT_EQ(bitmapsBack.Count(), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(bitmapsBack.Item(k)->PixelFormat(), bitmaps.Item(k)->PixelFormat()) << k;
    EXPECT_EQ(bitmapsBack.Item(k)->OwnBitmap().convertToFormat(QImage::Format_RGB32),
              bitmaps.Item(k)->OwnBitmap()) << k;
  }

  TLuxImageList imagesBack;
  imagesBack.LoadFromFile(imagesFile);
  auto* s = imagesBack.Item(0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 2);
  EXPECT_EQ(s->Positions(), (std::vector<int>{0, 4}));
  EXPECT_TRUE(s->Masked());
  EXPECT_EQ(s->Image(1), strip->Image(1));
  EXPECT_EQ(s->Mask(1), strip->Mask(1));

  // The header and one item read by its offset.
  int count = 0;
  std::vector<int32_t> offsets;
  EXPECT_EQ(ReadContainerHeader(bitmapsFile, count, offsets), kKindBitmapList);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(offsets.size(), 4u);
  TLuxBitmapListItem third(nullptr);
  // Item index 2 is the third bitmap, the 4-bit one, read through its offset in the file's index.
  LoadItemFromFile(bitmapsFile, kKindBitmapList, third, 2);
  EXPECT_EQ(third.PixelFormat(), spf4bit);
  try {
    // Asking for the bitmap kind from a wave file fails with a message that names the file.
    LoadItemFromFile(wavesFile, kKindBitmapList, third, 0);
    ADD_FAILURE() << "a wave file read as a bitmap list";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + wavesFile);
  }
  // Index 4 is one past the last of the four items.
  EXPECT_THROW(LoadItemFromFile(bitmapsFile, kKindBitmapList, third, 4), EReadError);

  // A bitmap list kept in a container file fetches its bitmaps from there by Ident.
  TLuxBitmapList stored;
  // With a fixed path prefix and container-file storage the list reads its bitmaps from the saved
  // file; the item with Ident 1 gives the same pixels as item 1 there, the mono one.
  stored.SetPathPrefix(ppFixed);
  stored.SetFileName(bitmapsFile);
  stored.SetStorage(kStorageContainerFile);
  auto* fetched = stored.Add();
  fetched->SetIdent(1);
  EXPECT_EQ(fetched->Bitmap().convertToFormat(QImage::Format_RGB32), bitmaps.Item(1)->OwnBitmap());
}

TEST(Containers, UnknownSignatureAndTruncatedFilesLoadNothing) {
  TLuxStringList strings;
  FillStrings(strings);
  const std::string file = TempFile("s.txt");
  strings.SaveToFile(file);
  const std::string good = *platform::ReadWholeFile(file);
  // A file opens with the length byte 8 and the eight signature characters, 9 bytes in all.
  ASSERT_EQ(good.substr(0, 9), std::string("\x08LuxSLL30"));

  std::string foreign = good;
  foreign.replace(1, 8, "LuxXYZ99");
  wav_bytes::WriteFile(file, foreign);
  int count = -1;
  // count and offsets start filled so the test shows that an unknown kind clears them.
  std::vector<int32_t> offsets{1};
  EXPECT_EQ(ReadContainerHeader(file, count, offsets), kKindUnknown);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(offsets.empty());

  TLuxStringList target;
  target.Add()->SetItems({"kept"});
  EXPECT_THROW(target.LoadFromFile(file), EReadError);
  // Every cut of the body fails to read; a few go through the file as well.
  for (size_t cut = 9; cut < good.size(); ++cut) {
    ByteReader body(std::span(reinterpret_cast<const uint8_t*>(good.data()), cut));
    body.Seek(9);
    EXPECT_ANY_THROW(target.ReadData(body, true)) << cut;
  }
  // Cuts inside the signature, right at its end and in the body all fail through LoadFromFile as
  // well.
  for (size_t cut : {size_t{0}, size_t{5}, size_t{9}, size_t{16}, good.size() / 2, good.size() - 1}) {
    wav_bytes::WriteFile(file, good.substr(0, cut));
    EXPECT_ANY_THROW(target.LoadFromFile(file)) << cut;
  }
  ASSERT_EQ(target.Count(), 1);  // a failed load keeps what the list had
  EXPECT_EQ(target.Item(0)->Items(), std::vector<std::string>{"kept"});
  EXPECT_THROW(target.LoadFromFile(TempFile("missing.txt")), EReadError);

  // A count far beyond the data is refused before anything is made for it.
  Bytes huge{0xFF, 0xFF, 0xFF, 0x7F, 0};
  ByteReader reader(huge);
  EXPECT_THROW(target.ReadData(reader, false), EReadError);
}

TEST(Containers, KindsSignaturesExtensionsAndTheInternalReference) {
  const char* signatures[] = {"LuxIML30", "LuxBML30", "LuxWVL30", "LuxSLL30", "LuxGLL50", "LuxRTL50"};
  const char* extensions[] = {"iml", "bmp", "wav", "txt", "*", "rtf"};
  for (int kind = 0; kind < 6; ++kind) {
    EXPECT_EQ(ContainerSignature(kind), signatures[kind]);
    EXPECT_EQ(ContainerExtension(kind, false), extensions[kind]);
    EXPECT_EQ(ContainerExtension(kind, true), std::string(".") + extensions[kind]);
  }
  EXPECT_EQ(ContainerExtension(kKindUnknown, true), "");

  // Only the default container's bitmap and image lists have internal references; another list
  // gives an empty string and the wave signature names no list.
  TLuxContainer& library = DefaultContainer();
  TLuxBitmapList other;
  EXPECT_EQ(InternalListReference(&library.Bitmaps()), "LuxBML30");
  EXPECT_EQ(InternalListReference(&library.Images()), "LuxIML30");
  EXPECT_EQ(InternalListReference(&other), "");
  EXPECT_EQ(ListFromInternalReference("LuxBML30"), &library.Bitmaps());
  EXPECT_EQ(ListFromInternalReference("LuxIML30"), &library.Images());
  EXPECT_EQ(ListFromInternalReference("LuxWVL30"), nullptr);

  // A change in any list is the container's change, and reaches its links.
  TLuxContainer container;
  int changes = 0;
  TLuxChangeLink link;
  link.OnChange = [&](void*) { ++changes; };
  container.AddLink(&link);
  container.Strings().Add()->SetItems({"x"});
  container.Waves().Add();
  // Adding a string item, setting its lines and adding a wave reach the container's link three
  // times, through two different lists.
  EXPECT_EQ(changes, 3);
  TLuxStringList copy;
  copy.Assign(container.Strings());
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.Item(0)->Items(), std::vector<std::string>{"x"});
}

TEST(ImageStrip, GrowsByAllocByAndRefusesWrongSizes) {
  TLuxImageListItem strip(nullptr);
  strip.SetWidth(0);  // ignored
  EXPECT_EQ(strip.Width(), 16);
  strip.SetWidth(8192);
  strip.SetHeight(2);
  EXPECT_EQ(strip.Add(Picture(8192, 2, 0xFF000000)), 0);
  EXPECT_EQ(strip.Strip().width(), 4 * 8192);  // one AllocBy of cells
  // A picture three cells wide adds three images from index 1, so Count reaches 4 and the strip
  // its 4 * 8192 = 32768 pixel limit; one more cell is then refused and Count stays 4.
  EXPECT_EQ(strip.Add(Picture(3 * 8192, 2, 0xFF000000)), 1);
  EXPECT_EQ(strip.Count(), 4);
  try {
    strip.Add(Picture(8192, 2, 0xFF000000));
    ADD_FAILURE() << "a strip wider than 32768 pixels";
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Too many images");
  }
  EXPECT_EQ(strip.Count(), 4);

  TLuxImageListItem small(nullptr);
  small.SetWidth(4);
  small.SetHeight(3);
  const QImage mask(8, 3, QImage::Format_RGB32);
  // A wrong height, a width that is not a multiple of the cell width, a null image and a mask
  // whose size differs from the image are all refused.
  for (const QImage& bad : {Picture(4, 2, 0), Picture(6, 3, 0), QImage()})
    EXPECT_THROW(small.Add(bad), EInvalidGraphicOperation);
  EXPECT_THROW(small.Add(Picture(4, 3, 0), &mask), EInvalidGraphicOperation);

  small.Add(Picture(8, 3, 0xFF400000));
  small.SetMasked(true);  // keeps the images, makes the mask from each cell's bottom-left colour
  EXPECT_EQ(small.Count(), 2);
  // Cell 1 starts at x 4, so its bottom-left is (4, 2) with colour 0xFF402040; that colour is
  // see-through and maps to white, while (5, 2) differs and maps to black.
  EXPECT_EQ(small.Mask(1).pixel(0, 2), 0xFFFFFFFFu);
  EXPECT_EQ(small.Mask(1).pixel(1, 2), 0xFF000000u);
  small.SetMasked(false);
  EXPECT_TRUE(small.MaskStrip().isNull());
  small.SetHeight(5);  // a new size empties the strip
  EXPECT_EQ(small.Count(), 0);
}

TEST(ImageStrip, DrawsMaskedAndKeyedImages) {
  controls::testing::ClassicThemeScope classic;
  const QRgb key = 0xFF00FF00;
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(key);  // bottom-left is the see-through colour
  image.setPixel(1, 0, 0xFFFF0000);
  for (bool masked : {false, true}) {
    TLuxImageList list;
    auto* item = list.Add();
    item->SetWidth(2);
    item->SetHeight(2);
    item->SetMasked(masked);
    item->Add(image);
    // The image's top-left lands at (1, 1) of the output: its red pixel (1, 0) appears at (2, 1),
    // and key-coloured pixels leave the backdrop showing whether or not the item is masked.
    const QImage out = controls::testing::Render(4, 4, [&](Canvas& c) { list.DrawAt(c, 0, 0, 1, 1); });
    EXPECT_EQ(controls::testing::At(out, 2, 1), 0xFFFF0000u) << masked;
    EXPECT_EQ(controls::testing::At(out, 1, 1), controls::testing::kBackdrop) << masked;
    EXPECT_EQ(controls::testing::At(out, 1, 2), controls::testing::kBackdrop) << masked;
    EXPECT_EQ(list.ItemTransparentColor(0, 0), FromQColor(QColor(key)));
    EXPECT_EQ(list.ItemSize(0, 0, 0), 2);
    // Only one image was added, so index 1 is not valid.
    EXPECT_FALSE(list.IsValid(0, 1));
  }
  TLuxBitmapList bitmaps;
  // An empty bitmap list answers white both for the transparent colour and for any pixel.
  EXPECT_EQ(bitmaps.ItemTransparentColor(3, 0), clWhite);
  EXPECT_EQ(bitmaps.PixelAt(0, 0, {0, 0}), clWhite);
}

TEST(LuxWave, HeaderChecksInfoAndDataProperty) {
  TLuxWave wave;
  int changes = 0;
  wave.OnChange = [&](void*) { ++changes; };
  Bytes notWave = WaveImage();
  // Byte 8 begins the WAVE tag of a RIFF header, so this breaks it; neither failed load fires
  // OnChange.
  notWave[8] = 'X';
  try {
    wave.LoadFromBytes(notWave, "voice.wav");
    ADD_FAILURE() << "WAVE tag missing";
  } catch (const EInvalidWave& e) {
    EXPECT_STREQ(e.what(), "TLuxWave: Cannot open file voice.wav");
  }
  EXPECT_THROW(wave.LoadFromBytes({'R', 'I', 'F', 'F'}), EInvalidWave);
  EXPECT_EQ(changes, 0);

  wave.LoadFromBytes(WaveImage(2, 11025));
  EXPECT_EQ(changes, 1);
  const WaveInfo info = wave.Info();
  // riffSize counts the bytes after the RIFF tag and its size field; blockAlign 2 is two channels
  // of one-byte samples.
  EXPECT_EQ(info.riffSize, 40u);
  EXPECT_TRUE(info.pcm);
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.sampleRate, 11025u);
  EXPECT_EQ(info.blockAlign, 2);
  EXPECT_EQ(TLuxWave().Info().channels, 0);

  Bytes stream;
  ByteWriter writer(stream);
  // The stream form is a 32-bit length followed by the data: a zero length gives an empty wave,
  // and one byte short throws EReadError.
  wave.SaveToStream(writer, true);
  TLuxWave back;
  ByteReader reader(stream);
  back.ReadDataProperty(reader);
  EXPECT_EQ(back.Data(), wave.Data());
  Bytes empty{0, 0, 0, 0};
  ByteReader emptyReader(empty);
  back.ReadDataProperty(emptyReader);
  EXPECT_TRUE(back.Empty());
  Bytes cut(stream.begin(), stream.end() - 1);
  ByteReader cutReader(cut);
  EXPECT_THROW(back.ReadDataProperty(cutReader), EReadError);
}

TEST(ListItems, ADescriptionLongerThanTheStreamHoldsIsRefused) {
  TLuxStringList list;
  auto* item = list.Add();
  int changes = 0;
  list.OnChange = [&](void*) { ++changes; };
  // 255 characters fit the one-byte length used in the item form; 256 is refused, returns false,
  // leaves the old description and fires no second change.
  EXPECT_TRUE(item->SetDescription(std::string(255, 'a')));
  EXPECT_FALSE(item->SetDescription(std::string(256, 'b')));
  EXPECT_EQ(item->Description(), std::string(255, 'a'));
  EXPECT_EQ(changes, 1);
  Bytes bytes;
  ByteWriter out(bytes);
  item->WriteData(out);
  ByteReader in(bytes);
  TLuxStringListItem back(nullptr);
  back.ReadData(in);
  EXPECT_EQ(back.Description(), std::string(255, 'a'));
}
