#include <gtest/gtest.h>

#include <filesystem>

#include "mainwindow/command_result.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "support/wav_bytes.h"
#include "voice_fixture.h"

namespace {

class Form15Test : public VoiceTest {
 protected:
  Form15Test() {
    window_ = std::make_unique<TForm15>();
    Form15 = window_.get();
  }
  ~Form15Test() override {
    Form15 = nullptr;
    window_.reset();
  }
  TForm15& W() { return *window_; }

  bool WindowIdle() const {
    for (const auto* b : {&window_->Button2, &window_->Button4, &window_->BitBtn1})
      if (!b->Enabled()) return false;
    return !window_->Timer2.Enabled() && !window_->ProgressBar1.Visible();
  }

 private:
  std::unique_ptr<TForm15> window_;
};

// A data line of 64 bytes as hex digits: bytes first, first + 1, ...
std::string DataLine(int first, size_t bytes = 64) {
  static const char* digits = "0123456789ABCDEF";
  std::string line;
  for (size_t i = 0; i < bytes; ++i) {
    const int v = (first + static_cast<int>(i)) & 0x7F;
    line.push_back(digits[v >> 4]);
    line.push_back(digits[v & 15]);
  }
  return line;
}

// The 64 bytes of a data line as the module must receive them: pairs swapped.
std::string Swapped(int first) {
  std::string bytes;
  for (int i = 0; i < 64; i += 2) {
    bytes.push_back(static_cast<char>((first + i + 1) & 0x7F));
    bytes.push_back(static_cast<char>((first + i) & 0x7F));
  }
  return bytes;
}

TEST_F(Form15Test, EachDataLineGoesOnceSwappedThenFillUntilTheModuleIsFull) {
  auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  // The side files the coding leaves: three data lines, the last one written twice.
  const std::string wav = Wav("h1.wav", std::string(500, '\x80'));
  const std::string d1 = DataLine(1), d2 = DataLine(65), d3 = DataLine(3, 2) + std::string(124, 'F');
  const std::string side = d1 + "\r\n\r\n" + d2 + "\r\n\r\n" + d3 + "\r\n" + d3 + "\r\n";
  W().CompressVoiceMessage = [&](const std::string&, int) {
    return VoiceCodingCounts{30000, 10000, 4, "packed", side};
  };
  F().VoicePath2 = wav;
  W().Button4.UserClick();  // H1: digit '1', 288 blocks
  ASSERT_TRUE(Clock().RunUntil([&] { return WindowIdle(); }, 60000));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Voice message written");

  const std::string& blocks = module.Blocks('1');
  ASSERT_EQ(blocks.size(), 288u * 64);
  EXPECT_EQ(blocks.substr(0, 64), Swapped(1));
  EXPECT_EQ(blocks.substr(64, 64), Swapped(65));
  std::string third = {'\x04', '\x03'};
  third.append(62, '\xFF');  // "FF" pairs of the padded line, swapped among themselves
  EXPECT_EQ(blocks.substr(128, 64), third);
  EXPECT_EQ(blocks.substr(192), std::string(blocks.size() - 192, '\x80'));
  // The identification request, then the start sequence: 'N', 'M', the message's digit.
  const auto& wire = module.Received();
  EXPECT_EQ(std::string(wire.begin(), wire.begin() + 4), "VNM1");
  EXPECT_EQ(W().Label13.Caption(), "Compr: 300%");
  EXPECT_EQ(W().Label10.Caption(), "1 % - 4 sec");
}

TEST_F(Form15Test, AMessageTooBigForItsMemoryIsRefusedPerItsOwnLimit) {
  struct Case { int row; int lines; bool refused; };
  for (Case c : {Case{1, 288, false}, Case{2, 384, true}, Case{3, 384, true}, Case{0, 944, true},
                 Case{0, 943, false}}) {
    PlugQuiet(std::make_shared<sim::SimVoiceModule>());
    const std::string wav = Wav("m.wav", "x");
    W().CompressVoiceMessage = [&](const std::string&, int) {
      return VoiceCodingCounts{100, 50, c.lines, "", DataLine(0) + "\r\n" + DataLine(0) + "\r\n"};
    };
    voice::VoicePath(F(), TForm15::Messages()[c.row].pathNumber) = wav;
    (W().*TForm15::Messages()[c.row].write).UserClick();
    EXPECT_EQ(W().Timer2.Enabled(), !c.refused) << c.row << " " << c.lines;
    if (c.refused) {
      EXPECT_TRUE(WindowIdle());
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages().back(), "File is too big size\r- not performed!");
    }
    W().Timer2.SetEnabled(false);
    W().buttenable();
    Pull();  // the next case's module is a fresh one, not one left waiting for a block
  }
}

