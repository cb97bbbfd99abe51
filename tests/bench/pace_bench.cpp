// How long each transfer takes at full size on the simulated devices: at today's pace (16 ms
// timer steps) with the cable chip holding replies 16 ms (a cable whose latency was never set)
// and 2 ms (what the program set before), at the new pace (1 ms steps) with the chip at 1 ms
// (as the program now sets it) and at 16 ms, against the least the line allows: every byte at
// 9600 Bd plus the pauses the protocols state. Times are on the virtual clock, so the run takes
// seconds. Not a test: run it by hand.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "sim/device.h"
#include "support/transfer_runs.h"

namespace {

using transfer_runs::Kind;
using transfer_runs::Pace;

// The pauses each transfer states, in ms, for `wireBytes` on the line.
double StatedPauses(Kind kind, const transfer_runs::Outcome& out) {
  constexpr double kCommunicating = 2 * (201 + 804) + 50;  // in and out, and the settle pause
  switch (kind) {
    case Kind::ReadOlder:
    case Kind::ReadNewer:
      return kCommunicating + 2 * 2;
    // Two ms after each byte written: the command's two and one per element (half the wire).
    case Kind::WriteOlder:
    case Kind::WriteNewer:
      return kCommunicating + 2.0 * static_cast<double>(out.lineBytes) / 2;
    case Kind::FirmwareBlocks:
      return 10;
    case Kind::Bootloader:
      return 1000 + 1000 + 3000;
    case Kind::VoiceToCommunicator:
    case Kind::VoiceToModule:
      return 10 + 5 + 1 + 500;
    case Kind::VoiceModuleLines:
      return 10 + 100 + 2 + 5 + 64 + 500;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);  // no window
  QApplication app(argc, argv);
  transfer_runs::Sizes full;
  full.firmwareCode = 5100;  // 319 records: a HEX file of about 14 KB
  full.bootCode = 36400;     // 2275 records: about 100 KB
  full.voiceBytes = 32000;   // 4 s at 8000 samples a second
  full.voiceLines = 100;     // the module takes its whole message memory anyway

  std::printf("%-30s %9s %9s %9s %9s %9s %8s %8s  %s\n", "transfer", "today@16", "today@2", "new@1",
              "new@16", "minimum", "today/new", "new/min", "result");
  for (Kind kind : transfer_runs::kAllKinds) {
    const auto classic = transfer_runs::Run(kind, Pace{true, 16}, full);
    const auto classicQuickChip = transfer_runs::Run(kind, Pace{true, 2}, full);
    const auto fast = transfer_runs::Run(kind, Pace{false, 1}, full);
    const auto fastSlowChip = transfer_runs::Run(kind, Pace{false, 16}, full);
    const double line = static_cast<double>(fast.lineBytes) * sim::kByteTimeMs;
    const double minimum = line + StatedPauses(kind, fast);
    const bool ok = classic.exact && classicQuickChip.exact && fast.exact && fastSlowChip.exact;
    std::printf("%-30s %9.2f %9.2f %9.2f %9.2f %9.2f %8.2f %8.2f  %s\n", transfer_runs::Name(kind),
                classic.ms / 1000.0, classicQuickChip.ms / 1000.0, fast.ms / 1000.0,
                fastSlowChip.ms / 1000.0, minimum / 1000.0,
                static_cast<double>(classic.ms) / static_cast<double>(fast.ms),
                static_cast<double>(fast.ms) / minimum, ok ? "byte-exact" : "FAILED");
    if (kind == Kind::WriteOlder || kind == Kind::WriteNewer) {
      const double target = 1.5 * line + StatedPauses(kind, fast);
      std::printf("%-30s target 1.5 x line time + pauses = %.2f s: %s\n", "", target / 1000.0,
                  static_cast<double>(fast.ms) < target ? "met" : "MISSED");
    }
    if (kind == Kind::FirmwareBlocks)
      std::printf("%-30s target under 2 minutes: %s\n", "", fast.ms < 120000 ? "met" : "MISSED");
  }
  return 0;
}
