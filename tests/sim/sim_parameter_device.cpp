/*
 * Simulates a device that serves a parameter image over the serial line. Receive counts each byte
 * and applies the pull, silence and request-noise faults. It then steps a state machine from Idle
 * through GotR or GotW. "V" gets the 13-byte identification and "R" "P" gets the whole image. "W"
 * "P" starts Writing, where each element is answered "D" until writeCount_ have come; the last
 * element stores the block and is answered "Z". Element faults strike by 1-based element number,
 * and Reply shortens or scrambles what goes out. PowerCycle returns to Idle and disarms the
 * element faults.
 */
#include "sim/sim_parameter_device.h"

#include <algorithm>

namespace sim {

SimParameterDevice::SimParameterDevice(char kindLetter, std::string image, size_t writeCount,
                                       std::string serial, std::string description)
    : SimDevice(std::move(serial), std::move(description)),
      kindLetter_(kindLetter),
      image_(std::move(image)),
      writeCount_(writeCount) {}

void SimParameterDevice::Receive(uint8_t byte, uint64_t nowMs) {
  // This path skips the byte count and every fault, and Reply is called without faults, so the
  // reply is never shortened or scrambled.
  if (faults_.identifiesWhole && state_ == State::Idle && (byte == 'V' || byte == 'v')) {
    ++identRequests_;
    Reply(IdentificationReply(byte), nowMs, false);
    return;
  }
  ++bytesFromPc_;
  // bytesFromPc_ counts from construction. With pullAfter 3, the third byte pulls the cable and
  // never reaches the state machine; so does every byte after it.
  if (faults_.pullAfter != 0 && bytesFromPc_ >= faults_.pullAfter) {
    SetPulled(true);
    return;
  }
  if (faults_.silent) return;
  // The noise is applied after counting, so the state machine sees the changed byte.
  byte = OnTheLine(byte);

  switch (state_) {
    case State::Idle:
      Idle(byte, nowMs);
      break;
    case State::GotR:
      state_ = State::Idle;
      // Any byte but "P" is taken as a fresh Idle byte, so "R" followed by "V" still identifies.
      if (byte == 'P') {
        ++readRequests_;
        Reply(image_, nowMs);
        if (faults_.strayAfterRead) Stray();
      } else {
        Idle(byte, nowMs);
      }
      break;
    case State::GotW:
      state_ = State::Idle;
      if (byte == 'P') {
        state_ = State::Writing;
        written_.clear();
        writeCompleted_ = false;
        elementLost_ = false;
      } else {
        Idle(byte, nowMs);
      }
      break;
    case State::Writing: {
      // The lost element never enters written_, so later bytes move down one place. With
      // loseElement 2, the third byte becomes element 2 and one more byte is needed before "Z".
      // elementLost_ makes this happen once per write.
      if (!elementLost_ && faults_.loseElement > 0 &&
          written_.size() + 1 == static_cast<size_t>(faults_.loseElement)) {
        elementLost_ = true;  // gone on the line: the device never knew of it
        return;
      }
      written_.push_back(static_cast<char>(byte));
      const size_t element = written_.size();
      // A fault number of 0 or below never matches.
      const auto at = [element](int k) { return k > 0 && element == static_cast<size_t>(k); };
      // muted_ stays set until PowerCycle, so later writes go unanswered too.
      if (faults_.muteAtElement > 0 && element >= static_cast<size_t>(faults_.muteAtElement))
        muted_ = true;
      std::string reply;
      // An error wins over "Z": nothing is stored, and the rest of the block's bytes go to Idle.
      if (at(faults_.errorAtElement)) {
        state_ = State::Idle;
        reply = "E";
      } else if (element < writeCount_) {
        reply = "D";
      } else {
        // The last element: the whole block is stored at once.
        for (size_t i = 0; i < written_.size() && i < image_.size(); ++i) image_[i] = written_[i];
        state_ = State::Idle;
        writeCompleted_ = true;
        reply = "Z";
      }
      // Flips the top bit: "D" (0x44) becomes 0xC4.
      if (at(faults_.garbleAtElement)) reply = std::string(1, static_cast<char>(reply[0] ^ 0x80));
      // The replacement wins over the garble. An empty replyInstead makes Reply send nothing.
      if (at(faults_.replaceAtElement)) reply = faults_.replyInstead;
      if (!muted_) Reply(reply, nowMs);
      if (at(faults_.strayAfterElement)) Stray();
      break;
    }
  }
}

void SimParameterDevice::Stray() {
  const double replyEnd = LineFreeAt();  // the reply's last bit, or now if none left
  // The stray never starts before the answered byte is in. One byte time is taken off, as
  // elsewhere for a single byte sent from a given moment.
  SendFrom(std::string(1, faults_.strayByte),
           std::max(replyEnd, ArrivedMs()) + faults_.strayAfterMs - kByteTimeMs);
}

uint8_t SimParameterDevice::OnTheLine(uint8_t byte) {
  // Only "R" or "P" met in Idle or GotR can be garbled or hit by noise; the bytes of a write
  // cannot.
  const bool readRequest = (byte == 'R' || byte == 'P') &&
                           (state_ == State::Idle || state_ == State::GotR);
  if (!readRequest) return byte;
  if (faults_.garbleRequest != 0 && byte == static_cast<uint8_t>(faults_.garbleRequest)) {
    // garbleRequest strikes once and is then cleared.
    faults_.garbleRequest = 0;
    return static_cast<uint8_t>(faults_.garbledAs);
  }
  if (faults_.requestNoise <= 0) return byte;
  // The generator is reseeded only when the seed changes, so repeated calls continue one sequence.
  if (lineSeeded_ != faults_.noiseSeed) {
    lineNoise_.seed(faults_.noiseSeed);
    lineSeeded_ = faults_.noiseSeed;
  }
  if (std::uniform_real_distribution<double>(0, 1)(lineNoise_) >= faults_.requestNoise) return byte;
  // Half the hit bytes become "V". The rest become any other byte except "W", so noise never
  // starts a write.
  if (lineNoise_() % 2 == 0) return 'V';
  uint8_t other = byte;
  while (other == byte || other == 'W') other = static_cast<uint8_t>(lineNoise_() & 0xFF);
  return other;
}

// The image, muting faults aside, and the other faults such as silent or pullAfter stay as they
// are.
void SimParameterDevice::PowerCycle() {
  state_ = State::Idle;
  muted_ = false;
  faults_.muteAtElement = 0;
  faults_.garbleAtElement = 0;
  faults_.errorAtElement = 0;
  faults_.replaceAtElement = 0;
  faults_.loseElement = 0;
  faults_.strayAfterElement = 0;
  DropPending();
}

void SimParameterDevice::Idle(uint8_t byte, uint64_t nowMs) {
  if (byte == 'V' || byte == 'v') {
    ++identRequests_;
    std::string reply = IdentificationReply(byte);
    // identByteAt is 1-based and strikes once. An out-of-range value stays armed.
    if (faults_.identByteAt > 0 && faults_.identByteAt <= reply.size()) {
      reply[faults_.identByteAt - 1] = faults_.identByteAs;
      faults_.identByteAt = 0;
    }
    Reply(reply, nowMs);
  } else if (byte == 'R' && !image_.empty()) {
    state_ = State::GotR;
  } else if (byte == 'W' && !image_.empty()) {
    state_ = State::GotW;
  }
  // Anything else is line noise to the device.
}

void SimParameterDevice::Reply(std::string bytes, uint64_t nowMs, bool withFaults) {
  if (bytes.empty()) return;
  // The cut is clamped to the reply's length.
  if (withFaults) bytes.resize(bytes.size() - std::min(faults_.shortBy, bytes.size()));
  if (withFaults && faults_.garbage) {
    // Garbage replaces every byte that is left after the cut.
    for (char& c : bytes) c = static_cast<char>(noise_() & 0xFF);
  }
  // The reply starts once the byte it answers is wholly in, not at the rounded ms.
  SendFrom(bytes, std::max(static_cast<double>(nowMs), ArrivedMs()) + std::max(ReplyDelay(), 0.0));
}

std::string SimParameterDevice::IdentificationReply(uint8_t request) const {
  // Only "V" has an answer; "v" gets an empty string, which Reply does not send.
  if (request != 'V') return {};
  return OlderIdentification(identity_.version);
}

std::string OlderIdentificationBytes(char kindLetter, uint8_t version,
                                     const std::array<IdentPair, 4>& pairs, uint16_t serial) {
  std::string reply;
  reply.push_back(kindLetter);
  reply.push_back(static_cast<char>(version));
  for (const IdentPair& pair : pairs) {
    reply.push_back(pair.letter);
    reply.push_back(static_cast<char>(pair.value));
  }
  reply.push_back('C');
  // Serial 258 goes out as 0x01 then 0x02.
  reply.push_back(static_cast<char>(serial >> 8));
  reply.push_back(static_cast<char>(serial & 0xFF));
  return reply;  // 13 bytes
}

std::string SimParameterDevice::OlderIdentification(uint8_t version) const {
  return OlderIdentificationBytes(kindLetter_, version, identity_.pairs, identity_.serial);
}

std::string SimParameterDevice::NewerIdentification() const {
  const Identity& id = identity_;
  std::string reply;
  // put keeps only the low 8 bits of each value.
  auto put = [&reply](unsigned value) { reply.push_back(static_cast<char>(value & 0xFF)); };
  put('v');
  put(id.major);
  put(id.minor);
  for (const IdentPair& pair : id.pairs) {
    put(pair.letter);
    put(pair.value);
  }
  put('C');
  // The serial number travels as its bits 8-15, 0-7, 24-31, 16-23.
  put(id.longSerial >> 8);
  put(id.longSerial);
  put(id.longSerial >> 24);
  put(id.longSerial >> 16);
  for (unsigned value : {id.ident1Major, id.ident1Minor, id.brand, id.model, id.features,
                         id.spare, id.ident2, id.ident3Major, id.ident3Minor, id.ident5Major,
                         id.ident5Minor, id.ident4}) {
    put(value);
  }
  for (const IdentPair& pair : id.statusPairs) {
    put(pair.letter);
    put(pair.value);
  }
  return reply;  // 34 bytes
}

}  // namespace sim
