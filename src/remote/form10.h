// form10.h - the interface-box selection and dial window (headless).
#pragma once

#include "ui/form.h"

class TForm10 : public ui::Form {
 public:
  TForm10() : ui::Form("Form10", "TForm10") {}
};

// Created at start-up (null before).
extern TForm10* Form10;
