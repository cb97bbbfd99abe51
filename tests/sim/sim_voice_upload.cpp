// The upload side of the voice module and of the communicator's message memory, as the
// devices take a message: laid out from the wire description only.
#include "sim/sim_devices.h"

#include <algorithm>
#include <functional>

namespace sim {
namespace {

constexpr uint64_t kBlockGapMs = 200;      // inside a block or a command
constexpr size_t kNewerBlock = 16;
constexpr size_t kOlderBlock = 64;
// The bus hands a byte over at its arrival rounded to the millisecond, up to half a one early:
// a reply never leaves sooner than the byte it answers has wholly arrived.
constexpr double kArrivalRoundingMs = 0.5;

// Sends `reply` as a real device would: no sooner than its answered byte is in, then the
// letter's own time on the line; a stray letter of the line's faults follows it.
void AnswerOnLine(const std::string& reply, const std::string& stray, uint64_t nowMs,
                  double delayMs, const VoiceFaults& faults,
                  const std::function<void(const std::string&, uint64_t, double)>& send) {
  const double start = std::max(delayMs, 0.0) + kArrivalRoundingMs;
  send(reply, nowMs, start);
  if (!stray.empty()) send(stray, nowMs, start + faults.strayDelayMs);
}

}  // namespace

void VoiceLine::NewUpload() {
  bytes_ = 0;
  replies_ = 0;
}

std::string VoiceLine::Reply(char letter) {
  ++replies_;
  if (faults_.replaceReply == replies_) return faults_.replaceWith;
  if (faults_.noise <= 0) return std::string(1, letter);
  if (seeded_ != faults_.noiseSeed) {
    seeded_ = faults_.noiseSeed;
    noise_.seed(seeded_);
  }
  if (std::uniform_real_distribution<double>(0, 1)(noise_) >= faults_.noise)
    return std::string(1, letter);
  static constexpr char kLetters[] = "AOKEX";
  char other = letter;
  while (other == letter) {
    other = std::uniform_int_distribution<int>(0, 1)(noise_)
                ? kLetters[std::uniform_int_distribution<int>(0, 4)(noise_)]
                : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(noise_));
  }
  return std::string(1, other);
}

size_t SimVoiceModule::OlderCapacity(char digit) {
  switch (digit) {
    case '4': return 944;
    case '1': return 288;
    default: return 384;  // '2' and '3'
  }
}

void SimVoiceModule::Answer(const char* letter, uint64_t nowMs) {
  if (voiceFaults_.silent) return;
  const std::string reply = line_.Reply(letter[0]);
  AnswerOnLine(reply, line_.StrayAfterReply(), nowMs, ReplyDelay(), voiceFaults_,
               [this](const std::string& bytes, uint64_t now, double delay) {
                 SendAfter(bytes, now, delay);
               });
}

void SimVoiceModule::StrayAfterWrite() {
  SendFrom(std::string(1, voiceFaults_.strayLetter),
           WrittenMs() + voiceFaults_.strayAfterWriteMs - kByteTimeMs - Latency());
}

void SimVoiceModule::Receive(uint8_t byte, uint64_t nowMs) {
  const bool waitingForBlock =
      (upload_ == Upload::Newer || upload_ == Upload::Older) && block_.empty();
  if (upload_ != Upload::None &&
      nowMs - lastByteMs_ > (waitingForBlock ? voiceFaults_.blockWaitMs : kBlockGapMs)) {
    upload_ = Upload::None;  // the PC has stopped sending
    block_.clear();
  }
  const bool command = upload_ == Upload::None && (byte == 'M' || byte == 'N');
  if (command) line_.NewUpload();
  if (upload_ != Upload::None || command) {
    const bool lost = line_.LoseNext();
    if (line_.StrayAfterByte()) StrayAfterWrite();
    if (lost) return;
  }
  lastByteMs_ = nowMs;
  if (upload_ != Upload::None || byte == 'M' || byte == 'N') {
    ++uploadBytes_;
    if (voiceFaults_.pullAfter != 0 && uploadBytes_ >= voiceFaults_.pullAfter) {
      SetPulled(true);
      return;
    }
  }
  switch (upload_) {
    case Upload::None:
      if (byte == 'N') upload_ = Upload::GotN;
      else if (byte == 'M') upload_ = Upload::GotM;
      else SimParameterDevice::Receive(byte, nowMs);
      return;
    case Upload::GotN:
      upload_ = byte == 'M' ? Upload::GotNM : Upload::None;
      return;
    case Upload::GotNM:
      if (byte < '1' || byte > '4') {
        upload_ = Upload::None;
        return;
      }
      upload_ = Upload::Older;
      target_ = byte - '1';
      blocks_[target_].clear();
      break;
    case Upload::GotM:
      if (byte < '1' || byte > '8') {
        upload_ = Upload::None;
        return;
      }
      upload_ = Upload::Newer;
      target_ = byte - '1';
      messages_[target_].clear();
      slotBlocks_[target_].clear();
      ended_ = false;
      break;
    case Upload::Newer:
    case Upload::Older:
      block_.push_back(static_cast<char>(byte));
      if (block_.size() == (upload_ == Upload::Newer ? kNewerBlock : kOlderBlock))
        BlockDone(nowMs);
      return;
  }
  // A command was taken: the first block may come.
  block_.clear();
  blockCount_ = 0;
  taken_ = 0;
  Answer("A", nowMs);
}

