// Drawing into list items, bitmaps fetched from the program's resources and from module files,
// and the blend colour of image lists.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "controls/container_file.h"
#include "controls/containers.h"
#include "controls/library_file.h"
#include "platform/program_dir.h"
#include "render_helpers.h"
#include "support/unique_temp_dir.h"

using namespace controls;
using controls::testing::At;
using controls::testing::kBackdrop;
using controls::testing::Render;

namespace {

QImage Solid(int w, int h, QRgb color, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image.convertToFormat(format);
}

TEST(ItemCanvas, DrawsIntoABitmapItemAndReportsOneChange) {
  TLuxBitmapList list;
  list.Add()->SetBitmap(Solid(4, 4, 0xFFFFFFFF));
  list.Add()->SetBitmap(Solid(4, 4, 0xFFFFFFFF, QImage::Format_Indexed8));  // a palette bitmap
  list.Add();  // empty
  for (int index : {0, 1}) {
    int changes = 0;
    list.OnChange = [&](void*) { ++changes; };
    {
      auto painter = list.ItemCanvas(index);
      ASSERT_NE(painter, nullptr) << index;
      EXPECT_EQ(painter->Width(), 4);
      painter->canvas().FillRect({1, 1, 3, 3}, clRed);
      EXPECT_EQ(changes, 0) << index;  // not before the canvas closes
    }
    EXPECT_EQ(changes, 1) << index;
    EXPECT_EQ(list.PixelAt(index, 0, {1, 1}), clRed) << index;
    EXPECT_EQ(list.PixelAt(index, 0, {0, 0}), clWhite) << index;
  }
  for (int bad : {2, 3, -1}) EXPECT_EQ(list.ItemCanvas(bad), nullptr) << bad;
}

TEST(ItemCanvas, DrawsIntoAnImageStrip) {
  TLuxImageList list;
  auto* item = list.Add();
  item->SetWidth(2);
  item->SetHeight(2);
  EXPECT_EQ(list.ItemCanvas(0), nullptr);  // no strip yet
  item->Add(Solid(4, 2, 0xFF00FF00));      // two images
  {
    auto painter = list.ItemCanvas(0);
    ASSERT_NE(painter, nullptr);
    painter->canvas().SetPixel(3, 0, clBlue);  // second image, top-right
  }
  EXPECT_EQ(list.PixelAt(0, 1, {1, 0}), clBlue);
  EXPECT_EQ(list.PixelAt(0, 0, {1, 0}), clLime);
  EXPECT_EQ(list.ItemCanvas(1), nullptr);
}

TEST(ItemCanvas, ACanvasMayOutliveItsItemOrItsPicture) {
  const QImage picture = Solid(4, 4, 0xFFFFFFFF);
  // Bitmap lists and image strips alike; each case ends the item or replaces its picture while
  // the canvas is open, and the close must leave the item as that made it.
  struct Case { const char* name; std::function<void(TLuxCustomImageList&)> meanwhile; bool itemLeft; };
  const Case cases[] = {
      {"item deleted", [](TLuxCustomImageList& list) { list.Delete(0); }, false},
      {"list cleared", [](TLuxCustomImageList& list) { list.Clear(); }, false},
      {"picture replaced", [&](TLuxCustomImageList& list) {
         if (auto* bitmaps = dynamic_cast<TLuxBitmapList*>(&list)) bitmaps->Item(0)->SetBitmap(Solid(4, 4, 0xFF0000FF));
         else static_cast<TLuxImageList&>(list).Item(0)->SetWidth(1);  // a new cell size empties the strip
       }, true},
  };
  for (const Case& c : cases) {
    TLuxBitmapList bitmaps;
    bitmaps.Add()->SetBitmap(picture);
    TLuxImageList images;
    auto* strip = images.Add();
    strip->SetWidth(4);
    strip->SetHeight(4);
    strip->Add(picture);
    for (TLuxCustomImageList* list : {static_cast<TLuxCustomImageList*>(&bitmaps), static_cast<TLuxCustomImageList*>(&images)}) {
      const std::string name = std::string(c.name) + (list == &bitmaps ? " (bitmap list)" : " (image list)");
      auto painter = list->ItemCanvas(0);
      ASSERT_NE(painter, nullptr) << name;
      painter->canvas().FillRect({0, 0, 2, 2}, clRed);
      c.meanwhile(*list);
      const QImage before = list->CopyItem(0, 0);
      int changes = 0;
      list->OnChange = [&](void*) { ++changes; };
      painter.reset();
      EXPECT_EQ(changes, 0) << name;
      EXPECT_EQ(list->Count(), c.itemLeft ? 1 : 0) << name;
      EXPECT_EQ(list->CopyItem(0, 0), before) << name;
    }
  }
  // The list itself may go first.
  auto list = std::make_unique<TLuxBitmapList>();
  list->Add()->SetBitmap(picture);
  auto painter = list->ItemCanvas(0);
  list.reset();
  painter->canvas().FillRect({0, 0, 2, 2}, clRed);
  painter.reset();
}

TEST(ItemCanvas, TwoCanvasesOnOneItemBothDrawIntoIt) {
  // Bitmap lists (a true-colour and a palette picture) and image strips alike; the canvases
  // close in either order, and each draws a square of its own and one pixel over the other's.
  for (bool firstClosesFirst : {true, false}) {
    TLuxBitmapList bitmaps;
    bitmaps.Add()->SetBitmap(Solid(4, 4, 0xFFFFFFFF));
    bitmaps.Add()->SetBitmap(Solid(4, 4, 0xFFFFFFFF, QImage::Format_Indexed8));
    TLuxImageList images;
    auto* strip = images.Add();
    strip->SetWidth(4);
    strip->SetHeight(4);
    strip->Add(Solid(4, 4, 0xFFFFFFFF));
    struct Target { const char* name; TLuxCustomImageList* list; int index; };
    const Target targets[] = {{"bitmap", &bitmaps, 0}, {"palette bitmap", &bitmaps, 1}, {"image strip", &images, 0}};
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(t.name) + (firstClosesFirst ? ", first closes first" : ", second closes first"));
      int changes = 0;
      t.list->OnChange = [&](void*) { ++changes; };
      auto first = t.list->ItemCanvas(t.index);
      auto second = t.list->ItemCanvas(t.index);
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      first->canvas().FillRect({0, 0, 2, 2}, clRed);
      second->canvas().FillRect({2, 2, 4, 4}, clBlue);
      if (firstClosesFirst) {
        second->canvas().SetPixel(1, 1, clLime);  // over the first's square: the later close wins
        first.reset();
        second.reset();
      } else {
        first->canvas().SetPixel(2, 2, clLime);
        second.reset();
        first.reset();
      }
      EXPECT_EQ(changes, 2);
      const int image = 0;
      EXPECT_EQ(t.list->PixelAt(t.index, image, {0, 0}), clRed);
      EXPECT_EQ(t.list->PixelAt(t.index, image, {3, 3}), clBlue);
      EXPECT_EQ(t.list->PixelAt(t.index, image, firstClosesFirst ? Point{1, 1} : Point{2, 2}), clLime);
      EXPECT_EQ(t.list->PixelAt(t.index, image, {3, 0}), clWhite);  // nobody drew there
      t.list->OnChange = nullptr;
    }
  }
}

