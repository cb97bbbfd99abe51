// form2.h - the about window (headless).
#pragma once

#include "ui/form.h"

class TForm2 : public ui::Form {
 public:
  TForm2() : ui::Form("Form2", "TForm2") {}
};

// Created at start-up (null before).
extern TForm2* Form2;
