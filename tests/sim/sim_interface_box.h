// sim_interface_box.h - the telephone-line interface box (FTDI description "TELcorvanta") with
// a communicator at the far end of a simulated phone line.
//
// The box takes modem-style command lines ending in CR LF and answers each with a line:
// "AT@RESET" -> "RESET", "ATA" takes the line, the first "ATDE" digits after it dial the
// number, later "ATDE" digits go down the line as DTMF tones to the communicator; "AT@RECE"
// arms the DTMF receiver ("OK"), "AT@RECN" returns the digits heard followed by "OK" (or "NA"
// when a checksum was asked for and none came). Unknown lines get "ERR".
//
// The communicator: "<n>B" selects it in its parallel group (answers "A"), "#" + password logs
// in, "8A" is answered "B" once logged in, "8*" + bank + block sends the block's 16 bytes as
// 32 DTMF digits (high nibble first; the box announces "FULL" once they are in), "8**" sends
// the block's checksum (sum mod 256) as two digits, other codes are acknowledged "B", "9" ends
// the programming session.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/device.h"

namespace sim {

class SimInterfaceBox : public SimDevice {
 public:
  enum class Fault {
    None,
    Silent,       // the box answers nothing
    NoAnswer,     // nobody answers the call
    BadChecksum,  // the next checksum replies are off by one (see faultCount)
    ChecksumNA,   // the next checksum requests get "NA"
    LineDrop,     // the communicator is gone: no more DTMF from the line
    Err,          // the next commands are answered "ERR" (see faultCount)
    GarbledBlock,  // the next blocks arrive with one digit wrong (the checksum is the true one)
    SplitReply,   // the next "ATDE" replies come in two pieces, 300 ms apart
    WrongReply,   // the next "ATDE" commands are answered "NO" (the tones still go out)
    RecnSilent,   // the next "AT@RECN" commands go unanswered
    LostDigit,    // the next blocks arrive with the digit at lostDigitAt missing
  };

  SimInterfaceBox(std::string serial, std::string password, std::string parallelNumber = "");

  // The communicator's 256-byte parameter image (item i = byte i - 1).
  std::string image;
  Fault fault = Fault::None;
  int faultCount = 0;  // how many replies a counted fault spoils; <= 0: every one
  int lostDigitAt = 0;  // 0..31: the digit a LostDigit block lacks

  struct Programmed {
    std::string code, value;
    bool operator==(const Programmed&) const = default;
  };
  // Every programming code the communicator took, in order, and the last value per code.
  const std::vector<Programmed>& ProgrammedCodes() const { return programmed_; }
  const std::map<std::string, std::string>& Values() const { return values_; }

  // Every command line the box took, without CR LF, in order.
  const std::vector<std::string>& Commands() const { return commands_; }
  bool OffHook() const { return offHook_; }
  bool LoggedIn() const { return loggedIn_; }
  int BlockRequests() const { return blockRequests_; }

  void Receive(uint8_t byte, uint64_t nowMs) override;

 private:
  void Command(const std::string& line, uint64_t nowMs);
  void Tones(const std::string& digits, uint64_t nowMs);
  void Reply(const std::string& line, uint64_t nowMs);
  bool Spoil(Fault kind);
  static std::string ByteDigits(int value);

  std::string password_;
  std::string parallelNumber_;
  std::string line_;
  std::vector<std::string> commands_;
  bool offHook_ = false;
  bool dialled_ = false;
  bool connected_ = false;
  bool selected_ = false;
  bool loggedIn_ = false;
  std::string heard_;        // DTMF digits from the communicator not fetched yet
  int pendingBlock_ = -1;    // block whose digits the box collects; -1 none
  int lastBlock_ = -1;       // block whose checksum the communicator gives
  bool checksumAsked_ = false;
  int blockRequests_ = 0;
  std::vector<Programmed> programmed_;
  std::map<std::string, std::string> values_;
};

}  // namespace sim
