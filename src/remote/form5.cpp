/*
 * Sets up the info window, centred on the main window, with its waiting message.
 */
#include "remote/form5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : ui::Form("Form5", "Info") {
  SetPosition(Position::MainFormCenter);
  Label1.SetCaption("Waiting for hanging line for remote programming");
}