TEST(ItemCanvas, ASecondCanvasStillLeavesAPictureReplacedMeanwhileAlone) {
  TLuxBitmapList list;
  list.Add()->SetBitmap(Solid(4, 4, 0xFFFFFFFF));
  auto first = list.ItemCanvas(0);
  auto second = list.ItemCanvas(0);
  first->canvas().FillRect({0, 0, 2, 2}, clRed);
  second->canvas().FillRect({2, 2, 4, 4}, clBlue);
  first.reset();
  list.Item(0)->SetBitmap(Solid(4, 4, 0xFF00FF00));  // replaced by other means
  second.reset();
  EXPECT_EQ(list.PixelAt(0, 0, {3, 3}), clLime);
  EXPECT_EQ(list.PixelAt(0, 0, {0, 0}), clLime);
}

TEST(BitmapStorage, ResourceBitmapsComeFromTheProgramByNumber) {
  TLuxBitmapList list;
  list.SetStorage(kStorageResource);
  auto* stored = list.Add();
  stored->SetIdent(513);
  auto* missing = list.Add();
  missing->SetIdent(514);
  const QImage& bitmap = stored->Bitmap();
  ASSERT_EQ(bitmap.size(), QSize(3, 2));
  EXPECT_EQ(bitmap.pixel(0, 1) | 0xFF000000, 0xFFFF0000u);  // bottom-left red
  EXPECT_EQ(bitmap.pixel(2, 0) | 0xFF000000, 0xFFFFFF00u);
  EXPECT_TRUE(missing->Bitmap().isNull());
  EXPECT_TRUE(list.IsValid(0, 0));
  EXPECT_FALSE(list.IsValid(1, 0));
}

