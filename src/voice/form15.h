// form15.h - the voice window of the older voice module (headless).
#pragma once

#include "ui/form.h"

class TForm15 : public ui::Form {
 public:
  TForm15() : ui::Form("Form15", "TForm15") {}
};

// Created at start-up (null before).
extern TForm15* Form15;
