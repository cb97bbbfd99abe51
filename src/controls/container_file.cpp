/*
 * Reads and writes container files: an 8-character kind signature as a short string, then the
 * container body with its index of absolute item positions. Reading loads the whole file through
 * ReadLibraryFile and finds the kind from the signature. It then checks every offset against the
 * file length before any item is read. LoadItemFromFile uses the index to jump straight to one
 * item, while LoadFromFile uses the header only as a check and lets the container read its own
 * body.
 */
#include "controls/container_file.h"

#include "controls/byte_stream.h"
#include "controls/containers.h"
#include "controls/library_file.h"
#include "platform/atomic_file.h"

namespace controls {
namespace {

struct KindRow {
  const char* signature;
  const char* extension;
};
// A row's index is its kind number, matching the kKind constants in containers.h. KindOf compares
// signatures exactly, so case matters.
constexpr KindRow kKinds[] = {{"LuxIML30", "iml"}, {"LuxBML30", "bmp"}, {"LuxWVL30", "wav"},
                              {"LuxSLL30", "txt"}, {"LuxGLL50", "*"},   {"LuxRTL50", "rtf"}};
// Must equal the number of rows in kKinds; any kind at or above it counts as unknown.
constexpr int kKindCount = 6;

std::string FileBytes(const std::string& fileName) {
  auto bytes = ReadLibraryFile(fileName);
  // A missing or unreadable file raises EReadError, the same type as for bad contents.
  if (!bytes) throw EReadError("Cannot open file " + fileName);
  return std::move(*bytes);
}

std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int KindOf(const std::string& signature) {
  for (int kind = 0; kind < kKindCount; ++kind)
    if (signature == kKinds[kind].signature) return kind;
  return kKindUnknown;
}

// Signature, count and offsets of a file's bytes; each offset lies inside the file.
int ReadHeader(ByteReader& stream, int& count, std::vector<int32_t>& offsets) {
  // The outputs are reset first, so an unknown signature leaves count at 0 and offsets empty.
  count = 0;
  offsets.clear();
  std::string signature;
  try {
    signature = stream.ShortString();
  } catch (const EReadError&) {
    return kKindUnknown;  // too short for any signature
  }
  const int kind = KindOf(signature);
  if (kind == kKindUnknown) return kind;
  // Count(4) reads the item count with 4 as the bytes each entry needs, the same use as Count(5)
  // in TLuxCustomContainer::ReadData.
  const size_t itemCount = stream.Count(4);
  // end is the full length of the bytes because offsets are absolute: in a 100-byte file, offset
  // 99 passes and offset 100 throws.
  const size_t end = stream.Position() + stream.Remaining();
  for (size_t k = 0; k < itemCount; ++k) {
    const int32_t offset = stream.Int32();
    if (offset < 0 || static_cast<size_t>(offset) >= end) throw EReadError("Invalid container file");
    offsets.push_back(offset);
  }
  // Set only after every offset has passed the check, so a throw leaves count at 0.
  count = static_cast<int>(itemCount);
  return kind;
}

}  // namespace

std::string ContainerSignature(int kind) { return kind >= 0 && kind < kKindCount ? kKinds[kind].signature : ""; }

std::string ContainerExtension(int kind, bool withDot) {
  if (kind < 0 || kind >= kKindCount) return {};
  return (withDot ? "." : "") + std::string(kKinds[kind].extension);
}

int ReadContainerHeader(const std::string& fileName, int& count, std::vector<int32_t>& offsets) {
  const std::string bytes = FileBytes(fileName);
  return ReadContainerHeader(AsBytes(bytes), count, offsets);
}

int ReadContainerHeader(std::span<const uint8_t> bytes, int& count, std::vector<int32_t>& offsets) {
  ByteReader stream(bytes);
  return ReadHeader(stream, count, offsets);
}

void LoadItemFromFile(const std::string& fileName, int kind, TLuxListItem& item, int index) {
  const std::string bytes = FileBytes(fileName);
  ByteReader stream(AsBytes(bytes));
  int count = 0;
  std::vector<int32_t> offsets;
  if (ReadHeader(stream, count, offsets) != kind) throw EReadError("Cannot open file " + fileName);
  if (index < 0 || index >= count) throw EReadError("List index out of bounds (" + std::to_string(index) + ")");
  // Offsets count from the start of the file, because SaveToFile writes the signature and the body
  // through one writer.
  stream.Seek(offsets[index]);
  item.ReadData(stream);
}

void TLuxCustomContainer::SaveToFile(const std::string& fileName) const {
  std::vector<uint8_t> data;
  ByteWriter stream(data);
  stream.ShortString(ContainerSignature(Kind()));
  WriteData(stream, true);
  // A write failure raises std::runtime_error, not EReadError.
  if (!platform::WriteFileAtomically(fileName, {reinterpret_cast<const char*>(data.data()), data.size()}))
    throw std::runtime_error("Cannot create file " + fileName);
}

void TLuxCustomContainer::LoadFromFile(const std::string& fileName) {
  const std::string bytes = FileBytes(fileName);
  ByteReader stream(AsBytes(bytes));
  int count = 0;
  std::vector<int32_t> offsets;
  // The header is read here only to check the kind and the offsets.
  if (ReadHeader(stream, count, offsets) != Kind()) throw EReadError("Cannot open file " + fileName);
  // size + 1 skips the signature's characters and one byte more; for "LuxIML30" that is position
  // 9, where ReadHeader found the count, so ReadData starts from the count.
  stream.Seek(ContainerSignature(Kind()).size() + 1);
  ReadData(stream, true);
}

}  // namespace controls
