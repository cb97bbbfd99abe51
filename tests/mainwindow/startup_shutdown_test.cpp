// The main window's start-up, activation and shut-down against a program folder of its own,
// with scripted dialogs and the virtual clock (no cable on the bus).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include "mainwindow/text_table.h"
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/settings_argument.h"
#include "platform/timer.h"
#include "mainwindow/settings_file.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "sim/environment.h"

namespace {

namespace dialogs = platform::dialogs;

// Scripted dialogs that also let a test look at the window when a message appears.
class ObservingDialogs : public dialogs::ScriptedBackend {
 public:
  std::function<void(const std::string& text)> onMessage;
  dialogs::Answer Message(const std::string& caption, const std::string& text,
                          dialogs::Buttons buttons, dialogs::Icon icon,
                          std::optional<dialogs::Answer> defaultButton) override {
    if (onMessage) onMessage(text);
    return ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
  }
  // When set, answers every save dialog in place of the scripted names.
  std::function<std::optional<std::string>(const dialogs::FileDialogRequest&)> onSaveFile;
  std::optional<std::string> SaveFile(const dialogs::FileDialogRequest& request) override {
    return onSaveFile ? onSaveFile(request) : ScriptedBackend::SaveFile(request);
  }
};

class StartupShutdownTest : public ::testing::Test {
 protected:
  StartupShutdownTest() {
    auto backend = std::make_unique<ObservingDialogs>();
    dialogs_ = backend.get();
    previousDialogs_ = dialogs::InstallBackend(std::move(backend));
    UseProgramDir(dir_.path().toStdString() + "/");
    SetArguments({});
    WriteFile("English.lng", EnglishLanguageFileText());  // shipped beside the program
  }
  ~StartupShutdownTest() override {
    Form1 = nullptr;
    form_.reset();
    platform::SetCommandLineArguments(nullptr);
    platform::SetProgramDir({});
    dialogs::InstallBackend(std::move(previousDialogs_));
  }

  void UseProgramDir(const std::string& folder) {
    folder_ = folder;
    platform::SetProgramDir(folder);
  }
  void SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    platform::SetCommandLineArguments(&arguments_);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder_ + name, bytes));
  }
  std::string ReadFile(const std::string& name) {
    return platform::ReadWholeFile(folder_ + name).value_or("<none>");
  }
  platform::profile::ProfileFile Ini() { return platform::profile::ProfileFile(folder_ + "Config.ini"); }

  // The window as the program makes it; `beforeShow` may wrap its handlers.
  TForm1& Make() {
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    return *form_;
  }
  // Shown (start-up) and activated, as the window system does.
  TForm1& Start() {
    if (!form_) Make();
    form_->Show();
    form_->Activate();
    return *form_;
  }
  std::vector<std::string> Messages() const { return dialogs_->Texts(); }
  ObservingDialogs& Dialogs() { return *dialogs_; }

  QTemporaryDir dir_;
  std::string folder_;
  sim::SimEnvironment env_;  // before the window: its timers run on the virtual clock

 private:
  std::vector<std::string> arguments_;
  ObservingDialogs* dialogs_ = nullptr;
  std::unique_ptr<dialogs::Backend> previousDialogs_;
  std::unique_ptr<TForm1> form_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

