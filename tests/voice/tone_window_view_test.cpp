/*
 * Builds the Qt view over a tone window and checks through real QPushButton clicks that the
 * visible buttons are the twelve tones plus Cancel, that a tone button reaches the audio back end
 * with its file from the program folder, and that Cancel hides the form.
 */
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "platform/program_dir.h"
#include "platform/recording_audio.h"
#include "support/scripted_dialogs.h"
#include "support/wav_bytes.h"
#include "ui/views/form_window.h"
#include "voice/form6.h"
#include "voice/views/tone_window_view.h"

namespace {

// Matches the caption exactly and returns the first such child, or nullptr, which the callers
// assert against.
QPushButton* ButtonCaptioned(QWidget& window, const QString& caption) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

TEST(ToneWindowView, TwelveToneButtonsAndCancelEachReachTheirControl) {
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  wav_bytes::WriteFile(dir.filePath("Tick.WAV").toStdString(), wav_bytes::Wav("\x80\x80"));
  auto backend = std::make_unique<platform::audio::RecordingBackend>();
  auto* audio = backend.get();
  audio->finishAtOnce = true;
  auto previous = platform::audio::InstallBackend(std::move(backend));
  ScriptedDialogs dialogs;
  {
    TForm6 form;
    // Captions are set before the view is built; the lookups below find the buttons by these
    // texts.
    form.Button4.SetCaption("Tick to the conversation");
    form.Button13.SetCaption("Cancel");
    ui::views::FormWindow window(form);
    BuildToneWindowView(form, window);
    form.Show();

    int shown = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>()) shown += !button->isHidden();
    EXPECT_EQ(shown, 13);  // twelve tones and Cancel; the relay tone stays hidden

    QPushButton* tick = ButtonCaptioned(window, "Tick to the conversation");
    ASSERT_NE(tick, nullptr);
    tick->click();
    ASSERT_FALSE(audio->Log().empty());
    EXPECT_EQ(audio->Log()[0], "open " + dir.filePath("Tick.WAV").toStdString() + " #-1");

    QPushButton* cancel = ButtonCaptioned(window, "Cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(form.Visible());
  }
  platform::audio::InstallBackend(std::move(previous));
  platform::SetProgramDir({});
}

}  // namespace
