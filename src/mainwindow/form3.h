// form3.h - the help window (headless): one read-only text box with the short help.
#pragma once

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/text_controls.h"

class TForm3 : public ui::Form {
 public:
  TForm3();

  // One line of help; the view wraps it to the box's width.
  ui::Memo Memo1{"Memo1"};

  // The help is the language's help texts joined as they stand, nothing put between them.
  void SetHelpText(const std::vector<std::string>& parts);
};

// Created at start-up (null before).
extern TForm3* Form3;