TEST_F(StartupShutdownTest, FirstRunCreatesConfigIniWithTheStartUpKeysAndStartsTheLog) {
  TForm1& f = Start();

  auto ini = Ini();
  EXPECT_EQ(ini.ReadString("Info", "Config file with basic setting of program ORVEK  Quendra", ""),
            "OK");
  EXPECT_EQ(ini.ReadString("-", "-", ""), "-");
  EXPECT_EQ(ini.ReadInteger("Setup", "USB", 0), 1);
  EXPECT_EQ(ini.ReadString("Setup", "Lang", ""), "English.lng");
  EXPECT_EQ(ini.ReadInteger("Setup", "LOGFILE", 9), 1);
  EXPECT_EQ(ini.ReadInteger("Setup", "NEW-QRT", 9), 0);
  EXPECT_EQ(ini.ReadString("SIZE", "Left", ""), std::to_string(f.Left()));
  EXPECT_EQ(ini.ReadString("SIZE", "Top", ""), std::to_string(f.Top()));
  EXPECT_EQ(ini.ReadString("SIZE", "Height", ""), std::to_string(f.Height()));
  EXPECT_EQ(ini.ReadString("SIZE", "Width", ""), std::to_string(f.Width()));
  // Sections in the order first written.
  const std::string text = ReadFile("Config.ini");
  EXPECT_LT(text.find("[Info]"), text.find("[-]"));
  EXPECT_LT(text.find("[-]"), text.find("[Setup]"));
  EXPECT_LT(text.find("[Setup]"), text.find("[SIZE]"));

  EXPECT_FALSE(f.CheckBox38.Checked());
  EXPECT_EQ(f.LanguageFile, folder_ + "English.lng");
  EXPECT_TRUE(f.LogEnabled);
  EXPECT_EQ(f.LogFile1.Caption(), f.TxtLogFileEnable);
  EXPECT_TRUE(f.PollEnabled);
  EXPECT_EQ(f.PreviousImage.size(), 436u);
  EXPECT_EQ(f.PreviousImage, f.ReplyImage);
  EXPECT_EQ(f.NewImage, f.ReplyImage);
  EXPECT_TRUE(Messages().empty());

  f.LogText.Close();  // flush
  const auto lines = Lines(ReadFile("LOG_comm_file.TXT"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], ">>>> Start Report <<<<");
  EXPECT_EQ(lines[1], "========================");
  EXPECT_EQ(lines[2].substr(0, 16), "ORVEK  Quendra V");  // the caption before the texts load
  EXPECT_EQ(lines[4], "Size of form");
  EXPECT_EQ(lines[5], "Top = 5 , Left = 5 , Width = 1275 , Height = 765");
}