void SimVoiceModule::BlockDone(uint64_t nowMs) {
  ++blockCount_;
  size_t capacity = 0;
  if (upload_ == Upload::Newer) {
    for (char c : block_) {
      slotBlocks_[target_].push_back(c);
      if (static_cast<uint8_t>(c) == 0xFF) ended_ = true;
      if (!ended_) messages_[target_].push_back(c);
    }
    capacity = kNewerSlotMemory;
  } else {
    blocks_[target_].append(block_.begin(), block_.end());
    capacity = OlderCapacity(static_cast<char>('1' + target_)) * kOlderBlock;
  }
  taken_ += block_.size();
  block_.clear();
  if (voiceFaults_.errorAtBlock == blockCount_) {
    upload_ = Upload::None;
    Answer("X", nowMs);
    return;
  }
  if (taken_ >= capacity) {
    upload_ = Upload::None;
    Answer("K", nowMs);
    return;
  }
  Answer("O", nowMs);
}

SimMessageAlarm::SimMessageAlarm() : SimAlarm(Generation::Newer) {}

void SimMessageAlarm::StrayAfterWrite() {
  // In the PC's chip that long after the write, once its latency has held it.
  SendFrom(std::string(1, voiceFaults_.strayLetter),
           WrittenMs() + voiceFaults_.strayAfterWriteMs - kByteTimeMs - Latency());
}

void SimMessageAlarm::Answer(const char* letter, uint64_t nowMs) {
  if (voiceFaults_.silent) return;
  const std::string reply = line_.Reply(letter[0]);
  AnswerOnLine(reply, line_.StrayAfterReply(), nowMs, ReplyDelay(), voiceFaults_,
               [this](const std::string& bytes, uint64_t now, double delay) {
                 SendAfter(bytes, now, delay);
               });
}

void SimMessageAlarm::Receive(uint8_t byte, uint64_t nowMs) {
  // A lone 'W' may still be a parameter write; a message header or body that stops is over.
  const uint64_t limit = receiving_ && inBlock_ == 0 ? voiceFaults_.blockWaitMs : kBlockGapMs;
  if ((receiving_ || header_.size() > 1) && nowMs - lastByteMs_ > limit) {
    receiving_ = false;  // the PC has stopped sending
    header_.clear();
  }
  const bool command = !receiving_ && header_.empty() && byte == 'W';
  if (command) line_.NewUpload();
  if (receiving_ || !header_.empty() || command) {
    const bool lost = line_.LoseNext();
    if (line_.StrayAfterByte()) StrayAfterWrite();
    if (lost) return;
  }
  lastByteMs_ = nowMs;
  if (receiving_ || !header_.empty() || byte == 'W') {
    ++uploadBytes_;
    if (voiceFaults_.pullAfter != 0 && uploadBytes_ >= voiceFaults_.pullAfter) {
      SetPulled(true);
      return;
    }
  }
  if (receiving_) {
    if (received_ < length_) messages_[number_].push_back(static_cast<char>(byte));
    ++received_;
    ++inBlock_;
    // The first block is always 16 bytes long; later ones end with the message.
    const bool first = blockCount_ == 0;
    const bool blockFull = inBlock_ == kNewerBlock || (!first && received_ >= length_);
    if (!blockFull) return;
    ++blockCount_;
    inBlock_ = 0;
    if (voiceFaults_.errorAtBlock == blockCount_) {
      receiving_ = false;
      Answer("E", nowMs);
    } else if (received_ >= length_) {
      receiving_ = false;
      Answer("K", nowMs);
    } else {
      Answer("O", nowMs);
    }
    return;
  }
  if (header_.empty()) {
    if (byte == 'W') header_.assign(1, 'W');  // assign: GCC 12 warns falsely on = "W"
    else SimAlarm::Receive(byte, nowMs);
    return;
  }
  if (header_ == "W" && byte != 'm') {
    // A parameter write: the parameter side takes both bytes.
    header_.clear();
    SimAlarm::Receive('W', nowMs);
    SimAlarm::Receive(byte, nowMs);
    return;
  }
  header_.push_back(static_cast<char>(byte));
  if (header_.size() < 5) return;
  number_ = static_cast<uint8_t>(header_[2]);
  length_ = static_cast<uint8_t>(header_[3]) | (static_cast<uint8_t>(header_[4]) << 8);
  header_.clear();
  if (number_ > 7 || length_ == 0 || length_ >= kMemory) {
    Answer("E", nowMs);
    return;
  }
  messages_[number_].clear();
  received_ = 0;
  inBlock_ = 0;
  blockCount_ = 0;
  receiving_ = true;
  Answer("A", nowMs);
}

}  // namespace sim
