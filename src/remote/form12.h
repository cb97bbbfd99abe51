// form12.h - the remote write window (headless).
#pragma once

#include "platform/timer.h"
#include "ui/form.h"

class TForm12 : public ui::Form {
 public:
  TForm12() : ui::Form("Form12", "TForm12") {}

  // Steps the remote write script (100 ms); the main window's shut-down switches it off.
  platform::Timer Timer1{100, false};
};

// Created at start-up (null before).
extern TForm12* Form12;