TEST_F(StartupShutdownTest, SetupKeysDecideGenerationLogAndPace) {
  struct Case {
    const char* setup;
    bool checked;
    int clicks;
    bool shownGeneration;
    bool logOn;
    bool classicPace = false;  // PACE absent: transfers as fast as the device answers
  };
  const Case cases[] = {
      {"", true, 1, false, true},                 // NEW-QRT and LOGFILE absent: both count as 1
      {"NEW-QRT=0\r\n", false, 0, true, true},    // older generation: no click at all
      {"NEW-QRT=1\r\nLOGFILE=2\r\n", true, 1, false, false},  // any other number: off
      {"NEW-QRT=x\r\nLOGFILE=yes\r\n", true, 1, false, true}, // not a number: the default
      {"PACE=1\r\n", true, 1, false, true, true},                // the older, slower pace
      {"PACE=0\r\n", true, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    WriteFile("Config.ini", std::string("[Setup]\r\n") + c.setup + "[PATH]\r\nFIRM=x\r\n");
    TForm1& f = Make();
    int clicks = 0;
    const ui::Event click = f.CheckBox38.OnClick;
    f.CheckBox38.OnClick = [&] {
      ++clicks;
      click();
    };
    Start();
    EXPECT_EQ(f.CheckBox38.Checked(), c.checked);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(f.ShownGeneration, c.shownGeneration);
    EXPECT_EQ(f.LogEnabled, c.logOn);
    EXPECT_EQ(f.LogFile1.Caption(), c.logOn ? f.TxtLogFileEnable : f.TxtLogFileDisable);
    EXPECT_EQ(f.LanguageFile, folder_ + "English.lng");
    EXPECT_EQ(platform::Timer::ClassicPace(), c.classicPace);
    f.LogText.Close();
  }
  platform::Timer::SetClassicPace(false);
}

namespace {

ui::MenuItem& LanguageItem(TForm1& f, int slot) {
  ui::MenuItem* items[] = {&f.az11, &f.a11, &f.a21, &f.a31, &f.a41, &f.a51,
                           &f.a61,  &f.a71, &f.a81, &f.a91, &f.a01};
  return *items[slot - 1];
}

const std::string& LanguageSlot(TForm1& f, int slot) {
  const std::string* paths[] = {&f.LanguageSlot1, &f.LanguageSlot2,  &f.LanguageSlot3,
                                &f.LanguageSlot4, &f.LanguageSlot5,  &f.LanguageSlot6,
                                &f.LanguageSlot7, &f.LanguageSlot8,  &f.LanguageSlot9,
                                &f.LanguageSlot10, &f.LanguageSlot11};
  return *paths[slot - 1];
}

}  // namespace

TEST_F(StartupShutdownTest, LanguageMenuOffersTheFirstElevenLanguageFiles) {
  std::remove((folder_ + "English.lng").c_str());  // only the files this test lays out
  {
    TForm1& f = Start();  // no file: "none" alone
    EXPECT_TRUE(f.az11.Visible());
    EXPECT_EQ(f.az11.Caption(), "none");
    EXPECT_TRUE(f.LanguageSlot1.empty());
    for (int slot = 2; slot <= 11; ++slot) EXPECT_FALSE(LanguageItem(f, slot).Visible());
  }
  std::vector<std::string> names;
  for (char c = 'A'; c < 'A' + 12; ++c) names.push_back(std::string("Lang") + c + ".lng");
  names[3] = "LangD.LnG";  // the extension matches in any case
  for (const auto& name : names) WriteFile(name, "[Info]\r\n");
  WriteFile("notes.txt", "");
  WriteFile(".lng", "");

  Make();
  TForm1& f = Start();
  for (int slot = 1; slot <= 11; ++slot) {
    EXPECT_TRUE(LanguageItem(f, slot).Visible()) << slot;
    EXPECT_EQ(LanguageItem(f, slot).Caption(), names[slot - 1].substr(0, 5)) << slot;
    EXPECT_EQ(LanguageSlot(f, slot), folder_ + names[slot - 1]) << slot;
  }
  EXPECT_EQ(f.LanguageSlot11, folder_ + "LangK.lng");
  EXPECT_EQ(f.Language1.Items().size(), 11u);  // LangL.lng gets no item
  EXPECT_EQ(f.a01.Caption(), "LangK");
}

TEST_F(StartupShutdownTest, CommandLineArgumentNamesTheSettingsFile) {
  const std::string path = folder_ + "Lift 7.gdl";
  {
    TForm1 saved;  // a settings file that loads
    saved.SetDefaultParameters();
    WriteFile("Lift 7.gdl", EncodeSettingsFile(saved));
  }
  struct Case {
    std::vector<std::string> arguments;
    std::string settingsFileName;
    std::vector<std::string> messages;
  };
  const TForm1Texts texts;
  const Case cases[] = {
      {{}, "", {}},
      {{"a.GDL"}, "", {texts.MsgNoFileSelected}},             // too short: refused, not kept
      {{folder_ + "notes.txt"}, "", {texts.MsgFileNotSettings}},
      {{folder_ + "GDL"}, "", {texts.MsgFileNotSettings}},       // no dot: the whole argument
      {{path + " "}, path, {}},                                  // lower case, trailing blank
      {{path, "second"}, path, {}},                              // only the first counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    SetArguments(c.arguments);
    Dialogs().shown.clear();
    TForm1& f = Make();
    f.SettingsFileName = "before";
    Start();
    EXPECT_EQ(f.SettingsFileName, c.settingsFileName);
    EXPECT_EQ(Messages(), c.messages);
    f.LogText.Close();
  }
  EXPECT_EQ(ArgumentExtension(" /x/y.Gdl \t"), "GDL");
  EXPECT_EQ(ArgumentExtension("/a.b/settings"), "B/SETTINGS");
}

// A settings file the start-up refuses leaves the window without a file: the next Save asks
// for a name and the refused file keeps every byte it had.
TEST_F(StartupShutdownTest, ARefusedCommandLineSettingsFileIsNeverSavedOver) {
  std::string whole;
  {
    TForm1 saved;
    saved.SetDefaultParameters();
    whole = EncodeSettingsFile(saved);
  }
  ASSERT_GT(whole.size(), 3000u);
  struct Case {
    const char* name;
    std::string bytes;  // empty name of a folder: see below
    bool folder;
  };
  const Case cases[] = {
      {"Cut copy.GDL", whole.substr(0, 3000), false},  // a copy cut short
      {"Empty file.GDL", "", false},
      {"Garbage.GDL", std::string(4000, '\x7f'), false},
      {"A folder.GDL", "", true},  // exists but cannot be read as a file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder_ + c.name;
    if (c.folder)
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    else
      WriteFile(c.name, c.bytes);
    SetArguments({path});
    Dialogs().shown.clear();
    TForm1& f = Make();
    Start();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("was not loaded"), std::string::npos) << Messages().front();
    EXPECT_EQ(f.SettingsFileName, "");
    env_.Clock().Advance(3000);  // the status poll shows the current file
    EXPECT_EQ(f.StatusBar1.PanelText(2).find(c.name), std::string::npos)
        << f.StatusBar1.PanelText(2);

    // Save asks for a name (Save as); the refused file is left as it was.
    const std::string chosen = folder_ + "Chosen " + c.name;
    Dialogs().fileNames.push_back(chosen);
    f.Save1.Click();
    EXPECT_TRUE(Dialogs().fileNames.empty()) << "Save did not ask for a name";
    if (!c.folder) {
      EXPECT_EQ(ReadFile(c.name), c.bytes);
    }
    EXPECT_EQ(ReadFile("Chosen " + std::string(c.name)), EncodeSettingsFile(f));
    EXPECT_EQ(f.SettingsFileName, chosen);
    f.LogText.Close();
  }
}

