#include "firmware/firmware_pages.h"

#include <unordered_map>

#include "firmware/intel_hex_record.h"

namespace {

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
  reading.pages.emplace_back();
  size_t current = 0;
  bool currentHasData = false;
  // Pages holding data by their address: a text that comes back to its pages again and again
  // still loads at once.
  std::unordered_map<uint32_t, size_t> pageIndex;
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
        if (auto found = pageIndex.find(pageAddress); found != pageIndex.end()) {
          current = found->second;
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
      if (!currentHasData) pageIndex.emplace(page->Address, current);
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
