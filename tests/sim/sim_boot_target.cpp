#include "sim/sim_boot_target.h"

#include <string>

namespace sim {

namespace {
constexpr uint64_t kFrameGapMs = 500;
constexpr double kThinkMs = 2.0;
constexpr uint32_t kAppStart = 0x1000;

uint32_t Le16(const std::vector<uint8_t>& f, size_t at) { return f[at] + 256u * f[at + 1]; }
uint32_t Le32(const std::vector<uint8_t>& f, size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | uint32_t{f[at + 3]} << 24;
}
}  // namespace

SimBootTarget::SimBootTarget(uint8_t cpuType, int eraseBlockBytes, int writeBlockBytes,
                             uint8_t familyMark)
    : SimDevice("AWGA-QVW", "USB <-> Serial"),
      cpuType_(cpuType),
      eraseBlockBytes_(eraseBlockBytes),
      writeBlockBytes_(writeBlockBytes),
      familyMark_(familyMark),
      flashSize_(cpuType >= 0x80 ? 0x20000 : 0x10000) {
  // The old firmware: the application area is not blank before the erase.
  for (uint32_t a = kAppStart; a < flashSize_; a += 97) memory_[a] = 0x12;
}

uint8_t SimBootTarget::At(uint32_t address) const {
  auto it = memory_.find(address);
  return it == memory_.end() ? 0xFF : it->second;
}

void SimBootTarget::Receive(uint8_t byte, uint64_t nowMs) {
  if (!frame_.empty() && nowMs - lastByteMs_ > kFrameGapMs) frame_.clear();
  lastByteMs_ = nowMs;
  if (frame_.empty() && byte != 0x55) return;
  frame_.push_back(byte);
  if (frame_.size() < 10) return;
  const uint8_t command = frame_[1];
  size_t dataLength = 0;
  if (command == 2) dataLength = Le16(frame_, 2);
  if (command == 7) dataLength = frame_[2];
  if (frame_.size() < 10 + dataLength) return;
  Handle(nowMs);
  frame_.clear();
}

void SimBootTarget::Reply(std::vector<uint8_t> tail, uint64_t nowMs) {
  if (fault_ == Fault::Silent) return;
  std::string bytes(frame_.begin(), frame_.begin() + 10);
  bytes[4] = 0;  // the loader does not echo the frame marks
  bytes[5] = 0;
  bytes.append(tail.begin(), tail.end());
  SendAfter(bytes, nowMs, kThinkMs + ReplyDelay());
}

void SimBootTarget::Handle(uint64_t nowMs) {
  const uint8_t command = frame_[1];
  const uint32_t address = Le32(frame_, 6);
  commands_.push_back(command);
  constexpr uint8_t kDone = 1;
  switch (command) {
    case 0: {
      std::vector<uint8_t> info(16, 0);
      info[0] = 7;   // minor
      info[1] = 2;   // major
      info[6] = cpuType_;
      info[7] = familyMark_;
      info[10] = static_cast<uint8_t>(eraseBlockBytes_ / 2);
      info[11] = static_cast<uint8_t>(writeBlockBytes_ / 2);
      Reply(info, nowMs);
      return;
    }
    case 3: {
      const uint32_t end = address + Le16(frame_, 2) * static_cast<uint32_t>(eraseBlockBytes_);
      for (auto it = memory_.lower_bound(address); it != memory_.end() && it->first < end;)
        it = memory_.erase(it);
      erased_ = address == kAppStart && end == flashSize_;
      Reply({erased_ ? kDone : uint8_t{0xFE}}, nowMs);
      return;
    }
    case 2:
    case 7: {
      ++writes_;
      if (fault_ == Fault::PullAtWrite && writes_ == faultWrite_) {
        SetPulled(true);
        return;
      }
      const bool programArea = address >= kAppStart && address < flashSize_;
      const bool otherArea = address == 0x200000 || address == 0x2C0000 || address == 0x300000;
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
      uint32_t sum = 0;
      for (uint32_t i = 0; i < length; ++i) sum += (i % 2 == 0) ? At(address + i) : At(address + i) * 256u;
      if (fault_ == Fault::WrongProgramChecksum && address == kAppStart) ++sum;
      Reply({static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)}, nowMs);
      return;
    }
    case 9:
      rebooted_ = true;
      Reply({kDone}, nowMs);
      return;
  }
  Reply({0xFF}, nowMs);
}

SimBootEntry::SimBootEntry(std::shared_ptr<SimBootTarget> bootloader)
    : SimDevice("LPRrf", "USB <-> Serial"), bootloader_(std::move(bootloader)) {}

void SimBootEntry::Receive(uint8_t byte, uint64_t) {
  if (byte != 'x') return;
  SetPulled(true);
  bootloader_->SetPulled(false);
}

}  // namespace sim