TEST(BitmapStorage, ModuleAndBitmapFilesAreNamedAfterTheListAndTheIdent) {
  const std::filesystem::path dir = MakeUniqueTempDir("quendra_storage_");
  platform::SetProgramDir(dir.string());
  Solid(5, 3, 0xFF0000FF).save(QString::fromStdString((dir / "Glo7.bmp").string()), "BMP");
  {
    std::ofstream garbage(dir / "Glo9.bmp", std::ios::binary);
    garbage << "not a bitmap";
  }
  struct Case { const char* name; int storage; int ident; bool loads; bool raises; };
  const Case cases[] = {
      {"module file", kStorageModuleFile, 7, true, false},
      {"module file missing", kStorageModuleFile, 8, false, false},
      {"module file not a bitmap", kStorageModuleFile, 9, false, false},
      {"bitmap file", kStorageBitmapFile, 7, true, false},
      {"bitmap file missing", kStorageBitmapFile, 8, false, true},
      {"bitmap file not a bitmap", kStorageBitmapFile, 9, false, true},
  };
  for (const Case& c : cases) {
    TLuxBitmapList list;
    list.SetPathPrefix(ppProgram);
    list.SetFileName("Glossy.lux");  // only the first three characters count
    list.SetStorage(c.storage);
    auto* item = list.Add();
    item->SetIdent(static_cast<uint16_t>(c.ident));
    if (c.raises) {
      EXPECT_THROW(item->Bitmap(), EReadError) << c.name;
      continue;
    }
    EXPECT_EQ(!item->Bitmap().isNull(), c.loads) << c.name;
    if (c.loads) {
      EXPECT_EQ(item->Bitmap().pixel(4, 2) | 0xFF000000, 0xFF0000FFu) << c.name;
    }
  }
  platform::SetProgramDir("");
  std::filesystem::remove_all(dir);
}

// Runs read on its own thread; a read that waits on the named pipe file is released by a writer
// that opens and closes the pipe, and fails the test.
template <typename Read>
void WithoutWaiting(const std::filesystem::path& file, Read read, const std::string& name) {
  auto pending = std::async(std::launch::async, read);
  if (pending.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
    pending.get();
    return;
  }
  ADD_FAILURE() << name << ": waited on the named pipe";
  const int writer = open(file.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) close(writer);
  pending.get();
}