// A name refused on the command line or at File > Open never becomes the window's file: the
// status bar does not show it, Save as at the close does not offer it, and a technician who
// takes whatever Save as offers and answers "Yes" to every question leaves the file as it was.
TEST_F(StartupShutdownTest, ARefusedNameIsNeitherShownNorOfferedAndItsFileKeepsItsBytes) {
  // The short name is relative, as typed in a shell started in the program's folder.
  const QString previousCurrent = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  struct Row {
    const char* what;
    std::string name;      // as given on the command line or returned by the open dialog
    std::string fileName;  // the file in the folder
    std::string bytes;
  };
  const Row rows[] = {
      {"too short", "a.GDL", "a.GDL", "short name's own bytes"},
      {"not a settings file", folder_ + "Notes.TXT", "Notes.TXT", "some notes"},
      {"damaged", folder_ + "Damaged.GDL", "Damaged.GDL", std::string(3000, '\x7f')},
  };
  for (const bool fromCommandLine : {true, false}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(fromCommandLine ? "command line, " : "File > Open, ") + row.what);
      WriteFile(row.fileName, row.bytes);
      SetArguments(fromCommandLine ? std::vector<std::string>{row.name}
                                   : std::vector<std::string>{});
      Dialogs().shown.clear();
      TForm1& f = Make();
      Start();
      if (!fromCommandLine) {
        Dialogs().fileNames = {row.name};
        f.Open1.Click();
      }
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(f.SettingsFileName, "");
      env_.Clock().Advance(3000);  // the status poll shows the window's file
      EXPECT_EQ(f.StatusBar1.PanelText(2), "File: ");

      std::vector<std::string> offered;
      Dialogs().onSaveFile = [&](const dialogs::FileDialogRequest& request) {
        offered.push_back(request.initialName);
        return request.initialName.empty() ? std::nullopt
                                           : std::optional<std::string>(request.initialName);
      };
      Dialogs().answers = {dialogs::Answer::Yes, dialogs::Answer::Yes, dialogs::Answer::Yes};
      f.Close();  // "Want you save ...?" Yes, then Save as
      Dialogs().onSaveFile = nullptr;
      Dialogs().answers.clear();
      EXPECT_EQ(offered, std::vector<std::string>{""});
      EXPECT_FALSE(f.Visible());
      EXPECT_EQ(ReadFile(row.fileName), row.bytes);
      f.LogText.Close();
    }
  }
  QDir::setCurrent(previousCurrent);
}

TEST_F(StartupShutdownTest, OnlyTheStartUpActivationAppliesTheStoredBounds) {
  WriteFile("Config.ini", "[SIZE]\r\nLeft=100\r\nTop=50\r\nWidth=900\r\nHeight=600\r\n");
  TForm1& f = Start();
  EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}),
            (std::vector<int>{100, 50, 900, 600}));
  f.UserSetBounds(300, 200, 700, 500);  // the user moves the window
  f.Activate();                         // back from a dialog
  EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}),
            (std::vector<int>{300, 200, 700, 500}));
}

