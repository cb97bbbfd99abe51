// Every transfer at both paces (as fast as the device answers, and the classic 16 ms steps of
// the "PACE" setting) and with the cable chip holding replies for the 1 ms the program sets or
// for 16 ms (a chip that does not take the setting): the far end
// ends up holding exactly what was meant, a fault ends in its message after the time-out it
// always had, and a slow device never gets a unit before its reply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/transfer_runs.h"

namespace {

// The program's pace with the chip as the program sets it.
transfer_runs::Pace PaceOf(bool classic) {
  transfer_runs::Pace pace;
  pace.classic = classic;
  return pace;
}


using transfer_runs::Kind;
using transfer_runs::Pace;

TEST(TransferPace, EveryTransferEndsByteExactAtBothPacesAndBothLatencies) {
  for (Kind kind : transfer_runs::kAllKinds) {
    for (bool classic : {false, true}) {
      for (std::optional<double> latency : {std::optional<double>{}, std::optional(16.0)}) {
        SCOPED_TRACE(std::string(transfer_runs::Name(kind)) + (classic ? ", classic" : ", fast") +
                     (latency ? ", chip held at 16 ms" : ""));
        const auto out = transfer_runs::Run(kind, Pace{classic, latency});
        EXPECT_TRUE(out.ended);
        EXPECT_TRUE(out.exact);
      }
    }
  }
}

TEST(TransferPace, EachUnitGoesOutOnTheFirstTickAfterItsReply) {
  for (Kind kind : transfer_runs::kAllKinds) {
    SCOPED_TRACE(transfer_runs::Name(kind));
    const auto classic = transfer_runs::Run(kind, Pace{true, 16});
    const auto fast = transfer_runs::Run(kind, PaceOf(false));
    EXPECT_LT(fast.ms, classic.ms);
  }
  // A write's element and its reply take two byte times on the line and the 2 ms pause after
  // the byte; the next element waits one tick of the pump after the reply (a stray byte right
  // behind the reply shows meanwhile), and the pump adds at most about a millisecond of its own
  // to each. This holds only with the 1 ms latency the program sets at open.
  for (Kind kind : {Kind::WriteOlder, Kind::WriteNewer}) {
    SCOPED_TRACE(transfer_runs::Name(kind));
    const auto out = transfer_runs::Run(kind, PaceOf(false));
    const double pauses = 2 * (201 + 804) + 50 + 3.0 * static_cast<double>(out.lineBytes) / 2;
    EXPECT_LT(static_cast<double>(out.ms),
              1.5 * static_cast<double>(out.lineBytes) * sim::kByteTimeMs + pauses);
  }
}

TEST(TransferPace, NoTransferHoldsTheWindowForMoreThan20Ms) {
  for (Kind kind : transfer_runs::kAllKinds) {
    for (bool classic : {false, true}) {
      SCOPED_TRACE(std::string(transfer_runs::Name(kind)) + (classic ? ", classic" : ", fast"));
      const auto out = transfer_runs::Run(kind, PaceOf(classic));
      EXPECT_TRUE(out.exact);
      EXPECT_LE(out.longestHoldMs, 20u);
    }
  }
}

TEST(TransferPace, ASlowDeviceNeverGetsAUnitBeforeItsReply) {
  for (Kind kind : transfer_runs::kAllKinds) {
    for (std::optional<double> latency : {std::optional<double>{}, std::optional(16.0)}) {
      SCOPED_TRACE(std::string(transfer_runs::Name(kind)) + (latency ? ", chip held at 16 ms" : ""));
      const auto out = transfer_runs::Run(kind, Pace{false, latency, 30});
      EXPECT_TRUE(out.ended);
      EXPECT_TRUE(out.exact);
      // A firmware block's bytes too go one per reply, as the loader's handshake has them.
      EXPECT_EQ(out.bytesBeforeReply, 0);
    }
  }
}

// A fault as a test switches it on, and whether it ends in a time-out.
struct FaultCase {
  const char* name;
  Kind kind;
  transfer_runs::Arrange arrange;
  bool timeOut;
};

template <class Device>
transfer_runs::Arrange On(std::function<void(Device&)> set) {
  return [set](sim::SimDevice& device) { set(static_cast<Device&>(device)); };
}

TEST(TransferPace, EveryFaultEndsInTheSameMessageAfterTheSameTimeOutAtBothPaces) {
  using Alarm = sim::SimAlarm;
  using Blocks = sim::SimFirmwareBlockTarget;
  using Boot = sim::SimBootTarget;
  const FaultCase faults[] = {
      {"read, silence", Kind::ReadNewer, On<Alarm>([](Alarm& a) { a.Fault().silent = true; }),
       true},
      {"read, short reply", Kind::ReadOlder, On<Alarm>([](Alarm& a) { a.Fault().shortBy = 1; }),
       true},
      {"read, no marker", Kind::ReadOlder, On<Alarm>([](Alarm& a) { a.SetItem(16, 0); }), false},
      {"read, garbage", Kind::ReadNewer, On<Alarm>([](Alarm& a) { a.Fault().garbage = true; }),
       false},
      {"read, cable pulled", Kind::ReadNewer, On<Alarm>([](Alarm& a) { a.Fault().pullAfter = 1; }),
       true},
      {"write, silence", Kind::WriteNewer, On<Alarm>([](Alarm& a) { a.Fault().silent = true; }),
       true},
      {"write, E at element 3", Kind::WriteOlder,
       On<Alarm>([](Alarm& a) { a.Fault().errorAtElement = 3; }), false},
      {"write, garbage", Kind::WriteOlder, On<Alarm>([](Alarm& a) { a.Fault().garbage = true; }),
       false},
      {"write, cable pulled", Kind::WriteNewer,
       On<Alarm>([](Alarm& a) { a.Fault().pullAfter = 4; }), true},
      {"blocks, silence", Kind::FirmwareBlocks,
       On<Blocks>([](Blocks& t) { t.SetFault(Blocks::Fault::SilentAtBlock, 1); }), true},
      {"blocks, error", Kind::FirmwareBlocks,
       On<Blocks>([](Blocks& t) { t.SetFault(Blocks::Fault::ErrorAtBlock, 1); }), false},
      {"blocks, never connects", Kind::FirmwareBlocks,
       On<Blocks>([](Blocks& t) { t.SetFault(Blocks::Fault::NeverConnects); }), true},
      {"blocks, cable pulled", Kind::FirmwareBlocks,
       On<Blocks>([](Blocks& t) { t.SetFault(Blocks::Fault::PullAtBlock, 1); }), true},
      {"bootloader, silence", Kind::Bootloader,
       On<Boot>([](Boot& b) { b.SetFault(Boot::Fault::Silent, 2); }), true},
      {"bootloader, cable pulled", Kind::Bootloader,
       On<Boot>([](Boot& b) { b.SetFault(Boot::Fault::PullAtWrite, 2); }), false},
      {"voice to communicator, silence", Kind::VoiceToCommunicator,
       On<sim::SimMessageAlarm>([](sim::SimMessageAlarm& a) { a.VoiceFault().silent = true; }),
       true},
      {"voice to communicator, error", Kind::VoiceToCommunicator,
       On<sim::SimMessageAlarm>([](sim::SimMessageAlarm& a) { a.VoiceFault().errorAtBlock = 1; }),
       false},
      {"voice to module, cable pulled", Kind::VoiceToModule,
       On<sim::SimVoiceModule>([](sim::SimVoiceModule& m) { m.VoiceFault().pullAfter = 10; }),
       true},
      {"voice module lines, silence", Kind::VoiceModuleLines,
       On<sim::SimVoiceModule>([](sim::SimVoiceModule& m) { m.VoiceFault().silent = true; }), true},
  };
  for (const FaultCase& c : faults) {
    SCOPED_TRACE(c.name);
    const auto classic = transfer_runs::Run(c.kind, Pace{true, 16}, {}, c.arrange);
    const auto fast = transfer_runs::Run(c.kind, PaceOf(false), {}, c.arrange);
    ASSERT_TRUE(classic.ended);
    ASSERT_TRUE(fast.ended);
    ASSERT_FALSE(fast.messages.empty());
    EXPECT_EQ(fast.messages, classic.messages);
    if (c.timeOut) {
      // The same wait as ever: counting 1 ms ticks instead would end ~16 times sooner.
      EXPECT_LT(std::llabs(static_cast<long long>(fast.ms) - static_cast<long long>(classic.ms)),
                250)
          << "fast " << fast.ms << " ms, classic " << classic.ms << " ms";
    }
  }
}

}  // namespace