TEST(BitmapStorage, OnlyRegularFilesOfASaneSizeAreRead) {
  const std::filesystem::path dir = MakeUniqueTempDir("quendra_storage_");
  platform::SetProgramDir(dir.string());
  const QImage picture = Solid(5, 3, 0xFF0000FF);
  picture.save(QString::fromStdString((dir / "real.bmp").string()), "BMP");
  TLuxBitmapList container;
  container.Add()->SetBitmap(picture);
  container.SaveToFile((dir / "real.lux").string());
  // Each kind of file stands for the item of ident 1 (bitmap and module files, "<name>1.bmp")
  // and for the container file "<name>.lux".
  struct File { const char* name; std::function<void(const std::filesystem::path&)> make; bool loads; };
  const File files[] = {
      {"Lnk", [&](const auto& p) { std::filesystem::create_symlink(dir / "real.bmp", p); }, true},
      {"Zer", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, false},
      {"Pip", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
      {"Big", [](const auto& p) {  // sparse: no disk space used
         std::ofstream(p, std::ios::binary).close();
         std::filesystem::resize_file(p, kMaxLibraryFileSize + 1);
       }, false},
      {"Dir", [](const auto& p) { std::filesystem::create_directory(p); }, false},
  };
  for (const File& f : files) {
    const std::string base = f.name;
    const std::filesystem::path bitmapFile = dir / (base + "1.bmp"), containerFile = dir / (base + ".lux");
    f.make(bitmapFile);
    if (base == "Lnk") std::filesystem::create_symlink(dir / "real.lux", containerFile);
    else f.make(containerFile);
    for (int storage : {kStorageModuleFile, kStorageBitmapFile, kStorageContainerFile}) {
      const std::string name = base + " in storage " + std::to_string(storage);
      TLuxBitmapList list;
      list.SetFileName(base + ".lux");
      list.SetStorage(storage);
      auto* item = list.Add();
      item->SetIdent(storage == kStorageContainerFile ? 0 : 1);
      WithoutWaiting(storage == kStorageContainerFile ? containerFile : bitmapFile, [&] {
        if (f.loads) {
          ASSERT_FALSE(item->Bitmap().isNull()) << name;
          EXPECT_EQ(item->Bitmap().pixel(4, 2) | 0xFF000000, 0xFF0000FFu) << name;
        } else if (storage == kStorageModuleFile) {
          EXPECT_TRUE(item->Bitmap().isNull()) << name;  // as a module that does not load
        } else {
          EXPECT_THROW(item->Bitmap(), EReadError) << name;  // as a corrupt bitmap file
        }
      }, name);
    }
    // A wave file is read the same way (a bitmap is no WAV either).
    WithoutWaiting(bitmapFile, [&] {
      TLuxWave wave;
      EXPECT_THROW(wave.LoadFromFile(bitmapFile.string()), EInvalidWave) << base;
    }, base + " as a wave");
  }
  platform::SetProgramDir("");
  std::filesystem::remove_all(dir);
}

// A 2x2 strip of `key` with one red pixel, to be mixed with blue when drawn with DrawAt.
auto* AddBlueBlendedStrip(TLuxImageList& list, QRgb key, bool masked) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(key);
  image.setPixel(1, 0, 0xFFFF0000);
  auto* item = list.Add();
  item->SetWidth(2);
  item->SetHeight(2);
  item->SetMasked(masked);
  item->Add(image);
  item->BlendColor = clBlue;
  return item;
}

TEST(ImageStrip, DrawAtMixesVisiblePixelsWithTheBlendColour) {
  const QRgb key = 0xFF00FF00;
  for (bool masked : {false, true}) {
    TLuxImageList list;
    auto* item = AddBlueBlendedStrip(list, key, masked);
    const QImage blended = Render(4, 4, [&](Canvas& c) { list.DrawAt(c, 0, 0, 1, 1); });
    EXPECT_EQ(At(blended, 2, 1), 0xFF7F007Fu) << masked;  // red and blue, half each
    EXPECT_EQ(At(blended, 1, 1), kBackdrop) << masked;   // see-through stays see-through
    // Only DrawAt blends; the plain draw shows the image as it is.
    const QImage plain = Render(4, 4, [&](Canvas& c) { list.Draw(c, {1, 1, 3, 3}, 0, 0, 0); });
    EXPECT_EQ(At(plain, 2, 1), 0xFFFF0000u) << masked;
    item->BlendColor = clNone;
    EXPECT_EQ(At(Render(4, 4, [&](Canvas& c) { list.DrawAt(c, 0, 0, 1, 1); }), 2, 1), 0xFFFF0000u) << masked;
  }
}

TEST(ImageStrip, APixelThatTheBlendTurnsIntoTheSeeThroughColourStillShows) {
  const QRgb key = 0xFF7F007F;  // half red and half blue
  for (bool masked : {false, true}) {
    TLuxImageList list;
    AddBlueBlendedStrip(list, key, masked);
    const QImage blended = Render(4, 4, [&](Canvas& c) { list.DrawAt(c, 0, 0, 1, 1); });
    EXPECT_EQ(At(blended, 2, 1), key) << masked;        // red mixed with blue: shown
    EXPECT_EQ(At(blended, 1, 1), kBackdrop) << masked;  // the see-through pixels stay so
    EXPECT_EQ(At(blended, 2, 2), kBackdrop) << masked;
  }
}

}  // namespace
