#include "sim/sim_firmware_block_target.h"

#include <string>

namespace sim {

namespace {
constexpr double kThinkMs = 1.0;
}  // namespace

SimFirmwareBlockTarget::SimFirmwareBlockTarget() : SimDevice("LPRrf", "USB <-> Serial") {}

void SimFirmwareBlockTarget::PowerCycle() {
  SetPulled(true);
  fault_ = Fault::None;
  loader_ = connected_ = silent_ = false;
  sessionBlocks_ = 0;
  block_.clear();
  SetPulled(false);
}

void SimFirmwareBlockTarget::Reply(char letter, uint64_t nowMs) {
  ++replies_;
  if (loseReplies_) return;
  if (replies_ == replaceAt_) {
    if (replaceBy_ == 0) return;
    letter = replaceBy_;
  } else if (noiseChance_ > 0 && std::uniform_real_distribution<double>(0, 1)(noise_) < noiseChance_) {
    char other = letter;
    while (other == letter)
      other = kReplyLetters[std::uniform_int_distribution<size_t>(0, std::size(kReplyLetters) - 1)(noise_)];
    letter = other;
    ++changed_;
  }
  SendAfter(std::string(1, letter), nowMs, kThinkMs + ReplyDelay());
}

void SimFirmwareBlockTarget::Receive(uint8_t byte, uint64_t nowMs) {
  if (++bytesIn_ == loseAt_) return;
  TakeByte(byte, nowMs);
}

void SimFirmwareBlockTarget::TakeByte(uint8_t byte, uint64_t nowMs) {
  if (!loader_) {
    if (byte == 'x') {  // "F" and anything else: the application ignores it
      loader_ = true;
      sessionBlocks_ = 0;
    }
    return;
  }
  if (!connected_) {
    if (byte == 'w' && fault_ != Fault::NeverConnects) {
      connected_ = true;
      Reply('Y', nowMs);
    }
    return;
  }
  if (silent_) return;
  // Until a block begins, a "w" is the host asking again before it saw the "Y" (the cable
  // chip may hold the "Y" for its latency); it is answered once.
  if (RepeatedRequest(byte)) return;
  if (!block_.empty() && nowMs - lastByteMs_ > kBlockGapMs) block_.clear();
  lastByteMs_ = nowMs;
  const int blockNumber = sessionBlocks_ + 1;
  if (block_.empty() && blockNumber == faultBlock_) {
    if (fault_ == Fault::SilentAtBlock) {
      silent_ = true;
      return;
    }
    if (fault_ == Fault::PullAtBlock) {
      SetPulled(true);
      return;
    }
  }
  block_.push_back(byte);
  if (block_.size() < 10) {
    Reply('O', nowMs);
    return;
  }
  const std::vector<uint8_t> block = std::move(block_);
  block_.clear();
  if (fault_ == Fault::ErrorAtBlock && blockNumber == faultBlock_) {
    Reply('E', nowMs);
    return;
  }
  ++blocks_;
  ++sessionBlocks_;
  if (block[0] == 'U' && block[1] == 0xFF) {
    ended_ = true;
  } else {
    const uint32_t word = block[0] + 256u * block[1];
    for (uint32_t i = 0; i < 8; ++i) flash_[word * 2 + i] = block[2 + i];
  }
  Reply('K', nowMs);
}

}  // namespace sim
