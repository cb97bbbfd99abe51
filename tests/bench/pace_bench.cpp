// How long each transfer takes at full size on the simulated devices: the earlier program
// (16 ms timer steps, the cable chip set to 2 ms), today's program (1 ms steps while a reply is
// awaited, the chip set to 1 ms at open) and today's with a chip that keeps its 16 ms, against
// the least the line allows: every byte at 9600 Bd and each pause the protocols state, a pause
// that runs while a byte is on the line counted once, and so are bytes on their way both ways
// at once. A firmware block goes one byte per reply (the loader's handshake): its minimum
// counts, for each byte, the byte and its reply on the line, the loader's millisecond to
// answer and the cable chip's 1 ms latency before the reply is seen. The firmware upload is
// also measured sent ahead (the opt-in "BLOCKS-AHEAD") and with a loader that answers each byte
// 240 ms and 700 ms late, at each pace. Times are on the virtual clock, so the run takes
// seconds. Not a test: run it by hand.
#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sim/device.h"
#include "support/transfer_runs.h"

namespace {

using transfer_runs::Kind;
using transfer_runs::Pace;

constexpr double kCommunicating = 2 * (201 + 804) + 50;  // in and out, and the settle pause
constexpr double kByteGapMs = 2;    // after each byte the host writes in a parameter transfer
constexpr double kFirstElementMs = 16;  // one classic tick after the write command
constexpr double kLoaderAnswerMs = 1;   // the simulated block loader's time to answer a byte
constexpr double kChipLatencyMs = 1;    // the cable chip's latency as the program sets it

// The least time of a transfer that put `out.lineBytes` on the line. A parameter transfer
// writes its two command bytes with a 2 ms pause after each, longer than the byte itself; a
// write's element and the device's reply take two byte times, longer than the 2 ms pause
// after the element, so the pause adds nothing there.
double Minimum(Kind kind, const transfer_runs::Outcome& out) {
  const double b = sim::kByteTimeMs;
  const double line = static_cast<double>(out.lineBytes) * b;
  const double command = 2 * (kByteGapMs - b);  // what the command's pauses add to its bytes
  switch (kind) {
    case Kind::ReadOlder:
    case Kind::ReadNewer:
      return kCommunicating + command + line;
    case Kind::WriteOlder:
    case Kind::WriteNewer:
      return kCommunicating + command + kFirstElementMs + line;
    case Kind::FirmwareBlocks: {
      // One byte per reply: each block byte waits for its reply, seen a latency after it
      // came; the start bytes and their 10 ms pause on top.
      const double blockBytes = 10 * std::floor(static_cast<double>(out.lineBytes) / 20);
      return line + blockBytes * (kLoaderAnswerMs + kChipLatencyMs) + 10;
    }
    case Kind::Bootloader:
      return line + 1000 + 1000 + 3000;
    case Kind::VoiceToCommunicator:
    case Kind::VoiceToModule:
      return line + 10 + 5 + 1 + 500;
    case Kind::VoiceModuleLines:
      return line + 10 + 100 + 2 + 5 + 64 + 500;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);  // no window
  QApplication app(argc, argv);
  transfer_runs::Sizes full;
  full.firmwareCode = 5100;  // 319 records: a HEX file of about 14 KB
  full.bootCode = 36400;     // 2275 records: about 100 KB
  full.voiceBytes = 24000;   // 3 s at 8000 samples a second
  full.voiceLines = 100;     // the module takes its whole message memory anyway

  std::printf("%-30s %9s %9s %9s %9s %8s %8s  %s\n", "transfer", "earlier", "today",
              "today@16", "minimum", "earl/tod", "tod/min", "result");
  for (Kind kind : transfer_runs::kAllKinds) {
    const auto earlier = transfer_runs::Run(kind, Pace{true, 2.0}, full);
    const auto today = transfer_runs::Run(kind, Pace{}, full);
    const auto slowChip = transfer_runs::Run(kind, Pace{false, 16.0}, full);
    const double minimum = Minimum(kind, today);
    const bool ok = earlier.exact && today.exact && slowChip.exact;
    std::printf("%-30s %9.2f %9.2f %9.2f %9.2f %8.2f %8.2f  %s\n", transfer_runs::Name(kind),
                earlier.ms / 1000.0, today.ms / 1000.0, slowChip.ms / 1000.0, minimum / 1000.0,
                static_cast<double>(earlier.ms) / static_cast<double>(today.ms),
                static_cast<double>(today.ms) / minimum, ok ? "byte-exact" : "FAILED");
  }
  // The firmware upload's other forms, against the same handshake minimum.
  transfer_runs::Pace ahead, classic;
  ahead.blocksAhead = true;
  classic.classic = true;
  const auto handshake = transfer_runs::Run(Kind::FirmwareBlocks, Pace{}, full);
  const auto sentAhead = transfer_runs::Run(Kind::FirmwareBlocks, ahead, full);
  std::printf("\nfirmware blocks, 14 KB: handshake %.2f s (%.2fx its minimum %.2f s), sent ahead "
              "%.2f s (%s), classic %.2f s\n",
              handshake.ms / 1000.0, handshake.ms / Minimum(Kind::FirmwareBlocks, handshake),
              Minimum(Kind::FirmwareBlocks, handshake) / 1000.0, sentAhead.ms / 1000.0,
              sentAhead.exact ? "byte-exact" : "FAILED",
              transfer_runs::Run(Kind::FirmwareBlocks, classic, full).ms / 1000.0);
  // A slow loader: every pace takes it (a small file; each byte waits for its late reply).
  for (double lateMs : {240.0, 700.0}) {
    std::printf("a loader answering %3.0f ms late, 240 bytes of code:", lateMs);
    for (int form = 0; form < 3; ++form) {
      transfer_runs::Pace pace;
      pace.replyDelayMs = lateMs;
      pace.classic = form == 2;
      pace.blocksAhead = form == 1;
      transfer_runs::Sizes small;
      small.firmwareCode = 240;
      const auto out = transfer_runs::Run(Kind::FirmwareBlocks, pace, small);
      std::printf("  %s %.1f s %s", form == 0 ? "handshake" : form == 1 ? "ahead" : "classic",
                  out.ms / 1000.0, out.exact && out.ended ? "byte-exact" : "FAILED");
    }
    std::printf("\n");
  }
  return 0;
}
