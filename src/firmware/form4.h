// form4.h - the firmware upgrade window (headless).
#pragma once

#include "ui/form.h"

class TForm4 : public ui::Form {
 public:
  TForm4() : ui::Form("Form4", "TForm4") {}
};

// Created at start-up (null before).
extern TForm4* Form4;
