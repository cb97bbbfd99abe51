#include "firmware/firmware_pages.h"

#include <algorithm>

#include "firmware/intel_hex_record.h"

namespace {

// Pages of the 24-bit address space (bits 8-23 of an address).
constexpr size_t kPageNumbers = 65536;

bool InMemoryMap(uint32_t a, const BootMemoryMap& m) {
  return a < m.FlashSize || (a >= m.UserIdBase && a < m.UserIdBase + m.UserIdSize) ||
         (a >= m.DeviceInfoBase && a < m.DeviceInfoBase + m.DeviceInfoSize) ||
         (a >= m.ConfigBase && a < m.ConfigBase + m.ConfigSize);
}

PageReading Failed(int code) {
  PageReading reading;
  reading.code = code;
  return reading;
}

}  // namespace

PageReading LoadHexPages(std::string_view hexText, const BootMemoryMap& map,
                         const std::function<void()>& onRecord) {
  PageReading reading;
  // A record reaches at most two pages, and there are 65536 pages in the 24-bit space: room
  // for all of them at once, so that a long text is not copied as the list grows.
  const size_t records = static_cast<size_t>(std::count(hexText.begin(), hexText.end(), ':'));
  reading.pages.reserve(std::min<size_t>(1 + 2 * records, kPageNumbers + 1));
  reading.pages.emplace_back();
  size_t current = 0;
  bool currentHasData = false;
  // Pages holding data by their page number: a text that comes back to its pages again and
  // again still loads at once.
  std::vector<int32_t> pageIndex(kPageNumbers, -1);
  bool segmentMode = false;
  uint32_t segmentBase = 0;
  uint32_t linearBase = 0;
  size_t pos = 0;
  while (true) {
    while (pos < hexText.size() && hexText[pos] != ':') ++pos;
    if (pos >= hexText.size()) return Failed(kHexUnexpectedEnd);
    if (onRecord) onRecord();
    HexRecord record;
    size_t next = 0;
    switch (ReadHexRecord(hexText, pos, record, next)) {
      case HexRecordStatus::Ok: break;
      case HexRecordStatus::UnexpectedEnd: return Failed(kHexUnexpectedEnd);
      default: return Failed(kHexBadChecksum);
    }
    pos = next;
    if (record.type == 1) {
      if (!currentHasData && reading.pages.size() == 1) reading.pages.clear();
      return reading;
    }
    if (record.type == 2 || record.type == 4) {
      if (record.data.size() != 2) return Failed(kHexBadChecksum);
      const uint32_t v = record.data[0] * 256u + record.data[1];
      if (record.type == 2) {
        segmentMode = true;
        segmentBase = 16 * v;
      } else {
        segmentMode = false;
        linearBase = v * 65536u;
      }
      continue;
    }
    if (record.type != 0) continue;
    uint32_t a = segmentMode ? record.address + segmentBase
                             : ((linearBase & 0xFF0000u) | record.address);
    for (uint8_t byte : record.data) {
      FirmwarePage* page = &reading.pages[current];
      if ((page->Address & 0xFFFF00u) != (a & 0xFFFF00u)) {
        const uint32_t pageAddress = a & 0xFFFF00u;
        if (const int32_t found = pageIndex[pageAddress >> 8]; found >= 0) {
          current = static_cast<size_t>(found);
          currentHasData = true;
        } else {
          if (!InMemoryMap(a, map)) return Failed(kHexWrongAddress);
          if (currentHasData) {
            reading.pages.emplace_back();
            current = reading.pages.size() - 1;
            currentHasData = false;
          }
          reading.pages[current].Address = pageAddress;
        }
        page = &reading.pages[current];
      }
      page->Data[a & 0xFF] = byte;
      page->Filled.set(a & 0xFF);
      if (!currentHasData) pageIndex[page->Address >> 8] = static_cast<int32_t>(current);
      currentHasData = true;
      ++a;
    }
  }
}

size_t FindStartPage(const std::vector<FirmwarePage>& pages, uint32_t appStart) {
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].Address < appStart) continue;
    return pages[i].Address == appStart ? i : pages.size();
  }
  return pages.size();
}
