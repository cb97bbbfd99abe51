// form8.h - the voice window of the newer devices (headless).
#pragma once

#include "ui/form.h"

class TForm8 : public ui::Form {
 public:
  TForm8() : ui::Form("Form8", "TForm8") {}
};

// Created at start-up (null before).
extern TForm8* Form8;
