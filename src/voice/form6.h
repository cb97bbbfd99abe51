// form6.h - the tone samples window (headless).
#pragma once

#include "ui/form.h"

class TForm6 : public ui::Form {
 public:
  TForm6() : ui::Form("Form6", "TForm6") {}
};

// Created at start-up (null before).
extern TForm6* Form6;