TEST_F(Form15Test, SilenceGetsTheFillPushThenTheTimeOutMessage) {
  auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  module.VoiceFault().silent = true;
  const std::string wav = Wav("h2.wav", "x");
  W().CompressVoiceMessage = [](const std::string&, int) {
    return VoiceCodingCounts{100, 50, 2, "", DataLine(0) + "\r\n" + DataLine(0) + "\r\n"};
  };
  F().VoicePath3 = wav;
  W().Button6.UserClick();
  ASSERT_TRUE(Clock().RunUntil([&] { return WindowIdle(); }, 60000));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], F().MsgRemoteCommError);
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Voice message not written");
  const auto& wire = module.Received();
  ASSERT_EQ(wire.size(), 1u + 3 + 64);
  EXPECT_EQ(std::string(wire.begin(), wire.begin() + 4), "VNM3");
  EXPECT_EQ(std::string(wire.begin() + 4, wire.end()), std::string(64, '\x80'));
}

TEST_F(Form15Test, AFileNamedLikeItsOwnSideFileIsRefusedAndLeftAsItWas) {
  auto& module = PlugQuiet(std::make_shared<sim::SimVoiceModule>());
  const std::string wav = wav_bytes::Wav(std::string(300, '\x80'), {1, 1, 11025, 8});
  const struct {
    const char* file;
    const char* sideFiles[2];  // must not appear
  } cases[] = {{"own.TXT", {"ownk.TXT", nullptr}}, {"msg.txt", {"msg.TXT", "msgk.TXT"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(c.file, wav);
    F().VoicePath2 = PathIn(c.file);
    const size_t shown = Messages().size();
    W().Button4.UserClick();
    EXPECT_TRUE(WindowIdle());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_NE(Messages().back().find("is not a WAV file."), std::string::npos);
    EXPECT_EQ(ReadFile(c.file), wav);
    for (const char* side : c.sideFiles) {
      if (side) {
        EXPECT_FALSE(std::filesystem::exists(PathIn(side))) << side;
      }
    }
  }
  EXPECT_TRUE(module.Received().empty());
}

TEST_F(Form15Test, NoCableGivesTheNotConnectedMessage) {
  const std::string wav = Wav("h3.wav", "x");
  W().CompressVoiceMessage = [](const std::string&, int) {
    return VoiceCodingCounts{100, 50, 2, "", ""};
  };
  F().VoicePath4 = wav;
  W().Button8.UserClick();
  EXPECT_TRUE(WindowIdle());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], F().TxtVoiceModuleNotConnected);
}

// The poll opens the window for a voice module; closed by the user it stays closed while the
// same module stays on the cable, and opens again once the cable has shown no device.
TEST_F(Form15Test, AClosedVoiceWindowOpensAgainOnlyAfterTheCableShowedNoDevice) {
  int opened = 0;
  W().RunModalLoop = [&] {
    ++opened;
    W().Close();
  };
  F().CheckBox38.SetChecked(false);  // the older generation: this window
  auto module = std::make_shared<sim::SimVoiceModule>();
  Plug(module);
  ASSERT_TRUE(Clock().RunUntil([&] { return opened == 1; }, 15000));
  Clock().Advance(10000);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(F().Timer2.Enabled());
  EXPECT_TRUE(F().alker1.Visible());  // the user may open it again
  module->SetPulled(true);
  Clock().Advance(3000);
  EXPECT_EQ(opened, 1);
  module->SetPulled(false);
  EXPECT_TRUE(Clock().RunUntil([&] { return opened == 2; }, 15000));
}

// Both windows take their paths from "Config.ini" when shown and put them back when closed.
TEST_F(Form15Test, VoiceWindowsReadPathsOnShowAndWriteThemOnClose) {
  WriteFile("Config.ini", "[PATH]\r\nAUDIO1=a.wav\r\nAUDIO4=d.wav\r\nAUDIO8=h.wav\r\n");
  W().Show();
  EXPECT_EQ(W().Edit1.Text(), "a.wav");
  EXPECT_EQ(W().Edit4.Text(), "d.wav");
  F().VoicePath1 = "";  // as a cancelled file dialog leaves it
  F().VoicePath2 = "b.wav";
  W().Close();
  EXPECT_TRUE(F().Timer2.Enabled());
  voice::FinishVoicePathWrite();  // the close leaves the disk's wait to a worker
  std::string ini = ReadFile("Config.ini");
  EXPECT_NE(ini.find("AUDIO2=b.wav"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("AUDIO1=a.wav"), std::string::npos) << ini;

  TForm8 newer;
  Form8 = &newer;
  newer.Show();
  EXPECT_EQ(newer.Edit2.Text(), "b.wav");
  EXPECT_EQ(newer.Edit8.Text(), "h.wav");
  F().VoicePath7 = "g.wav";
  newer.Close();
  Form8 = nullptr;
  voice::FinishVoicePathWrite();
  ini = ReadFile("Config.ini");
  EXPECT_NE(ini.find("AUDIO7=g.wav"), std::string::npos) << ini;
  EXPECT_NE(ini.find("AUDIO8=h.wav"), std::string::npos) << ini;
}

}  // namespace
