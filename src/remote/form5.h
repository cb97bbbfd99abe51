// form5.h - the information window shown while the line hangs up (headless).
#pragma once

#include "ui/form.h"

class TForm5 : public ui::Form {
 public:
  TForm5() : ui::Form("Form5", "TForm5") {}
};

// Created at start-up (null before).
extern TForm5* Form5;
