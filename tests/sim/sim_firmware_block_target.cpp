#include "sim/sim_firmware_block_target.h"

namespace sim {

namespace {
constexpr uint64_t kBlockGapMs = 500;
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

void SimFirmwareBlockTarget::Receive(uint8_t byte, uint64_t nowMs) {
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
      SendAfter("Y", nowMs, kThinkMs);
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
    SendAfter("O", nowMs, kThinkMs + ReplyDelay());
    return;
  }
  const std::vector<uint8_t> block = std::move(block_);
  block_.clear();
  if (fault_ == Fault::ErrorAtBlock && blockNumber == faultBlock_) {
    SendAfter("E", nowMs, kThinkMs + ReplyDelay());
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
  SendAfter("K", nowMs, kThinkMs + ReplyDelay());
}

}  // namespace sim
