// form7.h - the compare window: lists the parameters whose values differ between the image
// held before a remote read (PreviousImage) and the image read (NewImage), and takes either
// side into the main window's controls.
#pragma once

#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/text_controls.h"

class TForm7 : public ui::Form {
 public:
  TForm7();

  ui::Label Label1{"Label1"};
  ui::Button Button1{"Button1"};  // "Filter - all"
  ui::Button Button5{"Button5"};  // "Filter - important"
  ui::Button Button3{"Button3"};  // "Return previous value"
  ui::Button Button2{"Button2"};  // "Use new reading value"
  ui::Button Button4{"Button4"};  // "Cancel"
  ui::ListBox ListBox1{"ListBox1"};

  // Names of image bytes 1..256, rebuilt at every show from the main window's captions.
  std::vector<std::string> ParameterNames;

  void FormShow();
  void FormClose();
  void Button1Click();
  void Button5Click();
  void Button3Click();
  void Button2Click();
  void Button4Click();

 private:
  void ListDifferences(bool importantOnly);
  // Puts `image` into the main window's controls, makes it both sides of the comparison and
  // closes: for images that no remote read left, with no controls kept to put back. An image
  // that does not decode (wrong length, no validity marker) is refused with a message: nothing
  // changes and the window stays open.
  bool TakeImage(const std::string& image, const char* logLine);

  // The two images as compared at the last show, normalised.
  std::string comparedPrevious_, comparedNew_;
};

// Created at start-up (null before).
extern TForm7* Form7;
