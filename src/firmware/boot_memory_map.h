// boot_memory_map.h - what the bootloader's version reply tells about the device: its version,
// memory sizes and areas.
#pragma once

#include <cstdint>
#include <string>

struct BootMemoryMap {
  uint32_t FlashSize = 0;
  uint32_t UserIdBase = 0x200000;
  uint8_t UserIdSize = 64;
  uint16_t WriteBlockSize = 0;
  uint16_t EraseBlockSize = 0;
  uint32_t ConfigBase = 0x300000;
  uint8_t ConfigSize = 10;
  uint32_t DeviceInfoBase = 0x2C0000;
  uint16_t DeviceInfoSize = 256;
  uint16_t CpuId = 0;
  std::string MemoryText;
};

struct BootloaderRecord {
  std::string VersionText;
  uint32_t AppStart = 0x1000;  // first application address: the start page
  uint16_t EraseBlockCount = 0;
  uint16_t WriteBlockSize = 0;
};
