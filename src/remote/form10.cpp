#include "remote/form10.h"

#include <exception>

#include "mainwindow/form1.h"
#include "link/running_transfer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "remote/hang_up_box.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"

TForm10* Form10 = nullptr;

namespace {

// What the fields may hold once trimmed: they go into the box's command lines as they are,
// so nothing outside the dialling alphabet (a line end above all) may pass.
bool Only(const std::string& text, const char* alphabet) {
  return text.find_first_not_of(alphabet) == std::string::npos;
}
constexpr const char* kDigits = "0123456789";

}  // namespace

bool TForm10::CallFieldsValid() const {
  const std::string number = Trimmed(Edit1.Text());
  const std::string password = Trimmed(Edit2.Text());
  const std::string parallel = Trimmed(Edit3.Text());
  // The telephone field takes what its key filter lets through.
  return !number.empty() && number.size() <= 16 && Only(number, "0123456789*#PRf") &&
         password.size() == 4 && Only(password, kDigits) && parallel.size() <= 1 &&
         Only(parallel, kDigits);
}

TForm10::TForm10() : ui::Form("Form10", "Connect to the communicator by Vantrelo") {
  SetPosition(Position::MainFormCenter);
  Label1.SetCaption("Select the Vantrelo");
  Button1.SetCaption("Cancel");
  Button2.SetCaption("Select");
  Label2.SetCaption("Telephone number:");
  Label7.SetCaption("Parallel com. No:");
  Label4.SetCaption("Password in communicator:");
  CheckBox1.SetCaption("Long timeout for GSM connection");
  CheckBox2.SetCaption("Add # on the end of the telephone number");
  Button3.SetCaption("Cancel");
  Button4.SetCaption("Connect");
  Label6.SetVisible(false);
  Panel2.SetVisible(false);
  Button3.SetVisible(false);
  Button4.SetVisible(false);
  Edit1.SetMaxLength(16);
  Edit3.SetMaxLength(1);
  Edit2.SetMaxLength(4);
  ProgressBar1.SetRange(0, 14);

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  ComboBox1.OnChange = [this] { ComboBox1Change(); };
  ComboBox1.OnKeyPress = [](char& key) { key = 0; };
  Button2.OnClick = [this] { Button2Click(); };
  Edit1.OnKeyPress = Edit1KeyPress;
  Edit2.OnKeyPress = Edit2KeyPress;
  Edit3.OnKeyPress = Edit2KeyPress;
  for (ui::Edit* edit : {&Edit1, &Edit2, &Edit3}) edit->OnChange = [this] { Edit1Change(); };
  Button4.OnClick = [this] { Button4Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button3.OnClick = [this] { Button3Click(); };
}

void TForm10::AppendTrace(const std::string& text) {
  std::vector<std::string> lines = Memo1.Lines();
  if (lines.empty()) lines.emplace_back();
  lines.back() += text;
  Memo1.SetLines(std::move(lines));
}

void TForm10::FormShow() {
  TForm1& f = *Form1;
  CheckBox1.SetChecked(false);
  f.ReplyWaitLimit = 100;
  Label6.SetVisible(false);
  Label3.SetColor(remote::kButtonFace);
  Label3.SetCaption("");
  ProgressBar1.SetPosition(0);
  Edit2.SetText(f.Edit1.Text());

  f.SelectedBox = -1;
  Panel2.SetVisible(false);
  Panel3.SetVisible(false);
  Button3.SetVisible(false);
  Button4.SetVisible(false);
  Button1.SetVisible(true);
  Button2.SetVisible(true);
  Button4.SetEnabled(CallFieldsValid());
  ComboBox1.SetEnabled(true);
  Button2.SetEnabled(true);

  // The box of the last call, when there was one (a menu caption may carry an accelerator).
  std::string remembered = f.N8.Caption();
  if (!remembered.empty() && remembered[0] == '&') remembered.erase(0, 1);
  if (remembered.size() <= 2) remembered.clear();

  std::vector<std::string> serials;
  for (int i = 0; i < f.BoxCountByPrefix && i < TForm1Remote::kBoxSlots; ++i)
    serials.push_back(f.BoxSerials[static_cast<size_t>(i)]);
  ComboBox1.SetItems(serials);
  for (size_t i = 0; i < serials.size(); ++i) {
    if (!remembered.empty() && serials[i] == remembered) {
      f.SelectedBox = static_cast<int>(i);
      ComboBox1.SetItemIndex(f.SelectedBox);
    }
  }
  if (f.SelectedBox < 0 && remembered.size() > 2)
    platform::dialogs::ShowMessage(f.MsgInterfaceBox + " " + remembered + " " + f.MsgNotConnected);
}

void TForm10::ComboBox1Change() { Form1->SelectedBox = ComboBox1.ItemIndex(); }

void TForm10::Button2Click() {
  TForm1& f = *Form1;
  ProgressBar1.SetPosition(1);
  if (Trimmed(ComboBox1.Text()).size() < 2) return;
  if (f.SelectedBox < 0 || f.SelectedBox >= TForm1Remote::kBoxSlots) return;
  const std::string serial = f.BoxSerials[static_cast<size_t>(f.SelectedBox)];
  // The last call's hang-up still needs the old link.
  FinishHangUp();
  try {
    f.BoxLink.reset();
    f.BoxLink = OpenInterfaceBox(serial);
    platform::CurrentClock().Sleep(10);
    f.BoxOpen = true;
  } catch (const TFT232Exception&) {
    platform::dialogs::ShowMessage(f.MsgUSBDeviceInterfaceBox + " " + serial + " " +
                                   f.MsgNotConnected);
    f.N8.SetCaption(serial);
    f.BoxOpen = false;
    Close();
    return;
  }
  f.N8.SetCaption(serial);
  f.N8.SetVisible(true);
  f.N8.SetEnabled(true);
  // The box is reached again: a hang-up it is owed goes out (Connect waits for it).
  SendOwedHangUp();
  Label6.SetCaption(f.MsgPleasFillTelephoneNumberContinue);
  Label6.SetVisible(true);
  Panel2.SetVisible(true);
  Panel3.SetVisible(true);
  Button3.SetVisible(true);
  Button4.SetVisible(true);
  ComboBox1.SetEnabled(false);
  Button2.SetEnabled(false);
  Button1.SetVisible(false);
  Button2.SetVisible(false);
  f.WriteLog("- connected Vantrelo -  > in time: " + ShortDateText() + "-" + ShortTimeText());
  Edit1.SetFocus();
}

void TForm10::Edit1KeyPress(char& key) {
  switch (key) {
    case 'h': case 'H': key = '*'; return;
    case 'k': case 'K': key = '#'; return;
    case 'p': key = 'P'; return;
    case 'r': key = 'R'; return;
    case 'f': case 'P': case 'R': case '*': case '#': case 8: return;
    default:
      if (key < '0' || key > '9') key = 0;
  }
}

void TForm10::Edit2KeyPress(char& key) {
  if (key != 8 && (key < '0' || key > '9')) key = 0;
}

void TForm10::Edit1Change() { Button4.SetEnabled(CallFieldsValid()); }

void TForm10::Button4Click() {
  TForm1& f = *Form1;
  if (!CallFieldsValid()) {
    // Nothing of the fields reaches the box unless all of them can be dialled.
    Button4.SetEnabled(false);
    Label6.SetCaption(f.MsgPleasFillTelephoneNumberContinue);
    Label6.SetVisible(true);
    return;
  }
  // The call has the program from its dial to its hang-up: the cable's poll and pump stop for
  // it, which would cut a transfer on the cable.
  if (!BeginTransfer(f, Transfer::Phone)) return;
  // A hang-up still under way finishes before the new call takes the line.
  FinishHangUp();
  Label6.SetVisible(false);
  Memo1.SetLines({});
  BuildDialScript(f, *this);
  f.RepeatCountA = 0;
  f.RepeatCountB = 0;
  f.RemoteRetries = 0;
  f.RemoteRepeatLimit = 10;
  f.KeepAliveRunning = false;
  f.DialTicks = 0;
  f.ScriptStep = 0;
  f.ScriptLength = 12;
  f.StepWaitTicks = 0;
  f.LoginLoops = 0;
  ProgressBar1.SetPosition(2);
  f.RemoteReceived += BoxReceive(f);
  f.RemoteCursor.emplace();
  f.RemoteSteps.After(100, [&f] {
    SendScriptCommand(f);
    f.Timer3.SetEnabled(true);
  });
  f.ReplyImage.clear();
  f.Dialling = true;
  if (f.SelectedBox >= 0 && f.SelectedBox < TForm1Remote::kBoxSlots)
    f.LineHeldOn = f.BoxSerials[static_cast<size_t>(f.SelectedBox)];
  Button4.SetEnabled(false);
  f.WriteLog("dial: " + Edit1.Text());
}

namespace {

// Both Cancel buttons: hang up and stop dialling.
void StopDialling(TForm1& f) {
  f.N8.SetVisible(false);
  f.N8.SetEnabled(false);
  f.Connect2.SetVisible(false);
  f.Dialling = false;
  f.Timer3.SetEnabled(false);
  f.RemoteSteps.Cancel();
  f.RemoteCursor.reset();
  EndTransfer(f, Transfer::Phone);
}

}  // namespace

void TForm10::Button1Click() {
  TForm1& f = *Form1;
  StopDialling(f);
  // The box counts as closed now; its link is let go once the hang-up is out.
  const bool release = f.BoxOpen;
  f.BoxOpen = false;
  f.BoxReopenSteps.Cancel();
  HangUpBox([&f, release] {
    if (!release) return;
    try {
      f.BoxLink.reset();
    } catch (const std::exception&) {
    }
  });
  f.WriteLog("close remote before connect communicator: " + ShortDateText() + "-" +
             ShortTimeText());
  f.WriteLog(">>> Remote programing ended <<<");
  Close();
}

void TForm10::Button3Click() {
  TForm1& f = *Form1;
  StopDialling(f);
  HangUpBox();
  f.WriteLog("disconnect Vantrelo before connect communicator: " + ShortDateText() + "-" +
             ShortTimeText());
  f.WriteLog(">>> Remote programing ended <<<");
  Close();
}

void TForm10::FormClose() { Form1->ReplyWaitLimit = CheckBox1.Checked() ? 250 : 110; }
