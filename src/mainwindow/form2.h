// form2.h - the about window (headless): version, the maker's contact data, the logo, the mail
// and web links, and the hidden gesture that switches the main window's service mode.
#pragma once

#include <string>

#include "mainwindow/about_controls.h"
#include "platform/timer.h"
#include "ui/form.h"
#include "ui/text_controls.h"

class TForm2 : public ui::Form {
 public:
  TForm2();

  MouseLabel Label1{"Label1"};  // first title line
  MouseLabel Label2{"Label2"};  // second title line
  MouseLabel Label3{"Label3"};  // company
  MouseLabel Label4{"Label4"};  // street
  MouseLabel Label5{"Label5"};  // city
  MouseLabel Label6{"Label6"};  // post code
  PictureBox Image1{"Image1"};  // logo
  MousePanel Panel1{"Panel1"};  // version panel
  ui::Label Label10{"Label10"};  // "Version:"
  ui::Label Label11{"Label11"};  // short version
  ui::Label Label7{"Label7"};    // full version
  MouseLabel Label9{"Label9"};   // e-mail link
  MouseLabel Label8{"Label8"};   // web link
  ui::Control Panel2{"Panel2"};  // authorship, shown for a while after the gesture
  ui::Label Label12{"Label12"};
  // Hides Panel2 again.
  platform::Timer Timer1{2500, false};

  void FormShow();
  void Label9Click();
  void Label8Click();
  void FormMouseUp(MouseButton button, ShiftState shift);
  void Timer1Timer();

  // A mouse button released over the window's own surface.
  void UserMouseUp(MouseButton button, ShiftState shift) {
    FireMouseUp([this](MouseButton b, ShiftState s) { FormMouseUp(b, s); }, button, shift);
  }

  // Shows the logo of that name from the program folder when the file is there; otherwise the
  // picture stays as it was.
  void LoadLogo(const std::string& fileName);
};

// Created at start-up (null before).
extern TForm2* Form2;

// File name of the about window's logo in the program folder (a language text).
extern std::string LogoFileName;
