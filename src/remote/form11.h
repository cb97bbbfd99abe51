// form11.h - the remote read window (headless).
#pragma once

#include "platform/timer.h"
#include "ui/form.h"

class TForm11 : public ui::Form {
 public:
  TForm11() : ui::Form("Form11", "TForm11") {}

  // Steps the remote read script (80 ms); the main window's shut-down switches it off.
  platform::Timer Timer1{80, false};
};

// Created at start-up (null before).
extern TForm11* Form11;