TEST_F(StartupShutdownTest, StartUpActivationBoundsThatAreNoNumbersFallBackToTheDefaults) {
  WriteFile("Config.ini", "[SIZE]\r\nLeft=abc\r\nWidth=\r\n");
  TForm1& f = Start();
  EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}),
            (std::vector<int>{5, 5, 1280, 768}));
}

TEST_F(StartupShutdownTest, StartUpBoundsThatAreNoNumbersFallBackToTheDefaults) {
  WriteFile("Config.ini", "[SIZE]\r\nLeft=12\r\nTop=-\r\nWidth=wide\r\n");
  TForm1& f = Make();
  f.Show();  // no activation
  EXPECT_EQ((std::vector<int>{f.Left(), f.Top(), f.Width(), f.Height()}),
            (std::vector<int>{12, 5, 1275, 765}));
  f.LogText.Close();
  EXPECT_NE(ReadFile("LOG_comm_file.TXT").find("Top = - , Left = 12 , Width = wide , Height = 765"),
            std::string::npos);
}

TEST_F(StartupShutdownTest, ShutDownStopsTimersAsksThenWritesConfigIniAndClosesTheLog) {
  WriteFile("Config.ini", "[Setup]\r\nNEW-QRT=0\r\n[PATH]\r\nAUDIO1=/v/one.wav\r\n");
  TForm1& f = Start();
  f.Timer1.SetEnabled(true);
  f.Timer3.SetEnabled(true);
  f.NewGeneration = true;
  f.UserSetBounds(321, 40, 1000, 700);
  f.LanguageFile = folder_ + "Deutsch.lng";

  bool timersOffAtPrompt = false;
  std::string iniAtPrompt, logAtPrompt;
  Dialogs().onMessage = [&](const std::string&) {
    timersOffAtPrompt = !f.Timer1.Enabled() && !f.Timer2.Enabled() && !f.Timer3.Enabled();
    iniAtPrompt = ReadFile("Config.ini");
    logAtPrompt = ReadFile("LOG_comm_file.TXT");
  };
  Dialogs().answers.push_back(dialogs::Answer::No);
  f.Close();

  ASSERT_EQ(Dialogs().shown.size(), 1u);
  EXPECT_EQ(Dialogs().shown[0].text, "Want you save the data with the settings?");
  EXPECT_EQ(Dialogs().shown[0].caption, "Save file");
  EXPECT_EQ(Dialogs().shown[0].buttons, dialogs::Buttons::YesNo);
  EXPECT_EQ(Dialogs().shown[0].icon, dialogs::Icon::Question);
  EXPECT_TRUE(timersOffAtPrompt);
  EXPECT_EQ(iniAtPrompt.find("321"), std::string::npos);
  EXPECT_EQ(logAtPrompt.find("Report ended"), std::string::npos);
  EXPECT_FALSE(f.SaveOnClose);

  auto ini = Ini();
  EXPECT_EQ(ini.ReadString("Setup", "Lang", ""), "Deutsch.lng");
  EXPECT_EQ(ini.ReadInteger("Setup", "LOGFILE", 9), 1);
  EXPECT_EQ(ini.ReadInteger("Setup", "NEW-QRT", 9), 1);
  EXPECT_EQ(ini.ReadString("SIZE", "Left", ""), "321");
  EXPECT_EQ(ini.ReadString("SIZE", "Height", ""), "700");
  EXPECT_EQ(ini.ReadString("PATH", "AUDIO1", ""), "/v/one.wav");  // not shut-down's keys

  const auto lines = Lines(ReadFile("LOG_comm_file.TXT"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "Program closed");
  EXPECT_EQ(lines[lines.size() - 2], "========================");
  EXPECT_EQ(lines.back(), ">>> Report ended <<<");
  EXPECT_FALSE(f.LogEnabled);
}

// The poll has not yet run: the generation read at start-up is what a close stores.
TEST_F(StartupShutdownTest, AClosingBeforeTheFirstPollTickKeepsTheGeneration) {
  for (const char* stored : {"0", "1"}) {
    WriteFile("Config.ini", std::string("[Setup]\r\nNEW-QRT=") + stored + "\r\n");
    Make();
    TForm1& f = Start();
    EXPECT_FALSE(f.NewProtocol);  // the first request stays the one every device answers
    Dialogs().answers.push_back(dialogs::Answer::No);
    f.Close();
    EXPECT_EQ(Ini().ReadString("Setup", "NEW-QRT", ""), stored);
    f.LogText.Close();
  }
}

TEST_F(StartupShutdownTest, ShutDownWithTheLogOffStoresItOffAndWritesNoLog) {
  TForm1& f = Start();
  f.LogFile1.Click();  // off
  const std::string log = ReadFile("LOG_comm_file.TXT");
  Dialogs().answers.push_back(dialogs::Answer::Yes);  // Save as, then cancelled
  f.Close();
  EXPECT_TRUE(f.SaveOnClose);
  EXPECT_EQ(Ini().ReadInteger("Setup", "LOGFILE", 9), 0);
  EXPECT_EQ(ReadFile("LOG_comm_file.TXT"), log);
  EXPECT_NE(log.find(">>> Disable report <<<"), std::string::npos);
}

TEST_F(StartupShutdownTest, ClosingDuringARemoteConnectionHangsUpFirst) {
  TForm1& f = Start();
  f.RemoteConnected = true;
  f.Timer3.SetEnabled(true);
  const uint64_t before = env_.Clock().TickCount();
  uint64_t atPrompt = 0;
  Dialogs().onMessage = [&](const std::string&) { atPrompt = env_.Clock().TickCount(); };
  f.Close();
  EXPECT_GE(atPrompt - before, 100u);
  EXPECT_FALSE(f.Timer3.Enabled());
}

// The wait before the hang-up is a step: the window's timers keep ticking through it.
TEST_F(StartupShutdownTest, ClosingDuringARemoteConnectionNeverStopsHandlingMessages) {
  TForm1& f = Start();
  f.RemoteConnected = true;
  platform::Timer probe{16, true};
  uint64_t last = env_.Clock().TickCount(), longestGap = 0;
  probe.OnTimer = [&] {
    longestGap = std::max(longestGap, env_.Clock().TickCount() - last);
    last = env_.Clock().TickCount();
  };
  bool prompted = false;
  uint64_t atPrompt = 0;
  Dialogs().onMessage = [&](const std::string&) {
    if (prompted) return;
    atPrompt = env_.Clock().TickCount();
    longestGap = std::max(longestGap, atPrompt - last);
    prompted = true;
  };
  const uint64_t before = env_.Clock().TickCount();
  f.Close();
  EXPECT_TRUE(prompted);
  EXPECT_GE(atPrompt - before, 100u) << "the information window still gets its 100 ms";
  EXPECT_LE(longestGap, 40u);
}

// Program folder that cannot be written: one clear message per file, and the program runs on.
TEST_F(StartupShutdownTest, AFolderThatCannotBeWrittenGivesClearMessagesAndNoCrash) {
  const std::string configIni = folder_ + "no-such-folder/Config.ini";
  UseProgramDir(folder_ + "no-such-folder/");
  TForm1& f = Start();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Unable to write to " + configIni);
  EXPECT_NE(messages[1].find("LOG_comm_file.TXT"), std::string::npos);
  EXPECT_FALSE(f.LogEnabled);
  EXPECT_EQ(f.LogFile1.Caption(), f.TxtLogFileDisable);
  EXPECT_TRUE(f.PollEnabled);  // the rest of the start-up ran

  f.LogFile1.Click();  // switching the log on fails the same clear way
  EXPECT_NE(Messages().back().find("LOG_comm_file.TXT"), std::string::npos);
  EXPECT_FALSE(f.LogEnabled);
  EXPECT_EQ(f.LogFile1.Caption(), f.TxtLogFileDisable);

  Dialogs().answers.push_back(dialogs::Answer::No);
  f.Close();
  EXPECT_EQ(Messages().back(), "Unable to write to " + configIni);
  EXPECT_FALSE(f.Visible());
}

// A shut-down whose Config.ini write fails (here: no room for a bigger file) keeps the old one.
TEST_F(StartupShutdownTest, AFailedWriteAtShutDownKeepsTheOldConfigIni) {
  const std::string old = "[Setup]\r\nLOGFILE=0\r\n";
  WriteFile("Config.ini", old);
  TForm1& f = Start();
  Dialogs().answers.push_back(dialogs::Answer::No);

  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = old.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  f.Close();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadFile("Config.ini"), old);
  EXPECT_EQ(Messages().back(), "Unable to write to " + folder_ + "Config.ini");
  // No temporary file is left behind.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), (QStringList{"Config.ini", "English.lng"}));
}

