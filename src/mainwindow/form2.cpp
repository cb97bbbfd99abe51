/*
 * Drives the about window: it sets its English captions, shows the program version each time it
 * opens, and opens mail and web links built from the main window's texts. Shift+Ctrl+left-click
 * flips the main window's service mode and shows Panel2 until Timer1 fires.
 */
#include "mainwindow/form2.h"

#include "controls/colors.h"
#include "mainwindow/form1.h"
#include "mainwindow/page_handlers.h"
#include "mainwindow/version_text.h"
#include "platform/file_lookup.h"
#include "platform/program_dir.h"
#include "platform/shell.h"

TForm2* Form2 = nullptr;
// Default logo name, used by LoadLogo; a language file may replace it.
std::string LogoFileName = "Kivotek.BMP";

namespace {

// The serial number shows on cream while the service view is on.
constexpr controls::TColor kServiceCream = controls::RGB(255, 251, 240);

// Hands an address to the desktop; whether it could open it is not looked at.
void ExecuteFile(const std::string& address) { platform::shell::OpenAddress(address); }

}  // namespace

TForm2::TForm2() : ui::Form("Form2", "About...") {
  // English texts until a language file replaces them; the maker's data come from there.
  Label1.SetCaption("Program for settins paramters in communicator Voralis");
  Label2.SetCaption("Tessarin - Rezi ruvuzazezodos collection");
  Label10.SetCaption("Version:");
  Label9.SetCaption("Email: ");
  Label9.SetHint("Write Email");
  Label8.SetCaption("WEB : ");
  Label8.SetHint("Connect to the WEB sites");
  Label12.SetCaption("ORVEK  Quendra");
  Panel2.SetVisible(false);

  OnShow = [this] { FormShow(); };
  Label9.OnClick = [this] { Label9Click(); };
  Label8.OnClick = [this] { Label8Click(); };
  // One handler shared by the labels, logo and version panel lets the gesture work over most of
  // the window.
  const MouseUpEvent gesture = [this](MouseButton b, ShiftState s) { FormMouseUp(b, s); };
  for (MouseLabel* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label8})
    label->OnMouseUp = gesture;
  Image1.OnMouseUp = gesture;
  Panel1.OnMouseUp = gesture;
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm2::FormShow() {
  const std::string version = GetVersion(ProgramFileName());
  Label7.SetCaption("(V  " + version + ")");
  // Short form keeps the first four characters, e.g. "2.05.117" gives "2.05".
  Label11.SetCaption(version.substr(0, 4));
}

void TForm2::Label9Click() {
  // Before start-up creates the main window there is no address to open, so the click does
  // nothing.
  if (!Form1) return;
  ExecuteFile(platform::shell::MailLink(Form1->ContactEmail, Form1->InquirySubject));
}

void TForm2::Label8Click() {
  if (!Form1) return;
  ExecuteFile(Form1->WebAddress);
}

void TForm2::FormMouseUp(MouseButton button, ShiftState shift) {
  // Needs the left button with both Shift and Ctrl held.
  if (button != MouseButton::Left || !shift.shift || !shift.ctrl) return;
  Panel2.SetVisible(true);
  Timer1.SetEnabled(true);  // a running timer keeps its period
  // The links stay hidden while Panel2 shows; Timer1Timer brings them back.
  Label8.SetVisible(false);
  Label9.SetVisible(false);
  if (!Form1) return;
  // Each gesture toggles the mode, so a second one switches the service view off.
  Form1->ServiceMode = !Form1->ServiceMode;
  Form1->Label5.SetColor(Form1->ServiceMode ? kServiceCream : controls::clWindow);
  TabSheet21Show(*Form1);
}

void TForm2::Timer1Timer() {
  Panel2.SetVisible(false);
  // One tick is enough: the timer stops itself.
  Timer1.SetEnabled(false);
  Label8.SetVisible(true);
  Label9.SetVisible(true);
}

void TForm2::LoadLogo(const std::string& fileName) {
  // With no name, or no matching file, the current picture stays.
  if (fileName.empty()) return;
  if (auto path = platform::FindFileIgnoringCase(platform::ProgramDir(), fileName))
    Image1.SetPictureFile(*path);
}
