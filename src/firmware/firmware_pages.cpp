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

// Reads every record up to the end-of-file record, `onRecord` before each one, and gives each
// data record to `onData` with the address of its first byte; a non-zero code from `onData`
// ends the walk with that code. 0 once the end-of-file record is read.
template <typename OnData>
int WalkHexData(std::string_view hexText, const std::function<void()>& onRecord,
                OnData&& onData) {
  HexRecord record;  // one for the whole text: its data keeps its room
  bool segmentMode = false;
  uint32_t segmentBase = 0;
  uint32_t linearBase = 0;
  size_t pos = 0;
  while (true) {
    pos = hexText.find(':', pos);
    if (pos == std::string_view::npos) return kHexUnexpectedEnd;
    if (onRecord) onRecord();
    size_t next = 0;
    switch (ReadHexRecord(hexText, pos, record, next)) {
      case HexRecordStatus::Ok: break;
      case HexRecordStatus::UnexpectedEnd: return kHexUnexpectedEnd;
      default: return kHexBadChecksum;
    }
    pos = next;
    if (record.type == 1) return 0;
    if (record.type == 2 || record.type == 4) {
      if (record.data.size() != 2) return kHexBadChecksum;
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
    const uint32_t a = segmentMode ? record.address + segmentBase
                                   : ((linearBase & 0xFF0000u) | record.address);
    if (const int code = onData(a, record.data)) return code;
  }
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
  const int code = WalkHexData(hexText, onRecord, [&](uint32_t a, const std::vector<uint8_t>& data) {
    for (uint8_t byte : data) {
      FirmwarePage* page = &reading.pages[current];
      if ((page->Address & 0xFFFF00u) != (a & 0xFFFF00u)) {
        const uint32_t pageAddress = a & 0xFFFF00u;
        if (const int32_t found = pageIndex[pageAddress >> 8]; found >= 0) {
          current = static_cast<size_t>(found);
          currentHasData = true;
        } else {
          if (!InMemoryMap(a, map)) return kHexWrongAddress;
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
    return 0;
  });
  if (code != 0) return Failed(code);
  if (!currentHasData && reading.pages.size() == 1) reading.pages.clear();
  return reading;
}

HexPageCheck CheckHexPages(std::string_view hexText, uint32_t appStart) {
  HexPageCheck check;
  // LoadHexPages lists the pages in the order the text first reaches them, so the first page
  // at or above `appStart` in that list is the page of the first such byte.
  bool pageSeen = false;
  check.code = WalkHexData(hexText, {}, [&](uint32_t a, const std::vector<uint8_t>& data) {
    for (size_t i = 0; i < data.size() && !pageSeen; ++i) {
      const uint32_t pageAddress = (a + static_cast<uint32_t>(i)) & 0xFFFF00u;
      if (pageAddress < appStart) continue;
      pageSeen = true;
      check.startPageFirst = pageAddress == appStart;
    }
    return 0;
  });
  if (check.code != 0) check.startPageFirst = false;
  return check;
}

size_t FindStartPage(const std::vector<FirmwarePage>& pages, uint32_t appStart) {
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].Address < appStart) continue;
    return pages[i].Address == appStart ? i : pages.size();
  }
  return pages.size();
}
