/*
 * Drives the tone window through its buttons with a recording audio back end and a temporary
 * program folder, then checks the tone path chosen, the back end's open/play/close log and any
 * dialog texts. The fixture installs the back end and the folder before showing the form, and its
 * destructor restores both, so each test starts with an empty folder and an empty log. Tests write
 * the WAV files they need into that folder before clicking.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "platform/recording_audio.h"
#include "support/scripted_dialogs.h"
#include "support/wav_bytes.h"
#include "voice/form6.h"

namespace {

// The tone window over a program folder of its own, on the recording back end.
class ToneWindow : public ::testing::Test {
 protected:
  // audio_ is taken before ownership moves into InstallBackend and stays usable until the
  // destructor reinstalls previous_; finishAtOnce lets a click return with the sound already
  // ended.
  ToneWindow() {
    auto backend = std::make_unique<platform::audio::RecordingBackend>();
    audio_ = backend.get();
    audio_->finishAtOnce = true;
    previous_ = platform::audio::InstallBackend(std::move(backend));
    platform::SetProgramDir(dir_.path().toStdString());
    form_.Show();
  }
  ~ToneWindow() override {
    platform::SetProgramDir({});
    platform::audio::InstallBackend(std::move(previous_));
  }

  std::string Path(const char* name) { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  platform::audio::RecordingBackend* audio_;
  std::unique_ptr<platform::audio::Backend> previous_;
  TForm6 form_;
};

TEST_F(ToneWindow, EachButtonPlaysItsFileAndReturnsWhenItEnded) {
  wav_bytes::WriteFile(Path("confirm.wav"), wav_bytes::Wav(std::string(400, '\x80')));
  form_.Button3.UserClick();
  EXPECT_EQ(form_.TonePath, Path("confirm.wav"));  // found whatever its case
  EXPECT_EQ(audio_->Log(),
            (std::vector<std::string>{"open " + Path("confirm.wav") + " #-1", "play", "close"}));
  EXPECT_TRUE(dialogs_.Texts().empty());
}

// No file is written here, so the click must end in a dialog naming the expected path, with no
// call reaching the back end.
TEST_F(ToneWindow, AMissingFileGetsAMessageInsteadOfASound) {
  form_.Button14.UserClick();
  EXPECT_EQ(form_.TonePath, Path("Allert.WAV"));
  EXPECT_TRUE(audio_->Log().empty());
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_NE(dialogs_.Texts()[0].find(Path("Allert.WAV")), std::string::npos) << dialogs_.Texts()[0];
  EXPECT_NE(dialogs_.Texts()[0].find("missing"), std::string::npos);
}

TEST_F(ToneWindow, AFileTheAudioSystemRefusesGetsItsReason) {
  wav_bytes::WriteFile(Path("Error.WAV"), "not a sound");
  audio_->failure = platform::audio::OpenFailure::Failed;
  audio_->failureText = "Unsupported media format";
  form_.Button9.UserClick();
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_NE(dialogs_.Texts()[0].find("Unsupported media format"), std::string::npos);
}

// Form1 points at a main window whose log is open in the program folder; Confirm.WAV exists but
// Pickup1.WAV does not, and both clicks must still leave a play line. Form1 is cleared before main
// goes out of scope.
TEST_F(ToneWindow, EveryPlayIsLoggedTheMissingOnesToo) {
  auto main = std::make_unique<TForm1>();
  Form1 = main.get();
  const std::string folder = platform::ProgramDir();
  main->LogText.Open(folder, "caption");
  main->LogEnabled = true;
  wav_bytes::WriteFile(Path("Confirm.WAV"), wav_bytes::Wav(std::string(40, '\x80')));
  form_.Show();
  form_.Button3.UserClick();
  form_.Button1.UserClick();
  main->LogText.Close();
  Form1 = nullptr;
  const std::string log = platform::ReadWholeFile(folder + "LOG_comm_file.TXT").value_or("");
  EXPECT_NE(log.find("\r\nplay: " + folder + "Confirm.WAV\r\nplay: " + folder + "Pickup1.WAV\r\n"),
            std::string::npos)
      << log;
}

TEST_F(ToneWindow, TwelveTonesCancelCloses) {
  EXPECT_FALSE(form_.Button5.Visible());
  int visible = 0;
  // kTones holds pointers to the button members, so .* reaches each button of this form; each bool
  // adds as 0 or 1.
  for (const TForm6::Tone& tone : TForm6::kTones) visible += (form_.*tone.button).Visible();
  EXPECT_EQ(visible, 12);
  form_.Button13.UserClick();
  EXPECT_FALSE(form_.Visible());
}

}  // namespace