// A save at shut-down that fails keeps the program open with the user's settings: the close
// is cancelled and the poll runs again. Saving then to a good place closes as usual.
TEST_F(StartupShutdownTest, AFailedSaveAtShutDownKeepsTheWindowOpenWithTheSettings) {
  TForm1& f = Start();
  f.Edit17.SetText("42");  // the user's edit
  Dialogs().answers = {dialogs::Answer::Yes};
  Dialogs().fileNames = {folder_ + "no-such-folder/Mine.GDL"};
  f.Close();

  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Timer2.Enabled());
  EXPECT_EQ(f.Edit17.Text(), "42");
  EXPECT_TRUE(f.LogEnabled);
  EXPECT_EQ(ReadFile("LOG_comm_file.TXT").find("Report ended"), std::string::npos);
  EXPECT_NE(Messages().back().find("could not be saved"), std::string::npos);

  Dialogs().answers = {dialogs::Answer::Yes};
  Dialogs().fileNames = {folder_ + "Mine.GDL"};
  f.Close();
  EXPECT_FALSE(f.Visible());
  EXPECT_NE(ReadFile("Mine.GDL").find("42"), std::string::npos);
}

// Shut-down writes Config.ini as one file: when the disk takes only part of the change, the
// old file stays whole instead of a mix of old and new keys.
TEST_F(StartupShutdownTest, ConfigIniIsWrittenAsOneFileAtShutDown) {
  const std::string old =
      "[Info]\r\nConfig file with basic setting of program ORVEK  Quendra=OK\r\n[-]\r\n-=-\r\n"
      "[Setup]\r\nUSB=1\r\nLang=English.lng\r\nLOGFILE=1\r\nNEW-QRT=0\r\n[SIZE]\r\nLeft=5\r\n"
      "Top=5\r\nHeight=765\r\nWidth=1275\r\n";
  WriteFile("Config.ini", old);
  WriteFile("Deutsch.lng", "");
  TForm1& f = Start();
  const std::string atStart = ReadFile("Config.ini");
  f.LanguageFile = folder_ + "Deutsch.lng";  // as long as the old name: fits on its own
  f.UserSetBounds(32100, 5, 1275, 765);      // a longer Left: does not fit
  Dialogs().answers.push_back(dialogs::Answer::No);

  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = atStart.size() + 1;  // room for the new name, not for the longer Left
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  f.Close();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadFile("Config.ini"), atStart);
  EXPECT_EQ(Ini().ReadString("Setup", "Lang", ""), "English.lng");
}

