#include "sim/sim_firmware_block_target.h"

#include <algorithm>
#include <string>

#include "sim/sim_parameter_device.h"

namespace sim {

namespace {
constexpr double kThinkMs = 1.0;
// The bus hands a byte over at its arrival rounded to the millisecond, up to half a one
// sooner: the reply is counted from the latest the byte can have come in.
constexpr double kArrivalRoundingMs = 0.5;
// A chatty line starts this long after the loader fell silent, and goes on this long.
constexpr double kChatterAfterMs = 1000;
constexpr double kChatterForMs = 5 * 60 * 1000;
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
  double leaveMs = kArrivalRoundingMs + kThinkMs + ReplyDelay();
  if (replies_ >= delayFrom_ && replies_ <= delayTo_) leaveMs += lateMs_;
  lastActiveMs_ = std::max(lastActiveMs_, static_cast<double>(nowMs) + leaveMs);
  bool lost = loseReplies_;
  if (!lost && replies_ == replaceAt_) {
    lost = replaceBy_ == 0;
    letter = replaceBy_;
  } else if (!lost && noiseChance_ > 0 && std::uniform_real_distribution<double>(0, 1)(noise_) < noiseChance_) {
    char other = letter;
    while (other == letter)
      other = kReplyLetters[std::uniform_int_distribution<size_t>(0, std::size(kReplyLetters) - 1)(noise_)];
    letter = other;
    ++changed_;
  }
  if (!lost) SendAfter(std::string(1, letter), nowMs, leaveMs);
  // The stray comes on the line behind the reply (or where the reply would have been).
  if (replies_ == strayAt_) SendAfter(std::string(1, strayLetter_), nowMs, leaveMs + strayDelayMs_);
}

void SimFirmwareBlockTarget::Receive(uint8_t byte, uint64_t nowMs) {
  // The communicator's application answers the identification request as an older
  // communicator of version 4.2; its loader answers nothing but its own letters. (Not a byte
  // of the loader's: its line faults count without it.)
  if (!loader_ && byte == 'V') {
    SendFrom(OlderIdentificationBytes('V', 42, Identity().pairs, 258), ArrivedMs() + 1);
    return;
  }
  ++bytesIn_;
  if (bytesIn_ == strayByteAt_) {
    // In the host's chip `afterWriteMs` after the write, once its latency has held it.
    SendFrom(std::string(1, strayByteLetter_),
             WrittenMs() + strayAfterWriteMs_ - kByteTimeMs - Latency());
  }
  if (bytesIn_ == loseAt_) return;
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
  const double now = static_cast<double>(nowMs);
  if (!block_.empty() && now - lastActiveMs_ > kBlockGapMs) block_.clear();
  lastActiveMs_ = std::max(lastActiveMs_, now);
  const int blockNumber = sessionBlocks_ + 1;
  if (block_.empty() && blockNumber == faultBlock_) {
    if (fault_ == Fault::SilentAtBlock || fault_ == Fault::ChattyAtBlock) {
      silent_ = true;
      if (fault_ == Fault::ChattyAtBlock)
        for (double t = kChatterAfterMs; t < kChatterForMs; t += chatterEveryMs_)
          SendAfter("O", nowMs, t);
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
  const bool endBlock = block[0] == 'U' && block[1] == 0xFF;
  if (endBlock && fault_ == Fault::RefuseEndBlock) {
    Reply('E', nowMs);
    return;
  }
  if (endBlock && fault_ == Fault::SilentAtEndBlock) {
    silent_ = true;
    return;
  }
  ++blocks_;
  ++sessionBlocks_;
  if (endBlock) {
    ended_ = true;
  } else {
    const uint32_t word = block[0] + 256u * block[1];
    for (uint32_t i = 0; i < 8; ++i) flash_[word * 2 + i] = block[2 + i];
  }
  Reply(endBlock && fault_ == Fault::EndBlockAnsweredO ? 'O' : 'K', nowMs);
}

}  // namespace sim
