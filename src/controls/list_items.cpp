/*
 * The bitmap, wave and string item kinds, each storing its data as a payload written by
 * WritePayload and read by ReadPayload under the item's Compressed flag. A bitmap item fetches an
 * empty bitmap lazily from where its container's Storage points: the container file, a Qt resource
 * or a bitmap file beside the program. Wave changes and string edits are reported through Changed.
 */
#include "controls/list_items.h"

#include <QByteArrayView>

#include "controls/container_file.h"
#include "controls/containers.h"
#include "controls/folders.h"
#include "controls/library_file.h"
#include "controls/stream_payload.h"

namespace controls {
namespace {

std::string ItemFileName(const std::string& folder, const std::string& fileName, uint16_t ident) {
  // Folder "/data/", FileName "icons.lux" and ident 12 give "/data/ico12.bmp".
  return folder + fileName.substr(0, 3) + std::to_string(ident) + ".bmp";
}

// The bitmap in a file; null when the file cannot be read (ReadLibraryFile) or holds no bitmap.
QImage BitmapFromFile(const std::string& name) {
  const auto bytes = ReadLibraryFile(name);
  // A failed read gives a null image, the same as data that holds no image.
  return bytes ? QImage::fromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size()))) : QImage();
}

}  // namespace

QImage LoadModuleBitmap(uint16_t ident) {
  // Ident 7 loads ":/bitmaps/7".
  return QImage(QStringLiteral(":/bitmaps/%1").arg(ident));
}

// --- bitmap items

const QImage& TLuxBitmapListItem::Bitmap() {
  auto* list = Container();
  // A bitmap is fetched only while empty, not during ReadData (which is filling it) and not
  // without a container. A fetch that yields nothing leaves it empty, so the next call tries
  // again.
  if (!bitmap_.isNull() || Loading() || !list) return bitmap_;
  const std::string folder = PrefixFolder(list->PathPrefix(), true);
  switch (list->Storage()) {
    case kStorageContainerFile: {
      // The entry is read into a temporary item with no container, so its Changed reaches nothing
      // and only its bitmap is taken.
      TLuxBitmapListItem fetched(nullptr);
      LoadItemFromFile(folder + list->FileName(), kKindBitmapList, fetched, Ident());
      bitmap_ = fetched.bitmap_;
      break;
    }
    case kStorageResource:
      bitmap_ = LoadModuleBitmap(Ident());
      break;
    case kStorageModuleFile:
      bitmap_ = BitmapFromFile(ItemFileName(folder, list->FileName(), Ident()));
      break;
    case kStorageBitmapFile: {
      const std::string name = ItemFileName(folder, list->FileName(), Ident());
      const QImage image = BitmapFromFile(name);
      // Unlike a module file, a bitmap file that does not load raises.
      if (image.isNull()) throw EReadError("Cannot open file " + name);
      bitmap_ = image;
      break;
    }
    default: break;  // the item's own
  }
  return bitmap_;
}

std::unique_ptr<ItemPainter> TLuxBitmapListItem::BitmapCanvas() {
  // Bitmap() runs first so the canvas draws on the fetched image. The painter keeps a pointer to
  // bitmap_, uses Lifetime to skip writing once this item is gone, and calls Changed after the
  // drawing is in.
  if (Bitmap().isNull()) return nullptr;
  return std::make_unique<ItemPainter>(bitmap_, Lifetime(), [this] { Changed(); });
}

void TLuxBitmapListItem::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  Changed();
}

void TLuxBitmapListItem::SetPixelFormat(TLuxSavePixelFormat format) {
  if (pixelFormat_ == format) return;
  pixelFormat_ = format;
  Changed();
}

void TLuxBitmapListItem::WriteOwn(ByteWriter& stream) const {
  // An empty bitmap writes nothing, matching HasPayload, which then leaves the payload bit clear.
  if (bitmap_.isNull()) return;
  WritePayload(stream, BitmapToDIB(bitmap_, nullptr, DibFormatOf(pixelFormat_)), Compressed());
}

void TLuxBitmapListItem::ReadOwn(ByteReader& stream, bool payload) {
  if (!payload) {
    bitmap_ = QImage();
    return;
  }
  const QImage image = DIBToBitmap(ReadPayload(stream, Compressed()));
  // An unreadable payload raises before assignment, so the previous bitmap stays.
  if (image.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
  bitmap_ = image;
}

void TLuxBitmapListItem::AssignOwn(const TLuxListItem& source) {
  const auto& s = static_cast<const TLuxBitmapListItem&>(source);
  bitmap_ = s.bitmap_;
  pixelFormat_ = s.pixelFormat_;
}

// --- wave items

TLuxWaveListItem::TLuxWaveListItem(TLuxCustomContainer* container) : TLuxListItem(container) {
  // Every change to the wave is reported to the container.
  wave_.OnChange = [this](void*) { Changed(); };
}

void TLuxWaveListItem::WriteOwn(ByteWriter& stream) const {
  if (!wave_.Empty()) WritePayload(stream, wave_.Data(), Compressed());
}

void TLuxWaveListItem::ReadOwn(ByteReader& stream, bool payload) {
  // EndUpdate runs on the error path too before rethrowing, so the wave is never left inside an
  // update.
  wave_.BeginUpdate();
  try {
    if (payload) wave_.LoadFromBytes(ReadPayload(stream, Compressed()));
    else wave_.Clear();
  } catch (...) {
    wave_.EndUpdate(false);
    throw;
  }
  wave_.EndUpdate(false);
}

void TLuxWaveListItem::AssignOwn(const TLuxListItem& source) {
  wave_.BeginUpdate();
  // The cast is valid because Assign has already checked that both items are of the same kind.
  wave_.Assign(static_cast<const TLuxWaveListItem&>(source).wave_);
  wave_.EndUpdate(false);
}

// --- string items

void TLuxStringListItem::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  Changed();
}

void TLuxStringListItem::WriteOwn(ByteWriter& stream) const {
  if (items_.empty()) return;
  std::string text;
  // Every line, the last included, ends in CR LF: {"a", "b"} gives "a\r\nb\r\n", 6 bytes.
  for (const auto& line : items_) text += line + "\r\n";
  WritePayload(stream, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, Compressed());
}

void TLuxStringListItem::ReadOwn(ByteReader& stream, bool payload) {
  items_.clear();
  if (!payload) return;
  const auto bytes = ReadPayload(stream, Compressed());
  std::string line;
  // CR LF, a lone CR and a lone LF each end a line. "a\r\n\r\nb" gives "a", "", "b"; a trailing
  // line without an ending is kept only when non-empty.
  for (size_t k = 0; k < bytes.size(); ++k) {
    const char c = static_cast<char>(bytes[k]);
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') ++k;
    items_.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) items_.push_back(std::move(line));
}

void TLuxStringListItem::AssignOwn(const TLuxListItem& source) {
  items_ = static_cast<const TLuxStringListItem&>(source).items_;
}

}  // namespace controls
