/*
 * Wires each of the thirteen table entries to a click that plays its WAV tone from the program
 * folder. The folder is read on every showing, or on the first play if the window was never shown.
 * A play waits under a busy cursor until the tone ends. A missing file or a play error shows a
 * message instead, and every attempt is logged.
 */
#include "voice/form6.h"

#include "mainwindow/form1.h"
#include "platform/audio_player.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/program_dir.h"
#include "platform/added_texts.h"

TForm6* Form6 = nullptr;

// Button5 is wired like the others, though the constructor hides it.
const TForm6::Tone TForm6::kTones[13] = {
    {&TForm6::Button1, "Pickup1.WAV"},   {&TForm6::Button2, "Pickup2.WAV"},
    {&TForm6::Button3, "Confirm.WAV"},   {&TForm6::Button4, "Tick.WAV"},
    {&TForm6::Button6, "Start.WAV"},     {&TForm6::Button14, "Allert.WAV"},
    {&TForm6::Button7, "Hangup1.WAV"},   {&TForm6::Button8, "Hangup2.WAV"},
    {&TForm6::Button9, "Error.WAV"},     {&TForm6::Button10, "Entertoprogram.WAV"},
    {&TForm6::Button11, "Programing.WAV"}, {&TForm6::Button12, "Emptymemory.WAV"},
    {&TForm6::Button5, "Lock.WAV"},
};

TForm6::TForm6() : ui::Form("Form6", "Samples of audio signals") {
  for (const Tone& tone : kTones) {
    const std::string file = tone.file;
    (this->*tone.button).OnClick = [this, file] { PlayTone(file); };
  }
  Button5.SetVisible(false);
  Button13.OnClick = [this] { Button13Click(); };
  OnShow = [this] { FormShow(); };
}

void TForm6::FormShow() {
  // Before start-up creates the main window, the folder comes from the platform instead.
  if (Form1) {
    Form1->UpdateAppFolder();
    ToneFolder = Form1->ProgramDir;
  } else {
    ToneFolder = platform::ProgramDir();
  }
}

void TForm6::PlayTone(const std::string& fileName) {
  // A click from code before any showing still gets a folder.
  if (ToneFolder.empty()) FormShow();
  // A tone file is found whatever the case of its name ("pickup1.wav" serves for "Pickup1.WAV").
  const std::optional<std::string> found = platform::FindFileIgnoringCase(ToneFolder, fileName);
  // A missing file still gets a full path, so the log and the message name the file looked for.
  TonePath = found.value_or(ToneFolder + fileName);
  std::string error;
  if (found) {
    platform::BusyCursor busy;
    error = platform::audio::PlayToEnd(TonePath);
  } else {
    error = platform::Added().ToneFileMissing;
  }
  if (Form1) Form1->WriteLog("play: " + TonePath);
  // An empty error text means the tone played.
  if (!error.empty())
    platform::dialogs::ShowMessage(platform::Fill(platform::Added().ToneCannotBePlayed, TonePath) +
                                   "\n" + error);
}

void TForm6::Button13Click() { Close(); }
