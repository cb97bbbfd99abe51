// Each voice window's description of the WAV file it takes says what its check accepts: the
// rate named in the label is the rate taken, the other is refused, and the refusal names the
// same rate as the label.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "support/scripted_dialogs.h"
#include "support/wav_bytes.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/wav_file.h"

namespace {

struct Target {
  const char* name;
  voice::VoiceFormat format;
  const char* rateText;  // as the label and the refusal name it
  uint32_t taken;        // a rate the check takes
  uint32_t refused;      // the other device's rate
};

TEST(VoiceFormatLabel, TheLabelTheCheckAndTheRefusalAgree) {
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  ScriptedDialogs dialogs;
  ProgramWindows windows;
  // The language file as shipped leaves the built-in English texts; an empty one does too.
  const std::string file = platform::ProgramDir() + "Empty.lng";
  ASSERT_TRUE(platform::WriteFileAtomically(file, "[Dozozu]\r\n"));
  Form1->LanguageFile = file;
  Form1->LoadLanguage();

  const Target targets[] = {
      {"newer window", voice::VoiceFormat::NewerDevice, "8 kHz", 8000, 11025},
      {"older window", voice::VoiceFormat::VoiceModule, "11 kHz", 11025, 8000},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    const std::string label = t.format == voice::VoiceFormat::NewerDevice
                                  ? Form8->Label11.Caption()
                                  : Form15->Label11.Caption();
    EXPECT_NE(label.find(t.rateText), std::string::npos) << label;
    const char* otherRate = t.format == voice::VoiceFormat::NewerDevice ? "11 kHz" : " 8 kHz";
    EXPECT_EQ(label.find(otherRate), std::string::npos) << label;
    EXPECT_NE(label.find("mono"), std::string::npos) << label;
    EXPECT_NE(label.find("8bit"), std::string::npos) << label;

    wav_bytes::Format format;
    format.rate = t.taken;
    EXPECT_EQ(voice::CheckVoiceWav(wav_bytes::Wav("abcd", format), t.format), "");
    format.rate = t.refused;
    const std::string refusal = voice::CheckVoiceWav(wav_bytes::Wav("abcd", format), t.format);
    EXPECT_NE(refusal.find(t.rateText), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(std::to_string(t.refused) + " Hz"), std::string::npos) << refusal;
  }
  platform::SetProgramDir("");
}

}  // namespace
