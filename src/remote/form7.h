// form7.h - the compare window (headless).
#pragma once

#include "ui/form.h"

class TForm7 : public ui::Form {
 public:
  TForm7() : ui::Form("Form7", "TForm7") {}
};

// Created at start-up (null before).
extern TForm7* Form7;
