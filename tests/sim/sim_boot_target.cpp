/*
 * Models a bootloader reached over a serial cable, and the application device that hands over to
 * it. SimBootTarget assembles frames starting with 0x55 from host bytes, runs version, erase,
 * write, checksum and reboot commands against a sparse memory map where absent bytes read 0xFF,
 * and answers with the request header, frame marks zeroed, plus a status or data tail. Test
 * switches silence it, refuse writes, pull it mid-write, skew a checksum, add noise, or, for a
 * window of frames, swap a reply for another command's or drop a byte. SimBootEntry pulls itself
 * on 'x' and plugs the bootloader in, so the host sees one device vanish and the other appear.
 */
#include "sim/sim_boot_target.h"

#include <algorithm>
#include <string>

#include "sim/sim_parameter_device.h"

namespace sim {

namespace {
// A pause longer than this between bytes abandons a partial frame.
constexpr uint64_t kFrameGapMs = 500;
// Added before each reply, on top of the reply delay.
constexpr double kThinkMs = 2.0;
// First program address; erase succeeds only for the whole range from here to the flash end.
constexpr uint32_t kAppStart = 0x1000;
constexpr uint32_t kUserIdBase = 0x200000;
constexpr uint32_t kDeviceInfoBase = 0x2C0000;
constexpr uint32_t kConfigBase = 0x300000;
constexpr uint8_t kDone = 1;
// The byte of a frame that a lost byte takes: its second frame mark.
constexpr size_t kLostByteIndex = 5;

// Little-endian reads from a frame.
uint32_t Le16(const std::vector<uint8_t>& f, size_t at) { return f[at] + 256u * f[at + 1]; }
uint32_t Le32(const std::vector<uint8_t>& f, size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | uint32_t{f[at + 3]} << 24;
}

// Builds a 10-byte header with both frame marks, used to produce swapped replies.
std::vector<uint8_t> Frame(uint8_t command, uint32_t value, uint32_t address) {
  return {0x55, command, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          0x55, 0xAA, static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
          static_cast<uint8_t>(address >> 16), static_cast<uint8_t>(address >> 24)};
}
}  // namespace

// CPU types 0x80 and above get 0x20000 bytes of flash, others 0x10000.
SimBootTarget::SimBootTarget(uint8_t cpuType, int eraseBlockBytes, int writeBlockBytes,
                             uint8_t familyMark)
    : SimDevice("AWGA-QVW", "USB <-> Serial"),
      cpuType_(cpuType),
      eraseBlockBytes_(eraseBlockBytes),
      writeBlockBytes_(writeBlockBytes),
      familyMark_(familyMark),
      flashSize_(cpuType >= 0x80 ? 0x20000 : 0x10000) {
  // The old firmware: the application area is not blank before the erase.
  uint8_t value = 0;
  for (uint32_t a = kAppStart; a < flashSize_; ++a)
    if (OldFirmwareAt(a, value)) memory_[a] = value;
}

// A sparse pattern of 0x12 bytes from kAppStart on, so the program area is not blank until erased.
bool SimBootTarget::OldFirmwareAt(uint32_t address, uint8_t& value) {
  if (address < kAppStart || (address - kAppStart) % 97 != 0) return false;
  value = 0x12;
  return true;
}

uint8_t SimBootTarget::At(uint32_t address) const {
  auto it = memory_.find(address);
  return it == memory_.end() ? 0xFF : it->second;
}

// Either of the first two program bytes not erased counts as holding an application.
bool SimBootTarget::HoldsApplication() const {
  return At(kAppStart) != 0xFF || At(kAppStart + 1) != 0xFF;
}

bool SimBootTarget::SwapNow() const {
  // The window covers frames swapAt_ to swapAt_ + swapFrames_ - 1; after the first, a frame
  // qualifies only if its first ten bytes repeat the header saved at swapAt_, that is, a retry of
  // the same request.
  if (frames_ < swapAt_ || frames_ >= swapAt_ + swapFrames_) return false;
  // A lost byte leaves the frame incomplete: the next frame is always the same request.
  if (frames_ == swapAt_ || swap_ == Swap::LoseByte) return true;
  return frame_.size() >= 10 && std::equal(swapped_.begin(), swapped_.end(), frame_.begin());
}

// Pulls the target and clears the partial frame, the fault, the noise and the swap window, but
// keeps memory and the swap kind.
void SimBootTarget::PowerCycle() {
  SetPulled(true);
  frame_.clear();
  fault_ = Fault::None;
  swapFrames_ = 0;
  noiseProbability_ = 0;
}

void SimBootTarget::Receive(uint8_t byte, uint64_t nowMs) {
  // A gap over 500 ms between bytes drops the partial frame.
  if (!frame_.empty() && nowMs - lastByteMs_ > kFrameGapMs) frame_.clear();
  lastByteMs_ = nowMs;
  // Outside a frame only 0x55 starts one; other bytes are ignored and do not count as frames.
  if (frame_.empty() && byte != 0x55) return;
  if (frame_.empty()) {
    ++frames_;
    byteLost_ = false;
  }
  // With LoseByte, the byte that would land at index 5 is discarded once per frame, leaving the
  // frame one byte short.
  if (SwapNow() && swap_ == Swap::LoseByte && frame_.size() == kLostByteIndex && !byteLost_) {
    byteLost_ = true;
    return;
  }
  frame_.push_back(byte);
  if (frame_.size() < 10) return;
  const uint8_t command = frame_[1];
  size_t dataLength = 0;
  // Command 2 carries a 16-bit data length in the value field, command 7 a one-byte length; other
  // commands are header only.
  if (command == 2) dataLength = Le16(frame_, 2);
  if (command == 7) dataLength = frame_[2];
  if (frame_.size() < 10 + dataLength) return;
  // For a write with value 64 this runs at byte 74; frame_ must still hold the frame here because
  // Reply echoes its header.
  Handle(nowMs);
  frame_.clear();
}

std::vector<uint8_t> SimBootTarget::VersionBlock() const {
  std::vector<uint8_t> info(16, 0);
  info[0] = 7;  // minor
  info[1] = 2;  // major
  info[6] = cpuType_;
  info[7] = familyMark_;
  // Block sizes are reported halved: 64-byte erase blocks give 32.
  info[10] = static_cast<uint8_t>(eraseBlockBytes_ / 2);
  info[11] = static_cast<uint8_t>(writeBlockBytes_ / 2);
  return info;
}

uint16_t SimBootTarget::Sum(uint32_t address, uint32_t length) const {
  // Every byte counted as erased (0xFF), then the bytes held put in their place.
  const uint64_t low = (uint64_t{length} + 1) / 2, high = length / 2;
  // For length 3 over erased memory, low is 2 and high 1: 510 + 0xFF00 = 0x100FE, truncated to
  // 0x00FE.
  uint64_t sum = low * 0xFF + high * 0xFF00;
  const uint64_t end = uint64_t{address} + length;
  // Each held byte replaces its assumed 0xFF at the same weight; even offsets weigh 1, odd ones
  // 256.
  for (auto it = memory_.lower_bound(address); it != memory_.end() && it->first < end; ++it) {
    const uint64_t weight = (it->first - address) % 2 == 0 ? 1 : 256;
    sum = sum - 0xFF * weight + it->second * weight;
  }
  return static_cast<uint16_t>(sum);
}

// Computes from current memory, without changing it, the reply a request would get; used to swap
// in another command's reply.
std::vector<uint8_t> SimBootTarget::ReplyTo(const std::vector<uint8_t>& request) const {
  std::vector<uint8_t> reply(request.begin(), request.begin() + 10);
  reply[4] = 0;  // the loader does not echo the frame marks
  reply[5] = 0;
  const uint32_t address = Le32(request, 6);
  switch (request[1]) {
    case 0: {
      const std::vector<uint8_t> info = VersionBlock();
      reply.insert(reply.end(), info.begin(), info.end());
      break;
    }
    case 3: {
      const uint32_t end = address + Le16(request, 2) * static_cast<uint32_t>(eraseBlockBytes_);
      reply.push_back(address == kAppStart && end == flashSize_ ? kDone : 0xFE);
      break;
    }
    case 2: case 7: case 9: reply.push_back(kDone); break;
    case 8: {
      // The 24-bit length takes the value bytes and the first frame-mark byte.
      const uint16_t sum = Sum(address, request[2] | request[3] << 8 | request[4] << 16);
      reply.push_back(static_cast<uint8_t>(sum));
      reply.push_back(static_cast<uint8_t>(sum >> 8));
      break;
    }
    default: reply.push_back(0xFF);
  }
  return reply;
}

// Silent drops every reply; otherwise the header comes from the current frame, so this must run
// before frame_ is cleared.
void SimBootTarget::Reply(std::vector<uint8_t> tail, uint64_t nowMs) {
  if (fault_ == Fault::Silent) return;
  std::vector<uint8_t> bytes(frame_.begin(), frame_.begin() + 10);
  bytes[4] = 0;  // the loader does not echo the frame marks
  bytes[5] = 0;
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  // Inside the swap window the reply becomes that of a fixed request over the whole program area,
  // or nothing with Silence.
  if (SwapNow()) {
    const uint32_t area = flashSize_ - kAppStart;
    switch (swap_) {
      case Swap::Silence: return;
      case Swap::VersionReply: bytes = ReplyTo(Frame(0, 0, 0)); break;
      case Swap::EraseReply:
        bytes = ReplyTo(Frame(3, area / static_cast<uint32_t>(eraseBlockBytes_), kAppStart));
        break;
      case Swap::WriteReply:
        bytes = ReplyTo(Frame(2, static_cast<uint32_t>(writeBlockBytes_), kAppStart));
        break;
      case Swap::ConfigReply: bytes = ReplyTo(Frame(7, 10, kConfigBase)); break;
      case Swap::ChecksumReply: {
        std::vector<uint8_t> request = Frame(8, area, kAppStart);
        request[4] = static_cast<uint8_t>(area >> 16);  // the length's third byte
        request[5] = 0;
        bytes = ReplyTo(request);
        break;
      }
      case Swap::RebootReply: bytes = ReplyTo(Frame(9, 0, 0)); break;
      default: break;  // refusals are answered by Handle
    }
  }
  std::bernoulli_distribution noisy(noiseProbability_);
  // Each byte is hit with probability noiseProbability_ and shifted by 1 to 255, so a hit byte
  // always changes.
  for (uint8_t& b : bytes) {
    if (noiseProbability_ <= 0 || !noisy(noise_)) continue;
    b = static_cast<uint8_t>(b + std::uniform_int_distribution<int>(1, 255)(noise_));
  }
  // The reply starts kThinkMs plus the reply delay after the last request byte's tick.
  SendAfter(std::string(bytes.begin(), bytes.end()), nowMs, kThinkMs + ReplyDelay());
}

// Runs on a complete frame: every command is logged, and the header of frame swapAt_ is saved to
// recognise retries.
void SimBootTarget::Handle(uint64_t nowMs) {
  const uint8_t command = frame_[1];
  const uint32_t address = Le32(frame_, 6);
  commands_.push_back(command);
  if (frames_ == swapAt_) swapped_.assign(frame_.begin(), frame_.begin() + 10);
  // Status swaps refuse the request without acting on it.
  if (SwapNow() && (swap_ == Swap::StatusFE || swap_ == Swap::StatusFF ||
                    swap_ == Swap::StatusOther)) {
    // Refused: nothing done.
    Reply({swap_ == Swap::StatusFE ? uint8_t{0xFE} : swap_ == Swap::StatusFF ? uint8_t{0xFF}
                                                                              : uint8_t{0}},
          nowMs);
    return;
  }
  switch (command) {
    case 0:
      Reply(VersionBlock(), nowMs);
      return;
    case 3: {
      const uint32_t end = address + Le16(frame_, 2) * static_cast<uint32_t>(eraseBlockBytes_);
      // Held bytes in the range are removed whatever it is, so they read back as 0xFF; only the
      // full program area reports success.
      for (auto it = memory_.lower_bound(address); it != memory_.end() && it->first < end;)
        it = memory_.erase(it);
      erased_ = address == kAppStart && end == flashSize_;
      Reply({erased_ ? kDone : uint8_t{0xFE}}, nowMs);
      return;
    }
    case 2:
    case 7: {
      ++writes_;
      // Every write counts, refused ones too; with PullAtWrite the target vanishes at write
      // faultWrite_ without replying.
      if (fault_ == Fault::PullAtWrite && writes_ == faultWrite_) {
        SetPulled(true);
        return;
      }
      const bool programArea = address >= kAppStart && address < flashSize_;
      const bool otherArea =
          address == kUserIdBase || address == kDeviceInfoBase || address == kConfigBase;
      // Writes land only inside the program area or at exactly one of the three other bases;
      // StatusFEOnWrite refuses write faultWrite_ and every one after.
      if ((fault_ == Fault::StatusFEOnWrite && writes_ >= faultWrite_) ||
          !(programArea || otherArea)) {
        Reply({0xFE}, nowMs);
        return;
      }
      for (size_t i = 10; i < frame_.size(); ++i) memory_[address + (i - 10)] = frame_[i];
      Reply({kDone}, nowMs);
      return;
    }
    case 8: {
      const uint32_t length = frame_[2] | frame_[3] << 8 | frame_[4] << 16;
      uint16_t sum = Sum(address, length);
      // The skew applies only to checksums starting at kAppStart.
      if (fault_ == Fault::WrongProgramChecksum && address == kAppStart) ++sum;
      Reply({static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)}, nowMs);
      return;
    }
    case 9:
      rebooted_ = true;
      Reply({kDone}, nowMs);
      return;
  }
  // Unknown commands get status 0xFF.
  Reply({0xFF}, nowMs);
}

SimBootEntry::SimBootEntry(std::shared_ptr<SimBootTarget> bootloader)
    : SimDevice("LPRrf", "USB <-> Serial"), bootloader_(std::move(bootloader)) {}

void SimBootEntry::Receive(uint8_t byte, uint64_t) {
  // The newer communicator's application answers 'V' with the version 99 ("ask me with 'v'").
  if (byte == 'V') SendFrom(OlderIdentificationBytes('V', 99, Identity().pairs, 258), ArrivedMs() + 1);
  // Any byte other than 'V' or 'x' is ignored; 'x' pulls this device and plugs the bootloader in.
  if (byte != 'x') return;
  SetPulled(true);
  bootloader_->SetPulled(false);
}

// After the power cycle the application device comes back if the target holds an application;
// otherwise the bootloader does.
void SimBootEntry::PowerCycle() {
  SetPulled(true);
  bootloader_->PowerCycle();
  if (bootloader_->HoldsApplication())
    SetPulled(false);
  else
    bootloader_->SetPulled(false);
}

}  // namespace sim
