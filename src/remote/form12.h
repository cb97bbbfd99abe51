// form12.h - the remote write window (headless).
#pragma once

#include "ui/form.h"

class TForm12 : public ui::Form {
 public:
  TForm12() : ui::Form("Form12", "TForm12") {}
};

// Created at start-up (null before).
extern TForm12* Form12;
