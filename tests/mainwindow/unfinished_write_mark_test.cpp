// The mark of a parameter write in "Config.ini" (UNFINISHED-WRITE) outlives the program: it is
// on disk before the write's first byte and gone only after the device's "Z". A process killed
// mid-write (a forked child, kill -9), a close that cannot write "Config.ini", or a key the
// program does not recognise all start the next run holding the device: nothing is sent until
// the technician confirms the power cycle. The window runs its real start-up in a program
// folder of its own, against a simulated device on the virtual clock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/program_dir.h"
#include "sim/environment.h"
#include "sim/sim_devices.h"
#include "support/full_disk.h"
#include "support/parameter_layouts.h"
#include "support/program_folder.h"
#include "support/scripted_dialogs.h"
#include "support/started_main_form.h"

namespace {

using parameter_layouts::kLayouts;
using parameter_layouts::Layout;
using platform::dialogs::Answer;

constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;

class UnfinishedWriteMark : public ::testing::Test {
 protected:
  UnfinishedWriteMark() {
    // No log: a full disk in a test would switch it off with a message of its own.
    platform::WriteFileAtomically(ConfigIni(), "[Setup]\r\nLOGFILE=0\r\nNEW-QRT=0\r\n");
  }

  sim::SimParameterDevice& Plug(const Layout& layout) {
    device_ = layout.make();
    env_.Bus().Attach(device_);
    return *device_;
  }
  // Starts the program as the window system shows it (a window left from before is dropped
  // as a killed process leaves it: without its close).
  TForm1& Start() { return main_.Start(); }
  TForm1& F() { return main_.F(); }
  platform::VirtualClock& Clock() { return env_.Clock(); }
  bool Identified(const char* kind) { return main_.Identified(kind); }
  bool Idle() { return main_.Idle(120000); }
  std::string Meant(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes.push_back(static_cast<char>(F().SendArray[i] & 0xFF));
    return bytes;
  }
  std::string ConfigIni() const { return folder_ + "Config.ini"; }
  // The note is cleared by a worker beside the window's thread: its store takes real time,
  // which the virtual clock does not wait for.
  void WaitForTheMarkStore() {
    for (int i = 0; i < 400 && Marked(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  bool Marked() const { return config_ini::UnfinishedWriteMarked(ConfigIni()); }
  bool Written(const std::string& before, int n) {
    return Meant(n) + before.substr(static_cast<size_t>(n)) == device_->Image();
  }
  // Nothing reaches the device in ten minutes; then the power cycle, the confirmation, and a
  // write that stores the whole image and clears the mark.
  void ExpectHeldThenWholeWriteAfterThePowerCycle(const Layout& layout,
                                                  const std::string& before) {
    EXPECT_TRUE(F().WriteUnfinished);
    EXPECT_TRUE(Marked());
    const size_t sent = device_->Received().size();
    Clock().Advance(kTenMinutesMs);
    EXPECT_EQ(device_->Received().size(), sent) << "a byte went to the device";
    EXPECT_EQ(device_->Image(), before);
    device_->PowerCycle();
    dialogs_->answers = {Answer::Yes};
    F().Devicerestarted1.Click();
    ASSERT_TRUE(Identified(layout.kind));
    WaitForTheMarkStore();
    EXPECT_FALSE(Marked());
    F().Writeparameters1.Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    EXPECT_TRUE(Written(before, layout.elements));
    EXPECT_FALSE(Marked());
  }

  support::ProgramFolder program_;
  const std::string& folder_ = program_.Path();
  sim::SimEnvironment env_;
  ScriptedDialogs dialogs_;
  std::shared_ptr<sim::SimParameterDevice> device_;
  support::StartedMainForm main_{env_.Clock()};
};

// A device that, as the write's first byte reaches it, looks whether the mark is on disk.
class MarkWitness : public sim::SimOption {
 public:
  explicit MarkWitness(std::string configIni) : configIni_(std::move(configIni)) {}
  void Receive(uint8_t byte, uint64_t nowMs) override {
    if (byte == 'W') markedAtW = config_ini::UnfinishedWriteMarked(configIni_);
    SimOption::Receive(byte, nowMs);
  }
  int markedAtW = -1;

 private:
  std::string configIni_;
};

}  // namespace

TEST_F(UnfinishedWriteMark, IsOnDiskBeforeTheFirstByteAndGoneAfterTheDevicesZ) {
  auto witness = std::make_shared<MarkWitness>(ConfigIni());
  device_ = witness;
  env_.Bus().Attach(device_);
  Start();
  ASSERT_TRUE(Identified("Option"));
  EXPECT_FALSE(Marked());
  F().Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(witness->markedAtW, 1);
  EXPECT_TRUE(witness->WriteCompleted());
  EXPECT_FALSE(Marked());
}

TEST_F(UnfinishedWriteMark, AMarkThatCannotBeStoredRefusesTheWriteAndSendsNothing) {
  const Layout& layout = kLayouts[3];
  Plug(layout);
  Start();
  ASSERT_TRUE(Identified(layout.kind));
  const size_t sent = device_->Received().size();
  const size_t shown = dialogs_->Texts().size();
  {
    FullDisk full(16);
    F().Writeparameters1.Click();
  }
  ASSERT_EQ(dialogs_->Texts().size(), shown + 1);
  Clock().Advance(500);
  EXPECT_EQ(device_->Received().size(), sent);  // not even 'W'
  const std::string message = dialogs_->Texts().back();
  EXPECT_EQ(message.rfind("Nothing was written", 0), 0u) << message;
  EXPECT_NE(message.find(ConfigIni()), std::string::npos) << message;
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersNotWritten);
  EXPECT_FALSE(F().WriteUnfinished);
  // With the disk writable again the write goes through.
  F().Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
}

// The program is killed (kill -9 by itself, in a forked child) once the device has taken
// element 1, a middle one or the last but one. The next start holds the device.
TEST_F(UnfinishedWriteMark, AProcessKilledMidWriteLeavesTheNextStartHolding) {
  for (const Layout& layout : kLayouts) {
    const int n = layout.elements;
    for (int k : {1, n / 2, n - 1}) {
      SCOPED_TRACE(std::string(layout.name) + ", killed at element " + std::to_string(k));
      Plug(layout);
      const std::string before = device_->Image();
      Start();
      ASSERT_TRUE(Identified(layout.kind));
      ASSERT_FALSE(Marked());

      int pipeEnds[2];
      ASSERT_EQ(pipe(pipeEnds), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {  // the program that is killed
        alarm(30);  // a child that hangs ends too, and the test fails instead of waiting
        close(pipeEnds[0]);
        F().Writeparameters1.Click();
        Clock().RunUntil([&] { return device_->Written().size() >= static_cast<size_t>(k); },
                         60000);
        const std::string& taken = device_->Written();
        [[maybe_unused]] ssize_t w = write(pipeEnds[1], taken.data(), taken.size());
        kill(getpid(), SIGKILL);
        _exit(1);
      }
      close(pipeEnds[1]);
      std::string taken;
      char buffer[512];
      for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        taken.append(buffer, static_cast<size_t>(got));
      close(pipeEnds[0]);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      ASSERT_EQ(taken.size(), static_cast<size_t>(k));

      // The device is where the child left it: in its write, with k elements taken.
      for (uint8_t byte : std::string("WP") + taken) device_->Receive(byte, Clock().TickCount());
      device_->DropPending();
      ASSERT_TRUE(device_->InWrite());
      Start();
      ExpectHeldThenWholeWriteAfterThePowerCycle(layout, before);
      env_.Bus().Detach(device_->Serial());
    }
  }
}

// The write is cut (the device falls silent) and the close cannot write "Config.ini": the
// mark set before the write stays, and the next start holds.
TEST_F(UnfinishedWriteMark, AFailedCloseKeepsTheHold) {
  const Layout& layout = kLayouts[1];
  Plug(layout);
  const std::string before = device_->Image();
  Start();
  ASSERT_TRUE(Identified(layout.kind));
  device_->Fault().muteAtElement = 200;
  F().Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(F().WriteUnfinished);
  dialogs_->answers = {Answer::No};  // no settings file
  {
    FullDisk full(16);
    F().Close();
  }
  ASSERT_FALSE(F().Visible());
  EXPECT_NE(dialogs_->Texts().back().find("Unable to write to"), std::string::npos);
  Start();
  ExpectHeldThenWholeWriteAfterThePowerCycle(layout, before);
}

// Any value but an explicit 0, wherever the key stands, holds; the way out clears every line
// of it and leaves the rest of the file as it was.
TEST_F(UnfinishedWriteMark, AnyValueButAnExplicitZeroHolds) {
  struct Case {
    const char* text;
    bool holds;
  };
  const Case cases[] = {
      {"[Setup]\r\nUNFINISHED-WRITE=1\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=0\r\n", false},
      {"[Setup]\r\nLOGFILE=0\r\n", false},
      {"[Setup]\r\nUNFINISHED-WRITE= 0 \r\n", false},
      {"[Setup]\r\nUNFINISHED-WRITE=\"0\"\r\n", false},
      {"[Setup]\r\nUNFINISHED-WRITE=1 ; note\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=0 ; note\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=2\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=yes\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=\r\n", true},
      {"[Setup]\r\nunfinished-write=1\r\n", true},
      {"[Setup]\r\nUNFINISHED-WRITE=0\r\nUNFINISHED-WRITE=1\r\n", true},
      {"garbage\r\n[Setup]\r\nUNFINISHED-WRITE=1\r\n", true},
      {"\x01\xFE\xFF garbage\r[Setup]\r\nUNFINISHED-WRITE=1\r\n", true},
      {"[setup]junk\r\nLOGFILE=0\r\n[Setup]\r\nUNFINISHED-WRITE=1\r\n", true},
      {"UNFINISHED-WRITE=1\r\n[Setup]\r\nLOGFILE=0\r\n", true},
      {"[Other]\r\nUNFINISHED-WRITE=1\r\n", true},
  };
  const Layout& layout = kLayouts[3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Plug(layout);
    const std::string before = device_->Image();
    ASSERT_TRUE(platform::WriteFileAtomically(ConfigIni(), c.text));
    Start();
    EXPECT_EQ(F().WriteUnfinished, c.holds);
    Clock().Advance(5000);
    EXPECT_EQ(device_->Received().empty(), c.holds);
    if (c.holds) {
      ExpectHeldThenWholeWriteAfterThePowerCycle(layout, before);
      const std::string text = platform::ReadWholeFile(ConfigIni()).value_or("");
      // The other lines are still there.
      if (std::string(c.text).find("garbage") != std::string::npos) {
        EXPECT_NE(text.find("garbage"), std::string::npos);
      }
    }
    dialogs_->answers = {Answer::No};
    F().Close();
    EXPECT_FALSE(Marked());
    env_.Bus().Detach(device_->Serial());
  }
}

// The line the mark is written to is the line the start reads, whatever the file's line ends
// (LF, CR LF, a lone CR, a mix) and however a key is spelled: ASCII letters in any case are the
// key; a look-alike (a dotted capital I, a long s, a Cyrillic E, a Unicode hyphen, a
// Windows-1252 accented letter) is another key, for the reader and the writer alike, and
// stays in the file as it was.
TEST_F(UnfinishedWriteMark, ReaderAndWriterAgreeOnTheKeyForEveryLineEnd) {
  const std::vector<std::vector<std::string>> lineEnds = {
      {"\n"}, {"\r\n"}, {"\r"}, {"\r\n", "\r", "\n"}, {"\r", "\r\n"}};
  struct Spelling {
    const char* key;
    bool isTheKey;
  };
  const Spelling spellings[] = {
      {"UNFINISHED-WRITE", true},
      {"unfinished-write", true},
      {"  Unfinished-Write ", true},
      {"UNF\xC4\xB0NISHED-WRITE", false},           // U+0130
      {"UNFINI\xC5\xBFHED-WRITE", false},           // U+017F
      {"UNFINISHED-WRIT\xD0\x95", false},           // U+0415
      {"UNFINISHED\xE2\x80\x90WRITE", false},       // U+2010
      {"UNFINISHED-WR\xCDTE", false},               // Windows-1252
  };
  for (const auto& ends : lineEnds) {
    for (const Spelling& spelling : spellings) {
      std::string text;
      const std::string lines[] = {"[Setup]", "LOGFILE=0", "NEW-QRT=0",
                                   std::string(spelling.key) + "=1", "[SIZE]", "Left=5"};
      for (size_t i = 0; i < std::size(lines); ++i) text += lines[i] + ends[i % ends.size()];
      SCOPED_TRACE(::testing::PrintToString(text));
      ASSERT_TRUE(platform::WriteFileAtomically(ConfigIni(), text));
      EXPECT_EQ(Marked(), spelling.isTheKey);
      {
        const platform::profile::ProfileFile file(ConfigIni());
        EXPECT_EQ(file.ReadString("Setup", "UNFINISHED-WRITE", "none"),
                  spelling.isTheKey ? "1" : "none");
        EXPECT_EQ(file.ReadString("SIZE", "Left", ""), "5");
      }
      // Cleared: no key left set; a look-alike line is not touched.
      ASSERT_TRUE(config_ini::StoreUnfinishedWrite(ConfigIni(), false));
      EXPECT_FALSE(Marked());
      std::string after = platform::ReadWholeFile(ConfigIni()).value_or("");
      if (!spelling.isTheKey) {
        EXPECT_EQ(after, text);
      }
      // Set: the start sees it; cleared again: it does not.
      ASSERT_TRUE(config_ini::StoreUnfinishedWrite(ConfigIni(), true));
      EXPECT_TRUE(Marked());
      EXPECT_EQ(platform::profile::ProfileFile(ConfigIni()).ReadString("Setup", "UNFINISHED-WRITE", ""),
                "1");
      ASSERT_TRUE(config_ini::StoreUnfinishedWrite(ConfigIni(), false));
      EXPECT_FALSE(Marked());
      after = platform::ReadWholeFile(ConfigIni()).value_or("");
      std::string name = spelling.key;  // as the line now spells it
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      EXPECT_NE(after.find(name + "="), std::string::npos);
      EXPECT_NE(after.find("Left=5"), std::string::npos);
    }
  }
  // The whole start holds with a mark in a file of lone CRs.
  const Layout& layout = kLayouts[3];
  Plug(layout);
  ASSERT_TRUE(platform::WriteFileAtomically(
      ConfigIni(), "[Setup]\rLOGFILE=0\rNEW-QRT=0\rUNFINISHED-WRITE=1\r[SIZE]\rLeft=5\r"));
  Start();
  EXPECT_TRUE(F().WriteUnfinished);
  Clock().Advance(5000);
  EXPECT_TRUE(device_->Received().empty());
  dialogs_->answers = {Answer::No};
  F().Close();
  EXPECT_TRUE(Marked());
}

// The device confirms the write, but the note cannot be cleared (the disk has filled up): the
// window says so, the write still counts as written, and the next start holds the device.
TEST_F(UnfinishedWriteMark, AMarkThatCannotBeClearedAfterZIsSaidOnScreen) {
  const Layout& layout = kLayouts[2];
  Plug(layout);
  const std::string before = device_->Image();
  Start();
  ASSERT_TRUE(Identified(layout.kind));
  const size_t shown = dialogs_->Texts().size();
  F().Writeparameters1.Click();
  ASSERT_TRUE(Clock().RunUntil([&] { return device_->Written().size() >= 2; }, 60000));
  ASSERT_TRUE(Marked());
  const auto size = platform::ReadWholeFile(ConfigIni()).value_or("").size();
  {
    FullDisk full(static_cast<off_t>(size) - 1);
    ASSERT_TRUE(Idle());
  }
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
  EXPECT_TRUE(Written(before, layout.elements));
  ASSERT_EQ(dialogs_->Texts().size(), shown + 1);
  const std::string message = dialogs_->Texts().back();
  EXPECT_EQ(message.rfind(F().MsgMarkNotCleared.substr(0, F().MsgMarkNotCleared.find("%1")), 0),
            0u)
      << message;
  EXPECT_NE(message.find(ConfigIni()), std::string::npos) << message;
  EXPECT_TRUE(Marked());
  Start();
  EXPECT_TRUE(F().WriteUnfinished);
}
