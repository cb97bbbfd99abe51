// form3.h - the help window (headless).
#pragma once

#include "ui/form.h"

class TForm3 : public ui::Form {
 public:
  TForm3() : ui::Form("Form3", "TForm3") {}
};

// Created at start-up (null before).
extern TForm3* Form3;
