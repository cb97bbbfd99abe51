// boot_frames.h - the bootloader's request frames, the check of its replies and the reading of
// its version reply. Frame: 0x55, command, 16-bit value, 0x55, 0xAA, 32-bit address, data;
// every number little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "firmware/boot_memory_map.h"

struct BootRequest {
  std::vector<uint8_t> bytes;
  size_t replyLength = 11;
};

// Result codes of one exchange.
enum BootCode : int {
  kBootOk = 0,
  kBootUnsupportedDevice = 1,
  kBootEchoMismatch = 2,
  kBootStatusFF = 3,
  kBootStatusFE = 4,
  kBootStatusOther = 5,
  kBootChecksum = 7,
  kBootTimeOut = 8,
  kBootReopenFailed = 9,
  kBootOtherFailure = 10,
  kBootTooManyTries = 100,  // + the last try's code
};

// Reply check modes.
enum class ReplyCheck { Status = 0, EchoOnly = 1, Checksum = 2 };

// Sum of the data as little-endian 16-bit words, modulo 65536.
uint16_t BootDataSum(const uint8_t* data, size_t count);

BootRequest BuildVersionRequest();
BootRequest BuildEraseRequest(uint32_t address, uint16_t blockCount);
// `sum` receives the checksum of the data sent.
BootRequest BuildWriteRequest(uint32_t address, const uint8_t* data, uint16_t count, uint16_t& sum);
BootRequest BuildConfigWriteRequest(uint32_t address, const uint8_t* data, uint8_t count,
                                    uint16_t& sum);
BootRequest BuildChecksumRequest(uint32_t address, uint32_t length);
BootRequest BuildRebootRequest();

// Compares the echo (bytes 0-9 but 4 and 5), then the status or the device's checksum.
int CheckReply(const std::vector<uint8_t>& request, const std::vector<uint8_t>& reply,
               ReplyCheck mode, uint16_t expectedSum);

// Reads the 26-byte version reply. 1 for another device family, a CPU type not known, or block
// sizes the run cannot work with (an erase block that does not tile the application area
// exactly, a write block that does not divide a page).
int ParseVersionReply(const std::vector<uint8_t>& reply, BootloaderRecord& boot,
                      BootMemoryMap& map);
