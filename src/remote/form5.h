// form5.h - the information window shown while the line hangs up at the program's end.
#pragma once

#include "ui/form.h"
#include "ui/text_controls.h"

class TForm5 : public ui::Form {
 public:
  TForm5();

  ui::Label Label1{"Label1"};  // what the program waits for
};

// Created at start-up (null before).
extern TForm5* Form5;
