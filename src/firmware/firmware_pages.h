// firmware_pages.h - the HEX text of the bootloader family as 256-byte pages of device memory,
// each page's address checked against the device's memory map.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "firmware/boot_memory_map.h"

struct FirmwarePage {
  uint32_t Address = 0;  // multiple of 256
  std::array<uint8_t, 256> Data;
  std::bitset<256> Filled;  // the offsets the HEX text set
  FirmwarePage() { Data.fill(0xFF); }
  // True when every byte the text set lies in the page's first `length` bytes.
  bool FilledWithin(size_t length) const { return length >= 256 || (Filled >> length).none(); }
};

// Result codes shared with the update run.
inline constexpr int kHexWrongAddress = 11;
inline constexpr int kHexBadChecksum = 12;
inline constexpr int kHexUnexpectedEnd = 13;

struct PageReading {
  int code = 0;                     // 0, kHexWrongAddress, kHexBadChecksum, kHexUnexpectedEnd
  std::vector<FirmwarePage> pages;  // in the order the text first reached them; empty on error
};

// Reads every record up to the end-of-file record. `onRecord` runs once per record found (the
// window's progress). A page revisited later in the text is filled in place, never doubled.
PageReading LoadHexPages(std::string_view hexText, const BootMemoryMap& map,
                         const std::function<void()>& onRecord = {});

// The check of a chosen file, reading it as LoadHexPages does without keeping any page: its code
// (no address refused) and whether FindStartPage would find the page at `appStart` in the
// pages LoadHexPages would give.
struct HexPageCheck {
  int code = 0;
  bool startPageFirst = false;
};
HexPageCheck CheckHexPages(std::string_view hexText, uint32_t appStart);

// The start page, written last so that a broken run leaves the device in its loader: the
// first page at `appStart`, walking the list past the pages below it (the loader's own area,
// never written). pages.size() when a page above `appStart` comes first or none is there:
// the file cannot be written, and that is known before anything is erased.
size_t FindStartPage(const std::vector<FirmwarePage>& pages, uint32_t appStart);
