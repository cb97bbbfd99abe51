// hex_records.h - Intel HEX records written for the tests, with their own checksum arithmetic.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "firmware/boot_memory_map.h"

inline std::string HexRecordLine(int type, unsigned address, const std::vector<uint8_t>& data,
                                 int checksumError = 0) {
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(data.size()),
                                static_cast<uint8_t>(address >> 8),
                                static_cast<uint8_t>(address), static_cast<uint8_t>(type)};
  bytes.insert(bytes.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (uint8_t b : bytes) sum += b;
  bytes.push_back(static_cast<uint8_t>(0x100 - (sum & 0xFF) + checksumError));
  std::string line = ":";
  char hex[3];
  for (uint8_t b : bytes) {
    std::snprintf(hex, sizeof hex, "%02X", b);
    line += hex;
  }
  return line + "\r\n";
}

inline std::string DataRecord(unsigned address, const std::vector<uint8_t>& data) {
  return HexRecordLine(0, address, data);
}
inline std::string LinearBase(unsigned upper) {
  return HexRecordLine(4, 0, {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)});
}
inline std::string EndOfFile() { return ":00000001FF\r\n"; }

// `count` bytes that differ from their neighbours and from 0xFF.
inline std::vector<uint8_t> Pattern(size_t count, uint8_t seed) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>((seed + 7 * i) % 251));
  return bytes;
}

// A 64 KB flash with 256-byte write blocks and 64-byte erase blocks.
inline BootMemoryMap Map64K() {
  BootMemoryMap map;
  map.FlashSize = 0x10000;
  map.WriteBlockSize = 256;
  map.EraseBlockSize = 64;
  return map;
}

// Every page of the 24-bit address space, each reached twice (four bytes at offset 0 in the
// first pass, four at offset 8 in the second): a text of about 2.8 MB that keeps coming back
// to pages it has seen.
inline std::string EveryPageTwice() {
  std::string text;
  for (unsigned pass = 0; pass < 2; ++pass) {
    for (unsigned upper = 0; upper < 256; ++upper) {
      text += LinearBase(upper);
      for (unsigned page = 0; page < 256; ++page)
        text += DataRecord(page * 256 + pass * 8,
                           {static_cast<uint8_t>(upper), static_cast<uint8_t>(page),
                            static_cast<uint8_t>(pass), 0x5A});
    }
  }
  return text + EndOfFile();
}
