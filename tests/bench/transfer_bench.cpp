// Every transfer at full size against its simulated device on the real clock, with the real
// window timers, as the simulated program runs it: the wall time beside the virtual clock's
// figure for the same run, and the longest time the window handled no message (the longest
// gap between two turns of the event loop). Not a test: run it by hand; it takes minutes.
//   transfer_bench          every transfer
//   transfer_bench quick    only the three the README quotes
//   transfer_bench paces [code bytes]   the firmware block upload at its three paces (one
//                           byte per reply, BLOCKS-AHEAD=1, PACE=1), 5100 bytes of code unless
//                           told
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/transfer_runs.h"

namespace {

using transfer_runs::Kind;
using transfer_runs::Pace;

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);  // no window
  QApplication app(argc, argv);
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  transfer_runs::Sizes full;
  full.firmwareCode = 5100;  // 319 records: a HEX file of about 14 KB
  full.bootCode = 36400;     // 2275 records: about 100 KB
  full.voiceBytes = 24000;   // 3 s at 8000 samples a second
  full.voiceLines = 100;     // the module takes its whole message memory anyway

  if (argc > 1 && std::strcmp(argv[1], "paces") == 0) {
    if (argc > 2) full.firmwareCode = static_cast<size_t>(std::atol(argv[2]));
    std::printf("firmware, ten-byte blocks, %zu bytes of code:\n%-30s %10s %10s %12s  %s\n",
                full.firmwareCode, "pace", "real s", "virtual s", "longest gap", "result");
    const struct {
      const char* name;
      bool ahead, classic;
    } paces[] = {{"one byte per reply", false, false},
                 {"BLOCKS-AHEAD=1", true, false},
                 {"PACE=1", false, true}};
    for (const auto& p : paces) {
      Pace pace;
      pace.blocksAhead = p.ahead;
      pace.classic = p.classic;
      Pace real = pace;
      real.realClock = true;
      const auto wall = transfer_runs::Run(Kind::FirmwareBlocks, real, full);
      const auto virt = transfer_runs::Run(Kind::FirmwareBlocks, pace, full);
      std::printf("%-30s %10.2f %10.2f %9llu ms  %s\n", p.name, wall.ms / 1000.0,
                  virt.ms / 1000.0, static_cast<unsigned long long>(wall.longestHoldMs),
                  wall.exact && wall.ended ? "byte-exact" : "FAILED");
      std::fflush(stdout);
    }
    return 0;
  }

  std::vector<Kind> kinds(std::begin(transfer_runs::kAllKinds), std::end(transfer_runs::kAllKinds));
  if (quick) kinds = {Kind::WriteNewer, Kind::FirmwareBlocks, Kind::VoiceToCommunicator};
  std::printf("%-30s %10s %10s %12s  %s\n", "transfer", "real s", "virtual s", "longest gap",
              "result");
  for (Kind kind : kinds) {
    Pace real;
    real.realClock = true;
    const auto wall = transfer_runs::Run(kind, real, full);
    const auto virt = transfer_runs::Run(kind, Pace{}, full);
    std::printf("%-30s %10.2f %10.2f %9llu ms  %s\n", transfer_runs::Name(kind), wall.ms / 1000.0,
                virt.ms / 1000.0, static_cast<unsigned long long>(wall.longestHoldMs),
                wall.exact && wall.ended ? "byte-exact" : "FAILED");
    std::fflush(stdout);
  }
  return 0;
}
