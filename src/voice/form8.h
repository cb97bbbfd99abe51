// form8.h - the voice window of the newer devices (headless).
#pragma once

#include <string>

#include "ui/form.h"

class TForm8 : public ui::Form {
 public:
  TForm8() : ui::Form("Form8", "TForm8") {}

  // Texts of the open-file dialog of a voice file (from the language file).
  std::string DlgTitleText = "Recorder of message to Dozozu";
  std::string FilterAudioText = "File with audio";
  std::string FilterAllText = "All files";
};

// Created at start-up (null before).
extern TForm8* Form8;
