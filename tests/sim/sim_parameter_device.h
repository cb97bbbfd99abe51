// sim_parameter_device.h - the device end of the USB parameter protocol, as a device of the
// communicator family speaks it.
//
// The PC always speaks first. 'V' (or 'v' on the newer Alarm) asks for the identification;
// 'R','P' asks for the parameter block, which the device sends whole; 'W','P' starts a write:
// the device then takes one element per byte, answering "D" to every element but the last
// and "Z" to the last. Replies leave at the 9600 Bd pace of the line, no sooner than a real
// device's can: once the last bit of the byte they answer is in, to the fraction of a ms. The elements are kept
// aside and stored together when the last one arrives: an interrupted write leaves the stored
// block as it was, but the device goes on taking whatever bytes come as the missing elements
// until it has them all or is switched off.
//
// Written from the device's side only: the replies are laid out byte by byte here and never
// built or read with the program's own encoders or decoders.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "sim/sim_device.h"

namespace sim {

// The cable is found by this serial-number string.
inline constexpr const char* kCableSerial = "LPRrf";
inline constexpr const char* kCableDescription = "FT232R USB UART";

// One letter/value pair of the identification reply.
struct IdentPair {
  char letter;
  uint8_t value;
};

// What a device tells about itself; the reply bytes are laid out from these fields.
struct Identity {
  // Older reply (13 bytes): kind letter, version, four pairs, 'C', serial high, serial low.
  uint8_t version = 38;  // decimal, first digit the major version (38 is 3.8)
  std::array<IdentPair, 4> pairs{{{'I', 5}, {'J', 1}, {'H', 3}, {'D', 2}}};
  uint16_t serial = 258;

  // Newer reply (34 bytes): 'v', major, minor (two BCD digits each), four pairs, 'C' with
  // sixteen value bytes, three pairs.
  uint8_t major = 0x02, minor = 0x15;
  uint32_t longSerial = 258;
  uint8_t ident1Major = 0x01, ident1Minor = 0x02;
  uint8_t brand = 1, model = 2, features = 0, spare = 0;
  uint8_t ident2 = 0x34;
  uint8_t ident3Major = 0x01, ident3Minor = 0x00;
  uint8_t ident5Major = 0x02, ident5Minor = 0x01;
  uint8_t ident4 = 12;
  std::array<IdentPair, 3> statusPairs{{{'M', 135}, {'Y', 120}, {'P', 0}}};
};

// Faults a test can switch on; all off by default.
struct Faults {
  bool silent = false;       // never answers anything
  size_t shortBy = 0;        // every reply loses its last `shortBy` bytes
  bool garbage = false;      // random bytes of the same length instead of each reply
  int errorAtElement = 0;    // answers "E" to this write element (1-based; 0: never)
  size_t pullAfter = 0;      // the cable is pulled as the PC's byte number `pullAfter` arrives
                             // (that byte is lost and its write fails)
  int muteAtElement = 0;     // from this write element on (1-based) the device takes every
                             // byte as before but its replies never reach the PC
  int garbleAtElement = 0;   // the reply to this write element arrives as a corrupt byte
  int replaceAtElement = 0;  // the reply to this write element (1-based) arrives as
  std::string replyInstead;  // these bytes instead (empty: nothing arrives); the device
                             // itself goes on as its own reply says
  int loseElement = 0;       // this write element (1-based) is lost on the line: the device
                             // never sees it and takes the next byte in its place
  // Line noise on the PC's read requests (an 'R' or a 'P' outside a write):
  char garbleRequest = 0;    // the next such byte equal to this one reaches the device as
  char garbledAs = 0;        // this one (once; then garbleRequest is 0 again)
  double requestNoise = 0;   // the chance that such a byte reaches the device as another one:
  uint32_t noiseSeed = 1;    // half of the time 'V', else any byte but 'W' (noise never starts
                             // a write)
  int strayAfterElement = 0; // after the reply to this write element (1-based) a stray byte
  char strayByte = 0;        // arrives as well, its last bit `strayAfterMs` after the reply's
  double strayAfterMs = 0;   // (right behind it when that is sooner than a byte time)
  bool strayAfterRead = false;  // the same stray byte after the reply to a read request
  bool identifiesWhole = false;  // outside a write, 'V' and 'v' are answered whole whatever the
                                // faults above say, and count for none of them: the device
                                // fails only the transfer that follows
  size_t identByteAt = 0;    // byte number identByteAt (1-based) of the next identification
  char identByteAs = 0;      // reply arrives as this one (once; then identByteAt is 0 again)
};

// The older reply's 13 bytes as a device of kind `kindLetter` lays them out.
std::string OlderIdentificationBytes(char kindLetter, uint8_t version,
                                     const std::array<IdentPair, 4>& pairs, uint16_t serial);

class SimParameterDevice : public SimDevice {
 public:
  // `image` is the block answered to 'R','P' (empty: the device has none); a write takes
  // `writeCount` elements into items 1..writeCount.
  SimParameterDevice(char kindLetter, std::string image, size_t writeCount,
                     std::string serial = kCableSerial,
                     std::string description = kCableDescription);

  void Receive(uint8_t byte, uint64_t nowMs) override;

  const std::string& Image() const { return image_; }
  void SetImage(std::string image) { image_ = std::move(image); }
  // Item i (1-based) of the image.
  uint8_t Item(size_t i) const { return static_cast<uint8_t>(image_.at(i - 1)); }
  void SetItem(size_t i, uint8_t value) { image_.at(i - 1) = static_cast<char>(value); }

  Identity& Ident() { return identity_; }
  const Identity& Ident() const { return identity_; }
  Faults& Fault() { return faults_; }

  // What the last write brought, element 1 first, and whether it ran to its "Z".
  const std::string& Written() const { return written_; }
  bool WriteCompleted() const { return writeCompleted_; }
  // Between 'W','P' and the last element: every byte that comes is taken as an element.
  bool InWrite() const { return state_ == State::Writing; }
  // Switched off and on: an unfinished write is dropped, the write faults (mute, garble,
  // error, replaced reply, lost element) are over and the device waits for a request.
  void PowerCycle();
  int ReadRequests() const { return readRequests_; }
  // Between requests: the next byte starts a new one.
  virtual bool BetweenRequests() const { return state_ == State::Idle; }
  int IdentRequests() const { return identRequests_; }

 protected:
  // The reply to an identification request byte ('V' or 'v'); empty: no answer.
  virtual std::string IdentificationReply(uint8_t request) const;
  std::string OlderIdentification(uint8_t version) const;
  std::string NewerIdentification() const;

 private:
  enum class State { Idle, GotR, GotW, Writing };
  void Idle(uint8_t byte, uint64_t nowMs);
  void Reply(std::string bytes, uint64_t nowMs, bool withFaults = true);
  // What the line makes of the PC's byte on its way to the device.
  uint8_t OnTheLine(uint8_t byte);
  // The stray byte of the faults, after the reply just queued.
  void Stray();

  char kindLetter_;
  std::string image_;
  size_t writeCount_;
  Identity identity_;
  Faults faults_;
  State state_ = State::Idle;
  std::string written_;
  bool writeCompleted_ = false;
  bool muted_ = false;  // a muteAtElement fault has struck: no reply leaves until power-cycled
  bool elementLost_ = false;  // the loseElement fault has struck in this write
  size_t bytesFromPc_ = 0;
  int readRequests_ = 0;
  int identRequests_ = 0;
  std::mt19937 noise_{12345};
  std::mt19937 lineNoise_;
  uint32_t lineSeeded_ = 0;
};

}  // namespace sim
