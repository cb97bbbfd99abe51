// sim_firmware_block_target.h - the communicator's firmware loader on the USB cable: its
// application answers 'V' as an older communicator; after "x" the loader answers "w" with "Y"
// (once: more "w" before the first block are the same request), then takes ten-byte blocks
// (word address low, high, eight data bytes), answering "O" after each of a block's first nine
// bytes and "K" after its tenth. The end block begins "U", 0xFF. A pause of more than half a
// second after its last reply (or the last byte, when it is later) starts a block afresh.
//
// A reply leaves no sooner than a real loader's can: once the byte it answers is wholly in (its
// own line time after the host wrote it) and the loader has thought for a millisecond; then
// the reply has its own line time and the cable chip's latency.
//
// Line faults stand between the loader and the cable: a reply changed into another letter,
// lost or held up on its way, a stray letter on the line right behind a reply, a byte of the
// host's lost on its way in, and seeded noise that changes replies at random. The loader
// itself never sees them.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "sim/device.h"

namespace sim {

class SimFirmwareBlockTarget : public SimDevice {
 public:
  // The *AtBlock faults strike block `block` of SetFault; the *EndBlock ones the end block
  // when its tenth byte comes: refused with "E" (nothing stored), met with silence from then
  // on, or taken with its "K" changed into "O" on the line.
  // ChattyAtBlock: silent as SilentAtBlock, but from a second later the line carries a letter
  // every SetChatter period, for minutes: a line that never goes quiet.
  enum class Fault {
    None, NeverConnects, SilentAtBlock, ErrorAtBlock, PullAtBlock,
    RefuseEndBlock, SilentAtEndBlock, EndBlockAnsweredO, ChattyAtBlock
  };
  // The loader's replies.
  static constexpr char kReplyLetters[] = {'Y', 'O', 'K', 'P', 'Z', 'E'};
  // How long the loader waits for the rest of a block before it drops what it has of it.
  static constexpr uint64_t kBlockGapMs = 500;

  SimFirmwareBlockTarget();
  // The fault strikes when block `block` (1-based, counted from the loader's start) begins or
  // ends.
  void SetFault(Fault fault, int block = 1) { fault_ = fault, faultBlock_ = block; }
  // The period of ChattyAtBlock's letters.
  void SetChatter(double everyMs) { chatterEveryMs_ = everyMs; }
  // A stray `letter` reaches the host `afterWriteMs` after the host wrote its byte number
  // `byte` (1-based, counted from now), sooner than any reply to that byte can when it is
  // below two byte times: noise on the line.
  void AddStrayAfterByte(int byte, char letter, double afterWriteMs) {
    strayByteAt_ = bytesIn_ + byte, strayByteLetter_ = letter, strayAfterWriteMs_ = afterWriteMs;
  }

  // Reply number `reply` of the loader (1-based, counted from now) reaches the host as
  // `letter`; a letter 0 loses it.
  void ReplaceReply(int reply, char letter) { replaceAt_ = replies_ + reply, replaceBy_ = letter; }
  // The host's byte number `byte` (1-based, counted from now) never reaches the loader.
  void LoseByte(int byte) { loseAt_ = bytesIn_ + byte; }
  // A stray `letter` reaches the cable `delayMs` after reply number `reply` (1-based, counted
  // from now; right behind it when that is sooner than the reply's own line time).
  void AddStray(int reply, char letter, double delayMs) {
    strayAt_ = replies_ + reply, strayLetter_ = letter, strayDelayMs_ = delayMs;
  }
  // Replies number `first` to `first + count - 1` (counted from now) leave `delayMs` late.
  void DelayReplies(int first, int count, double delayMs) {
    delayFrom_ = replies_ + first, delayTo_ = delayFrom_ + count - 1, lateMs_ = delayMs;
  }
  // The one-off line faults above that have not struck yet never will.
  void ClearLineFaults() { replaceAt_ = loseAt_ = strayAt_ = strayByteAt_ = 0, delayTo_ = -1; }
  // Each reply from now on is changed, with the chance `chance`, into another of the loader's
  // letters.
  void SetNoise(uint32_t seed, double chance) { noise_.seed(seed), noiseChance_ = chance; }
  // Every reply from now on is lost on its way (true) or goes through again (false).
  void LoseReplies(bool on) { loseReplies_ = on; }
  int RepliesChanged() const { return changed_; }

  // Line and power off and on again: the cable's handle dies, the communicator starts its
  // application (the loader waits for "x" again) and the fault is over; the flash keeps what
  // was written.
  void PowerCycle();

  void Receive(uint8_t byte, uint64_t nowMs) override;
  bool RepeatedRequest(uint8_t byte) const override {
    return byte == 'w' && sessionBlocks_ == 0 && block_.empty();
  }

  // Program memory written so far, by byte address (two bytes per word).
  const std::map<uint32_t, uint8_t>& Flash() const { return flash_; }
  int BlocksTaken() const { return blocks_; }
  bool EndBlockSeen() const { return ended_; }
  bool InLoader() const { return loader_; }
  bool Connected() const { return connected_; }

 private:
  void TakeByte(uint8_t byte, uint64_t nowMs);
  // Sends `letter` as the loader's reply, through the line faults.
  void Reply(char letter, uint64_t nowMs);

  Fault fault_ = Fault::None;
  int faultBlock_ = 1;
  bool loader_ = false;
  bool connected_ = false;
  bool silent_ = false;
  bool ended_ = false;
  int blocks_ = 0;
  int sessionBlocks_ = 0;  // since the loader last started
  std::vector<uint8_t> block_;
  double lastActiveMs_ = 0;  // the last byte in, or the last reply out when that is later
  std::map<uint32_t, uint8_t> flash_;

  int replies_ = 0, bytesIn_ = 0;
  int replaceAt_ = 0, loseAt_ = 0;
  char replaceBy_ = 0;
  int strayAt_ = 0;
  char strayLetter_ = 0;
  double strayDelayMs_ = 0;
  int delayFrom_ = 0, delayTo_ = -1;
  double lateMs_ = 0;
  std::mt19937 noise_{1};
  double noiseChance_ = 0;
  bool loseReplies_ = false;
  int changed_ = 0;
  double chatterEveryMs_ = 300;
  int strayByteAt_ = 0;
  char strayByteLetter_ = 0;
  double strayAfterWriteMs_ = 0;
};

}  // namespace sim