// Temporaries of a save killed midway are cleared away by the next start.
TEST_F(StartupShutdownTest, AStartClearsTemporariesOfAKilledSave) {
  WriteFile("Config.ini", "[Setup]\r\nLOGFILE=0\r\n");
  WriteFile("Config.ini.tmp-a1B2c3", "[Setup]\r\nLOG");
  WriteFile("Other.ini.tmp-a1B2c3", "not ours");
  Start();
  EXPECT_EQ(ReadFile("Config.ini.tmp-a1B2c3"), "<none>");
  EXPECT_EQ(ReadFile("Other.ini.tmp-a1B2c3"), "not ours");
}

// "Lang" names a file beside the program: a folder in it is ignored, its case need not match.
TEST_F(StartupShutdownTest, TheLanguageIsFoundByItsFileNameIgnoringCase) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("prog"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
  WriteFile("elsewhere/Deutsch.lng", "");
  UseProgramDir(folder_ + "prog/");
  WriteFile("English.lng", EnglishLanguageFileText());
  WriteFile("Deutsch.lng", "");
  for (const char* lang : {"DEUTSCH.LNG", "../elsewhere/Deutsch.lng", "Deutsch.lng"}) {
    WriteFile("Config.ini", std::string("[Setup]\r\nLang=") + lang + "\r\n");
    TForm1& f = Make();
    Start();
    EXPECT_EQ(f.LanguageFile, folder_ + "Deutsch.lng") << lang;
    f.LogText.Close();
  }
}

}  // namespace
