/*
 * Simulates the telephone interface box. Receive gathers bytes into CR LF lines, logs each one,
 * and, unless a fault silences or spoils it, passes it to Command, which answers with a line sent
 * 20 ms later. Command keeps the call state and hands the digits of every "ATDE" after the
 * dialling one to Tones, which plays the communicator. Tones leaves its answer in heard_, or a
 * block number in pendingBlock_. "AT@RECE" turns a pending block into 32 digits and "AT@RECN"
 * hands heard_ out and clears it. Spoil is where a counted fault is used up.
 */
#include "sim/sim_interface_box.h"

#include <utility>

namespace sim {

namespace {

// The DTMF receiver's digit for each 4-bit value.
constexpr const char* kToneDigits = "D1234567890*#ABC";
constexpr double kThinkMs = 20;
// 32 tones of about 70 ms each, plus the communicator's start.
constexpr double kBlockTonesMs = 2600;

}  // namespace

SimInterfaceBox::SimInterfaceBox(std::string serial, std::string password,
                                 std::string parallelNumber)
    : SimDevice(std::move(serial), "TELcorvanta"),
      image(256, '\0'),
      password_(std::move(password)),
      parallelNumber_(std::move(parallelNumber)) {}

// Two digits per byte, high nibble first: 0x1A gives "10" and 0x00 gives "DD". The masks use only
// bits 0-7 of the value.
std::string SimInterfaceBox::ByteDigits(int value) {
  return {kToneDigits[(value >> 4) & 15], kToneDigits[value & 15]};
}

// With faultCount 2, two calls return true and the second clears the fault, so the third goes
// through. A faultCount of 0 or less is never decremented, so the fault stays.
bool SimInterfaceBox::Spoil(Fault kind) {
  if (fault != kind) return false;
  if (faultCount > 0 && --faultCount == 0) fault = Fault::None;
  return true;
}

void SimInterfaceBox::Reply(const std::string& line, uint64_t nowMs) {
  SendAfter(line + "\r\n", nowMs, kThinkMs);
}

void SimInterfaceBox::Receive(uint8_t byte, uint64_t nowMs) {
  line_.push_back(static_cast<char>(byte));
  // A line ends only at CR LF; a lone CR or LF stays part of the line.
  if (line_.size() < 2 || line_.compare(line_.size() - 2, 2, "\r\n") != 0) return;
  const std::string line = line_.substr(0, line_.size() - 2);
  line_.clear();
  commands_.push_back(line);
  // A Silent box still records the command in commands_.
  if (fault == Fault::Silent) return;
  // ERR is sent before Command runs, so a spoiled command changes no state.
  if (Spoil(Fault::Err)) {
    Reply("ERR", nowMs);
    return;
  }
  Command(line, nowMs);
}

void SimInterfaceBox::Command(const std::string& line, uint64_t nowMs) {
  if (line == "AT@RESET") {
    // pendingBlock_, lastBlock_ and checksumAsked_ survive a reset.
    offHook_ = dialled_ = connected_ = selected_ = loggedIn_ = false;
    heard_.clear();
    Reply("RESET", nowMs);
  } else if (line == "AT@DEFAULT" || line == "AT@NORM" || line == "AT@BASIC") {
    Reply("OK", nowMs);
  } else if (line == "ATA") {
    offHook_ = true;
    Reply("OK", nowMs);
  } else if (line == "ATH") {
    offHook_ = dialled_ = connected_ = selected_ = loggedIn_ = false;
    Reply("OK", nowMs);
  } else if (line == "AT@RECE") {
    Reply("OK", nowMs);
    // Without a pending block or a connection the box only says "OK". pendingBlock_ goes back to
    // -1, so a second "AT@RECE" gives no "FULL".
    if (pendingBlock_ >= 0 && connected_ && fault != Fault::LineDrop) {
      // The box tells when the block's digits are all in.
      const int block = pendingBlock_;
      // Block 11 covers bytes 176..191. pendingBlock_ is at most 15, so the index stays inside the
      // 256-byte image.
      std::string digits;
      for (int i = 0; i < 16; ++i)
        digits += ByteDigits(static_cast<uint8_t>(image[static_cast<size_t>(block * 16 + i)]));
      // A tone misheard on the line: the first byte's low digit.
      if (Spoil(Fault::GarbledBlock)) digits[1] = digits[1] == '1' ? '2' : '1';
      // A tone the receiver missed.
      if (Spoil(Fault::LostDigit)) digits.erase(static_cast<size_t>(lostDigitAt % 32), 1);
      heard_ = digits;
      pendingBlock_ = -1;
      // heard_ is already filled, so an "AT@RECN" sent before "FULL" still gets the digits.
      SendAfter("FULL\r\n", nowMs, kBlockTonesMs);
    }
  } else if (line == "AT@RECN") {
    // A silent "AT@RECN" leaves heard_ and checksumAsked_ as they were.
    if (Spoil(Fault::RecnSilent)) return;
    if (checksumAsked_ && heard_.empty()) {
      Reply("NA", nowMs);
    } else {
      Reply(heard_ + "OK", nowMs);
    }
    heard_.clear();
    checksumAsked_ = false;
  } else if (line.rfind("ATDE", 0) == 0 && line.size() > 4 && offHook_) {
    if (Spoil(Fault::WrongReply)) {
      Reply("NO", nowMs);
    } else if (Spoil(Fault::SplitReply)) {
      SendAfter("O", nowMs, kThinkMs);
      SendAfter("K\r\n", nowMs, kThinkMs + 300);
    } else {
      Reply("OK", nowMs);
    }
    // The tones go out even after a "NO" or a split reply.
    Tones(line.substr(4), nowMs);
  } else {
    Reply("ERR", nowMs);
  }
}

void SimInterfaceBox::Tones(const std::string& digits, uint64_t /*nowMs*/) {
  // The first "ATDE" only dials; its digits are not checked. dialled_ is reset only by "ATH" or
  // "AT@RESET".
  if (!dialled_) {
    dialled_ = true;
    connected_ = fault != Fault::NoAnswer;
    return;
  }
  // Each tone command clears heard_, so "AT@RECN" returns only the latest answer.
  heard_.clear();
  if (!connected_ || fault == Fault::LineDrop) return;
  if (!digits.empty() && digits.back() == 'B' && !loggedIn_) {
    selected_ = digits.substr(0, digits.size() - 1) == parallelNumber_;
    if (selected_) heard_ = "A";
  } else if (digits[0] == '#') {
    loggedIn_ = selected_ && digits.substr(1) == password_;
  } else if (!loggedIn_) {
    return;
  } else if (digits == "8A") {
    heard_ = "B";
  } else if (digits == "8**") {
    checksumAsked_ = true;
    // A checksum asked before any block request leaves heard_ empty, so "AT@RECN" answers "NA".
    if (lastBlock_ < 0) return;
    if (Spoil(Fault::ChecksumNA)) return;
    int sum = 0;
    for (int i = 0; i < 16; ++i)
      sum += static_cast<uint8_t>(image[static_cast<size_t>(lastBlock_ * 16 + i)]);
    sum %= 256;
    // Bytes summing to 300 give 44, sent as "2#"; with BadChecksum the sum is 45, sent as "2A".
    if (Spoil(Fault::BadChecksum)) sum = (sum + 1) % 256;
    heard_ = ByteDigits(sum);
  } else if (digits.size() == 4 && digits.rfind("8*", 0) == 0 && digits[2] >= '1' &&
             digits[2] <= '2' && digits[3] >= '0' && digits[3] <= '7') {
    ++blockRequests_;
    // Bank 1 or 2 and block 0 to 7: "8*23" gives (2 - 1) * 8 + 3 = 11.
    pendingBlock_ = (digits[2] - '1') * 8 + (digits[3] - '0');
    lastBlock_ = pendingBlock_;
  } else if (digits == "9") {
    loggedIn_ = false;
  } else {
    // A programming code and its value.
    const size_t codeLength = digits.starts_with("50") || digits.starts_with("09") ? 3 : 2;
    // A shorter string is ignored and heard_ stays empty.
    if (digits.size() < codeLength) return;
    Programmed taken{digits.substr(0, codeLength), digits.substr(codeLength)};
    values_[taken.code] = taken.value;
    programmed_.push_back(std::move(taken));
    heard_ = "B";
  }
}

}  // namespace sim
