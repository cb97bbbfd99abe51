// form6.h - the tone samples window (headless): each button plays one of the communicator's
// line tones from a WAV file beside the program and returns when it has ended.
#pragma once

#include <string>

#include "ui/buttons.h"
#include "ui/form.h"

class TForm6 : public ui::Form {
 public:
  TForm6();

  // Left column.
  ui::Button Button1{"Button1"};    // "Pickup line typ 1"
  ui::Button Button2{"Button2"};    // "Pickup line typ 2"
  ui::Button Button3{"Button3"};    // "Confirm tone"
  ui::Button Button4{"Button4"};    // "Tick to the conversation"
  ui::Button Button6{"Button6"};    // "Start after reset"
  ui::Button Button14{"Button14"};  // "End of conversation"
  // Right column.
  ui::Button Button7{"Button7"};    // "Hangup line typ 1"
  ui::Button Button8{"Button8"};    // "Hangup line typ 2"
  ui::Button Button9{"Button9"};    // "Error tone"
  ui::Button Button10{"Button10"};  // "Enter to programming"
  ui::Button Button11{"Button11"};  // "Programming tone"
  ui::Button Button12{"Button12"};  // "Empty memory"
  ui::Button Button5{"Button5"};    // "Signalling close relay", never shown
  ui::Button Button13{"Button13"};  // "Cancel"

  // The program folder, taken on every showing.
  std::string ToneFolder;
  // The tone played last.
  std::string TonePath;

  void FormShow();
  // Plays the tone file of that name from ToneFolder; a missing or unplayable file gets a
  // message instead of a sound.
  void PlayTone(const std::string& fileName);
  void Button13Click();

  // The file each play button plays ("Confirm.WAV").
  struct Tone {
    ui::Button TForm6::*button;
    const char* file;
  };
  static const Tone kTones[13];
};

// Created at start-up (null before).
extern TForm6* Form6;
