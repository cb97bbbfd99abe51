// transfer_runs.h - each transfer of the program run once, whole, against its simulated device
// on a fresh virtual clock: how long it took, whether the far end holds exactly what was
// meant, and whether the device was ever sent a byte while its reply was still on the way.
// Shared by the pace tests and the hand-run benchmark.
#pragma once

#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/hex_file_choice.h"
#include "support/hex_line.h"
#include "firmware/form4.h"
#include "firmware/hex_records.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "platform/timer.h"
#include "sim/sim_boot_target.h"
#include "sim/sim_device.h"
#include "sim/sim_devices.h"
#include "sim/sim_firmware_block_target.h"
#include "support/wav_bytes.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"

namespace transfer_runs {

enum class Kind {
  ReadOlder,
  ReadNewer,
  WriteOlder,
  WriteNewer,  // parameters, both image layouts
  FirmwareBlocks,
  Bootloader,  // firmware upgrade, both families
  VoiceToCommunicator,
  VoiceToModule,     // the newer voice window, both targets
  VoiceModuleLines,  // the older voice window
};

inline const char* Name(Kind kind) {
  switch (kind) {
    case Kind::ReadOlder:
      return "parameter read, 256 items";
    case Kind::ReadNewer:
      return "parameter read, 436 items";
    case Kind::WriteOlder:
      return "parameter write, 255 items";
    case Kind::WriteNewer:
      return "parameter write, 436 items";
    case Kind::FirmwareBlocks:
      return "firmware, ten-byte blocks";
    case Kind::Bootloader:
      return "firmware, bootloader";
    case Kind::VoiceToCommunicator:
      return "voice message to communicator";
    case Kind::VoiceToModule:
      return "voice message to module";
    case Kind::VoiceModuleLines:
      return "voice module, 64-byte lines";
  }
  return "";
}

struct Pace {
  bool classic = false;  // the "PACE" setting
  // The cable chip's latency timer: empty, what the program sets at open; a value, a chip
  // held at that latency whatever the program sets.
  std::optional<double> chipLatencyMs;
  double replyDelayMs = 0;  // a device that answers this much later
  // The real clock and window timers instead of the virtual clock (for the benchmark).
  bool realClock = false;
  // Firmware blocks sent ahead ("BLOCKS-AHEAD=1") instead of one byte per reply.
  bool blocksAhead = false;
};

// How much each transfer carries (the benchmark uses full sizes, the tests small ones).
struct Sizes {
  size_t firmwareCode = 96;  // bytes of code in the block-upload HEX file
  size_t bootCode = 1024;    // bytes of code in the bootloader HEX file
  size_t voiceBytes = 100;   // sound bytes of a newer-window message
  int voiceLines = 3;        // data lines of an older-window message
};

struct Outcome {
  uint64_t ms = 0;           // from the command until the window is idle again
  bool exact = false;        // the far end holds exactly what was meant
  bool ended = false;        // the window came back to idle within the limit
  int bytesBeforeReply = 0;  // bytes written while a reply was still on its way
  size_t lineBytes = 0;      // bytes on the wire during the transfer, both ways
  // The longest time the window handled no message: plain sleeps on the virtual clock, the
  // longest gap between two turns of the event loop on the real clock.
  uint64_t longestHoldMs = 0;
  std::vector<std::string> messages;
};

// Lets a test switch a fault on the device before the transfer starts.
using Arrange = std::function<void(sim::SimDevice&)>;

namespace detail {

// Code of `count` bytes from `start` as 16-byte records, and the map of what it holds.
inline std::string CodeRecords(unsigned start, size_t count, std::map<uint32_t, uint8_t>& code) {
  std::string text;
  for (size_t at = 0; at < count; at += 16) {
    std::vector<uint8_t> data;
    for (size_t i = at; i < count && i < at + 16; ++i) {
      const auto value = static_cast<uint8_t>((i * 7 + 3) % 251);
      data.push_back(value);
      code[static_cast<uint32_t>(start + i)] = value;
    }
    text += DataRecord(static_cast<unsigned>(start + at) & 0xFFFF, data);
  }
  return text;
}

inline std::string Tone(size_t n) {
  std::string data;
  for (size_t i = 0; i < n; ++i) data.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
  return data;
}


// The world of one run: bus, clock, dialogs, program folder and main window.
class World {
 public:
  explicit World(const Pace& pace) : env(!pace.realClock) {
    auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
    dialogs = backend.get();
    previousDialogs_ = platform::dialogs::InstallBackend(std::move(backend));
    if (pace.chipLatencyMs) env.Bus().FixLatency(*pace.chipLatencyMs);
    platform::SetProgramDir(dir.path().toStdString());
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->SetDefaultParameters();
    form->ProgramDir = dir.path().toStdString() + "/";
  }
  ~World() {
    Form1 = nullptr;
    form.reset();
    platform::SetProgramDir("");
    platform::dialogs::InstallBackend(std::move(previousDialogs_));
    platform::Timer::SetClassicPace(false);
  }
  std::string File(const std::string& name, const std::string& bytes) const {
    const std::string path = dir.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  uint64_t Now() const { return platform::CurrentClock().TickCount(); }
  // Runs timers and messages until `done` holds (true) or `limitMs` have passed (false).
  bool RunUntil(const std::function<bool()>& done, uint64_t limitMs) {
    if (env.Virtual()) return env.Clock().RunUntil(done, limitMs);
    const uint64_t end = Now() + limitMs;
    while (!done()) {
      if (Now() >= end) return false;
      platform::CurrentClock().SleepProcessingMessages(1);
    }
    return true;
  }
  bool MainIdle() const {
    return !form->RequestPending && form->PollEnabled && form->Timer2.Enabled() &&
           !form->pbPB.Visible();
  }

  QTemporaryDir dir;
  sim::SimEnvironment env;
  platform::dialogs::ScriptedBackend* dialogs = nullptr;
  std::unique_ptr<TForm1> form;

 private:
  std::unique_ptr<platform::dialogs::Backend> previousDialogs_;
};

inline void Prepare(sim::SimDevice& device, const Pace& pace, const Arrange& arrange) {
  device.SetReplyDelay(pace.replyDelayMs);
  if (arrange) arrange(device);
}

// Runs `start` and then the clock until `done` (at most `limitMs`); fills the common fields.
inline void Measure(World& w, const sim::SimDevice& device, Outcome& out,
                    const std::function<void()>& start, const std::function<bool()>& done,
                    uint64_t limitMs) {
  const size_t shown = w.dialogs->Texts().size();
  const size_t wire = device.Received().size() + device.SentCount();
  const uint64_t from = w.Now();
  // On the real clock a heartbeat on the event loop finds the longest time without a turn.
  QTimer heartbeat;
  uint64_t lastBeat = from, longestGap = 0;
  if (w.env.Virtual()) {
    w.env.Clock().ResetLongestHold();
  } else {
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
      const uint64_t now = w.Now();
      longestGap = std::max(longestGap, now - lastBeat);
      lastBeat = now;
    });
    heartbeat.start();
  }
  start();
  out.ended = w.RunUntil(done, limitMs);
  out.ms = w.Now() - from;
  heartbeat.stop();
  out.longestHoldMs = w.env.Virtual() ? w.env.Clock().LongestHoldMs()
                                      : std::max(longestGap, w.Now() - lastBeat);
  out.lineBytes = device.Received().size() + device.SentCount() - wire;
  out.bytesBeforeReply = device.BytesBeforeReply();
  const auto texts = w.dialogs->Texts();
  out.messages.assign(texts.begin() + static_cast<long>(shown), texts.end());
}

inline Outcome Parameters(Kind kind, const Pace& pace, const Arrange& arrange) {
  World w(pace);
  const bool newer = kind == Kind::ReadNewer || kind == Kind::WriteNewer;
  auto alarm = std::make_shared<sim::SimAlarm>(newer ? sim::SimAlarm::Generation::Newer
                                                     : sim::SimAlarm::Generation::Older);
  w.env.Bus().Attach(alarm);
  ConnectUsbLink(*w.form);
  w.form->PollEnabled = w.form->UsbConnected;
  TForm1& f = *w.form;
  Outcome out;
  if (!w.RunUntil([&] { return f.Readparameters1.Enabled() && f.NewProtocol == newer; },
                              15000))
    return out;
  platform::Timer::SetClassicPace(pace.classic);
  Prepare(*alarm, pace, arrange);
  const bool write = kind == Kind::WriteOlder || kind == Kind::WriteNewer;
  const std::string before = alarm->Image();
  Measure(
      w, *alarm, out, [&] { (write ? f.Writeparameters1 : f.Readparameters1).Click(); },
      [&] { return w.MainIdle(); }, 120000);
  if (write) {
    std::string meant;
    for (int i = 1; i <= f.ImageLength; ++i)
      meant.push_back(static_cast<char>(f.SendArray[i] & 0xFF));
    out.exact = alarm->WriteCompleted() && alarm->Written() == meant;
  } else {
    out.exact = f.ReplyImage == before;
  }
  return out;
}

// The firmware window shown over a quiet main window, with `code` bytes from `start` loaded.
struct FirmwareWindow {
  FirmwareWindow(World& w, unsigned start, size_t count) {
    w.form->Timer1.SetEnabled(false);
    w.form->Timer2.SetEnabled(false);
    w.form->FirmwareVersionText = "4.2";
    Form4 = &window;
    window.Show();
    const std::string hex = CodeRecords(start, count, code) + EndOfFile();
    w.dialogs->fileNames.push_back(w.File("firmware.hex", hex));
    window.Button1.Click();
    AwaitHexCheck(window);
  }
  // The start button, the confirmation answered Yes.
  void Start(World& w) {
    w.dialogs->answers.push_back(platform::dialogs::Answer::Yes);
    window.Button2.Click();
  }
  ~FirmwareWindow() {
    window.Close();
    Form4 = nullptr;
  }
  TForm4 window;
  std::map<uint32_t, uint8_t> code;
};

inline Outcome FirmwareBlocks(const Pace& pace, const Sizes& sizes, const Arrange& arrange) {
  World w(pace);
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  w.env.Bus().Attach(target);
  FirmwareWindow fw(w, 0x100, sizes.firmwareCode);
  fw.window.SendBlocksAhead = pace.blocksAhead;
  platform::Timer::SetClassicPace(pace.classic);
  Prepare(*target, pace, arrange);
  Outcome out;
  Measure(
      w, *target, out, [&] { fw.Start(w); }, [&] { return !fw.window.Timer1.Enabled(); },
      30 * 60 * 1000);
  // A block's data bytes beyond the record are 0xFF.
  out.exact = target->Flash().size() >= fw.code.size();
  for (const auto& [address, value] : target->Flash()) {
    const auto meant = fw.code.find(address);
    out.exact = out.exact && value == (meant == fw.code.end() ? 0xFF : meant->second);
  }
  return out;
}

inline Outcome Bootloader(const Pace& pace, const Sizes& sizes, const Arrange& arrange) {
  World w(pace);
  auto boot = std::make_shared<sim::SimBootTarget>(0x40, 64, 256);
  boot->SetPulled(true);  // appears when the application starts its loader
  w.env.Bus().Attach(boot);
  w.env.Bus().Attach(std::make_shared<sim::SimBootEntry>(boot));
  w.form->NewProtocol = true;
  FirmwareWindow fw(w, 0x1000, sizes.bootCode);
  platform::Timer::SetClassicPace(pace.classic);
  Prepare(*boot, pace, arrange);
  Outcome out;
  // The whole update runs inside the start button's click.
  Measure(
      w, *boot, out, [&] { fw.Start(w); }, [] { return true; }, 0);
  out.ended = fw.window.Button3.Enabled() && !fw.window.Timer2.Enabled();
  out.exact = boot->Rebooted();
  for (const auto& [address, value] : fw.code) out.exact = out.exact && boot->At(address) == value;
  return out;
}

inline Outcome NewerVoiceWindow(Kind kind, const Pace& pace, const Sizes& sizes,
                                const Arrange& arrange) {
  World w(pace);
  const bool communicator = kind == Kind::VoiceToCommunicator;
  std::shared_ptr<sim::SimDevice> device;
  if (communicator)
    device = std::make_shared<sim::SimMessageAlarm>();
  else
    device = std::make_shared<sim::SimVoiceModule>();
  w.env.Bus().Attach(device);
  ConnectUsbLink(*w.form);
  w.form->Timer1.SetEnabled(false);
  w.form->Timer2.SetEnabled(false);
  w.form->NewProtocol = communicator;
  TForm8 window;
  Form8 = &window;
  // The module takes 0xFF as the end of a message; the window writes it as 0xFE.
  std::string data = Tone(sizes.voiceBytes);
  if (!communicator)
    for (char& c : data)
      if (static_cast<uint8_t>(c) == 0xFF) c = static_cast<char>(0xFE);
  const std::string path = w.File("three.wav", wav_bytes::Wav(data));
  voice::VoicePath(*w.form, 3) = path;
  window.SlotControls(3).edit->SetText(path);
  platform::Timer::SetClassicPace(pace.classic);
  Prepare(*device, pace, arrange);
  Outcome out;
  Measure(
      w, *device, out, [&] { window.Button6.UserClick(); },
      [&] { return !window.Timer2.Enabled() && window.Button6.Enabled(); }, 30 * 60 * 1000);
  if (communicator) {
    out.exact = static_cast<sim::SimMessageAlarm&>(*device).Message(2) == data;
  } else {
    // The module's message may end in silence after the sound, never in anything else.
    const std::string& stored = static_cast<sim::SimVoiceModule&>(*device).Message(3);
    out.exact = stored.size() >= data.size() && stored.substr(0, data.size()) == data &&
                stored.find_first_not_of('\x80', data.size()) == std::string::npos;
  }
  Form8 = nullptr;
  return out;
}

inline Outcome OlderVoiceWindow(const Pace& pace, const Sizes& sizes, const Arrange& arrange) {
  World w(pace);
  auto module = std::make_shared<sim::SimVoiceModule>();
  w.env.Bus().Attach(module);
  ConnectUsbLink(*w.form);
  w.form->Timer1.SetEnabled(false);
  w.form->Timer2.SetEnabled(false);
  TForm15 window;
  Form15 = &window;
  // The side file the coding leaves: a data line, an empty line, the next data line...
  std::string side, sent;
  for (int n = 0; n < sizes.voiceLines; ++n) {
    std::string line;
    for (int i = 0; i < 64; ++i) line.push_back(static_cast<char>((n * 64 + i) & 0x7F));
    side += HexLine(line) + "\r\n\r\n";
    for (int i = 0; i < 64; i += 2)
      sent += {line[static_cast<size_t>(i) + 1], line[static_cast<size_t>(i)]};
  }
  const std::string wav = w.File("h1.wav", std::string(500, '\x80'));
  window.CompressVoiceMessage = [&](const std::string&, int) {
    return VoiceCodingCounts{30000, 10000, sizes.voiceLines, "", side};
  };
  w.form->VoicePath2 = wav;
  platform::Timer::SetClassicPace(pace.classic);
  Prepare(*module, pace, arrange);
  Outcome out;
  Measure(
      w, *module, out, [&] { window.Button4.UserClick(); },
      [&] { return !window.Timer2.Enabled() && window.Button4.Enabled(); }, 30 * 60 * 1000);
  const std::string& blocks = module->Blocks('1');
  const size_t capacity = sim::SimVoiceModule::OlderCapacity('1') * 64;
  out.exact = blocks.size() == capacity && blocks.substr(0, sent.size()) == sent &&
              blocks.substr(sent.size()) == std::string(capacity - sent.size(), '\x80');
  Form15 = nullptr;
  return out;
}

}  // namespace detail

inline Outcome Run(Kind kind, const Pace& pace, const Sizes& sizes = {},
                   const Arrange& arrange = {}) {
  switch (kind) {
    case Kind::ReadOlder:
    case Kind::ReadNewer:
    case Kind::WriteOlder:
    case Kind::WriteNewer:
      return detail::Parameters(kind, pace, arrange);
    case Kind::FirmwareBlocks:
      return detail::FirmwareBlocks(pace, sizes, arrange);
    case Kind::Bootloader:
      return detail::Bootloader(pace, sizes, arrange);
    case Kind::VoiceToCommunicator:
    case Kind::VoiceToModule:
      return detail::NewerVoiceWindow(kind, pace, sizes, arrange);
    case Kind::VoiceModuleLines:
      return detail::OlderVoiceWindow(pace, sizes, arrange);
  }
  return {};
}

inline const Kind kAllKinds[] = {
    Kind::ReadOlder,           Kind::ReadNewer,      Kind::WriteOlder,
    Kind::WriteNewer,          Kind::FirmwareBlocks, Kind::Bootloader,
    Kind::VoiceToCommunicator, Kind::VoiceToModule,  Kind::VoiceModuleLines};

}  // namespace transfer_runs
