/*
 * Builds the bootloader's ten-byte request frames, with data appended for writes, and checks each
 * reply against the request it answers. It also reads the version reply into the loader record and
 * memory map. Every builder goes through Header, which also records how many reply bytes the
 * caller must read. CheckReply compares the echoed header and then, by mode, the status byte or
 * the device's checksum. For writes, that checksum is compared with the sum the write builders
 * hand back.
 */
#include "firmware/boot_frames.h"

#include <string>

namespace {

// The high byte of the CPU id, reply byte 17, must equal this or the device is refused.
constexpr uint8_t kFamilyMark = 0x74;

// The address goes least significant byte first: 0x00012345 gives 45 23 01 00.
BootRequest Header(uint8_t command, uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                   uint32_t address, size_t replyLength) {
  BootRequest r;
  r.bytes = {0x55, command, v2, v3, v4, v5,
             static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
             static_cast<uint8_t>(address >> 16), static_cast<uint8_t>(address >> 24)};
  r.replyLength = replyLength;
  return r;
}

}  // namespace

uint16_t BootDataSum(const uint8_t* data, size_t count) {
  uint32_t sum = 0;
  // Even positions add as low bytes and odd ones as high bytes: {0x34, 0x12, 0x01} sums to 0x1234
  // + 0x01 = 0x1235. An odd last byte counts as a low byte. The 32-bit total is cut to 16 bits on
  // return.
  for (size_t i = 0; i < count; ++i) sum += (i % 2 == 0) ? data[i] : data[i] * 256u;
  return static_cast<uint16_t>(sum);
}

BootRequest BuildVersionRequest() { return Header(0, 0, 0, 0, 0, 0, 26); }

BootRequest BuildEraseRequest(uint32_t address, uint16_t blockCount) {
  // The block count fills the value field low byte first, and the fixed 0x55, 0xAA pair follows.
  return Header(3, static_cast<uint8_t>(blockCount), static_cast<uint8_t>(blockCount >> 8), 0x55,
                0xAA, address, 11);
}

BootRequest BuildWriteRequest(uint32_t address, const uint8_t* data, uint16_t count,
                              uint16_t& sum) {
  BootRequest r = Header(2, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), 0x55,
                         0xAA, address, 11);
  // The reply stays 11 bytes whatever the data length.
  r.bytes.insert(r.bytes.end(), data, data + count);
  sum = BootDataSum(data, count);
  return r;
}

BootRequest BuildConfigWriteRequest(uint32_t address, const uint8_t* data, uint8_t count,
                                    uint16_t& sum) {
  // The count is a single byte, so one config write carries at most 255 bytes, and the value's
  // high byte is 0.
  BootRequest r = Header(7, count, 0, 0x55, 0xAA, address, 11);
  r.bytes.insert(r.bytes.end(), data, data + count);
  sum = BootDataSum(data, count);
  return r;
}

BootRequest BuildChecksumRequest(uint32_t address, uint32_t length) {
  // Only the low 24 bits of the length are sent. The 12-byte reply carries the device's 16-bit sum
  // in its last two bytes.
  return Header(8, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                static_cast<uint8_t>(length >> 16), 0, address, 12);
}

BootRequest BuildRebootRequest() { return Header(9, 0, 0, 0, 0, 0, 11); }

int CheckReply(const std::vector<uint8_t>& request, const std::vector<uint8_t>& reply,
               ReplyCheck mode, uint16_t expectedSum) {
  // A short frame cannot be compared, so it counts as a general failure rather than an echo
  // mismatch.
  if (request.size() < 10 || reply.size() < 10) return kBootOtherFailure;
  for (size_t i = 0; i < 10; ++i) {
    // Bytes 4 and 5 are left out of the echo check, so the reply may differ there.
    if (i == 4 || i == 5) continue;
    if (request[i] != reply[i]) return kBootEchoMismatch;
  }
  switch (mode) {
    case ReplyCheck::EchoOnly: return kBootOk;
    case ReplyCheck::Status:
      if (reply.size() < 11) return kBootOtherFailure;
      if (reply[10] == 1) return kBootOk;
      if (reply[10] == 0xFF) return kBootStatusFF;
      if (reply[10] == 0xFE) return kBootStatusFE;
      return kBootStatusOther;
    case ReplyCheck::Checksum:
      if (reply.size() < 12) return kBootOtherFailure;
      // Reply bytes 0x35 and 0x12 make 0x1235.
      return (reply[10] + 256 * reply[11]) == expectedSum ? kBootOk : kBootChecksum;
  }
  return kBootOtherFailure;
}

int ParseVersionReply(const std::vector<uint8_t>& reply, BootloaderRecord& boot,
                      BootMemoryMap& map) {
  if (reply.size() < 26) return kBootUnsupportedDevice;
  // Byte 11 goes before the dot: byte 10 = 5 and byte 11 = 2 read as "2.5".
  boot.VersionText = std::to_string(reply[11]) + "." + std::to_string(reply[10]);
  // These are set before the family check, so a refused device still leaves VersionText and
  // AppStart in boot. The map is reset only once the family matches.
  boot.AppStart = 0x1000;
  if (reply[17] != kFamilyMark) return kBootUnsupportedDevice;
  map = BootMemoryMap{};
  // Sizes arrive halved: 0x40 gives 128 bytes. A 0 is refused below.
  map.EraseBlockSize = static_cast<uint16_t>(2 * reply[20]);
  map.WriteBlockSize = static_cast<uint16_t>(2 * reply[21]);
  map.CpuId = static_cast<uint16_t>(reply[16] + 256 * reply[17]);
  switch (reply[16]) {
    case 0x20: case 0x40: case 0x60:
      map.FlashSize = 0x10000;
      map.MemoryText = "64KB";
      break;
    case 0x80: case 0xA0: case 0xC0:
      map.FlashSize = 0x20000;
      map.MemoryText = "128KB";
      break;
    default: return kBootUnsupportedDevice;
  }
  // Pages are written in whole write blocks and the application area erased in whole erase
  // blocks from its start to the flash's end. Any other size (or zero) would leave old code at
  // the top, or have the loader erase from its own erase block below the application area.
  const uint32_t area = map.FlashSize - boot.AppStart;
  // With 64 KB of flash, 0xF000 bytes lie above 0x1000. A 128-byte erase block divides both,
  // giving 480 blocks, and the count must fit the erase request's 16-bit field.
  if (map.EraseBlockSize == 0 || boot.AppStart % map.EraseBlockSize != 0 ||
      area % map.EraseBlockSize != 0 || area / map.EraseBlockSize > 0xFFFF)
    return kBootUnsupportedDevice;
  // The write block must divide 256: 64 passes, 96 does not.
  if (map.WriteBlockSize == 0 || 256 % map.WriteBlockSize != 0) return kBootUnsupportedDevice;
  boot.EraseBlockCount = static_cast<uint16_t>(area / map.EraseBlockSize);
  boot.WriteBlockSize = map.WriteBlockSize;
  return kBootOk;
}
