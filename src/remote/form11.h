// form11.h - the remote read window (headless).
#pragma once

#include "ui/form.h"

class TForm11 : public ui::Form {
 public:
  TForm11() : ui::Form("Form11", "TForm11") {}
};

// Created at start-up (null before).
extern TForm11* Form11;
