#include "mainwindow/form1_window_commands.h"

#include <optional>
#include <utility>

#include "firmware/form4.h"
#include "link/kept_read.h"
#include "link/running_transfer.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "platform/audio_devices.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "remote/form7.h"
#include "voice/form15.h"
#include "voice/form6.h"
#include "voice/form8.h"

namespace {

void ShowCentredModal(ui::Form* form) {
  if (!form) return;
  form->SetPosition(ui::Form::Position::MainFormCenter);
  form->ShowModal();
}

void ShowModal(ui::Form* form) {
  if (form) form->ShowModal();
}

// The service pop-up commands reset one counter but then write every parameter the window
// shows (after File > New, the factory defaults over the device's configuration). When the
// write can start, the user is asked first, and Enter keeps the device as it is.
bool ConfirmFullWrite(TForm1& f) {
  if (!f.Writeparameters1.Enabled()) return true;  // only the display is reset
  using namespace platform::dialogs;
  return AskDefaultNo(f.MsgFullWrite + "\n" + f.MsgWriteThemAll, f.MsgFullWriteCaption) ==
         Answer::Yes;
}

}  // namespace

TForm1WindowCommands::TForm1WindowCommands() {
  Exit1.SetCaption("Exit");
  Sampleoftones1.SetCaption("Sample of tones");
  About1.SetCaption("About ...");
  Compare1.SetCaption("Compare of read ");
  Compare1.SetEnabled(false);
  PopupMenu2.SetCaption("PopupMenu2");
}

TForm1& TForm1WindowCommands::Self() { return static_cast<TForm1&>(*this); }

void TForm1WindowCommands::WireWindowCommands() {
  TForm1& f = Self();
  Exit1.OnClick = [this] { Exit1Click(); };
  Sampleoftones1.OnClick = [this] { Sampleoftones1Click(); };
  f.Firmwareupgrade1.OnClick = [this] { Firmwareupgrade1Click(); };
  About1.OnClick = [this] { About1Click(); };
  Compare1.OnClick = [this] { Compare1Click(); };
  f.Uploadvoicemessages1.OnClick = [this] { Uploadvoicemessages1Click(); };
  f.alker1.OnClick = [this] { alker1Click(); };
  f.dELETE1.OnClick = [this] { dELETE1Click(); };
  f.Deleteresets1.OnClick = [this] { Deleteresets1Click(); };
  f.Defaultvalue1.OnClick = [this] { Defaultvalue1Click(); };
  for (ui::MenuItem* item : {&f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1}) PopupMenu2.Add(item);
}

void TForm1WindowCommands::Exit1Click() { Self().Close(); }

void TForm1WindowCommands::Sampleoftones1Click() {
  platform::CurrentClock().ProcessMessages();
  if (platform::audio::OutputDeviceCount() > 0) {
    ShowCentredModal(Form6);
  } else {
    platform::dialogs::ShowMessage(Self().MsgNoSoundCard);
  }
}

void TForm1WindowCommands::Firmwareupgrade1Click() {
  TForm1& f = Self();
  // The window keeps handling its messages through the pause; a second click meanwhile
  // opens nothing more.
  static bool opening = false;
  if (opening) return;
  // The window takes the cable from the poll and the pump: never from under a transfer.
  if (!BeginTransfer(f, Transfer::Firmware)) return;
  f.Timer2.SetEnabled(false);
  f.Timer1.SetEnabled(false);
  f.PollEnabled = false;
  f.IdentAsked = false;  // the firmware window takes the cable: no answer is awaited
  {
    struct Opening {
      Opening() { opening = true; }
      ~Opening() { opening = false; }
    } pause;
    platform::CurrentClock().SleepProcessingMessages(50);
  }
  // The poll comes back however the firmware window ends, or the cable would never be
  // looked at again; the pump stays off.
  struct RestartPoll {
    TForm1& f;
    ~RestartPoll() {
      f.PollEnabled = true;
      f.Timer2.SetEnabled(true);
      EndTransfer(f, Transfer::Firmware);
    }
  } restart{f};
  ShowCentredModal(Form4);
}

void TForm1WindowCommands::About1Click() {
  platform::CurrentClock().ProcessMessages();
  ShowCentredModal(Form2);
}

void TForm1WindowCommands::Help2Click() {
  platform::CurrentClock().ProcessMessages();
  ShowCentredModal(Form3);
}

void TForm1WindowCommands::Compare1Click() { ShowModal(Form7); }

namespace {

// A voice window takes the cable from the poll and the pump while it is shown: never from
// under a transfer, and nothing else starts until it has closed.
bool ShowVoiceWindow(TForm1& f, ui::Form* form) {
  if (!BeginTransfer(f, Transfer::Voice)) return false;
  struct End {
    TForm1& f;
    ~End() { EndTransfer(f, Transfer::Voice); }
  } end{f};
  ShowCentredModal(form);
  return true;
}

}  // namespace

void TForm1WindowCommands::Uploadvoicemessages1Click() { ShowVoiceWindow(Self(), Form8); }

void TForm1WindowCommands::alker1Click() {
  if (!ShowVoiceWindow(Self(), Self().NewGeneration ? static_cast<ui::Form*>(Form8) : Form15))
    return;
  // Closed by the user: the poll must not open it again for the same module.
  Self().VoiceModuleDismissed = true;
}

void TForm1WindowCommands::dELETE1Click() {
  TForm1& f = Self();
  if (!NoTransferRuns(f) || !ConfirmFullWrite(f)) return;
  f.WriteParametersWith([&f] {
    f.Label7.SetCaption("0");
    MarkKeptFieldChanged(f, 12);  // the service time goes out as 0, not as read
  });
}

void TForm1WindowCommands::Deleteresets1Click() {
  TForm1& f = Self();
  if (!NoTransferRuns(f) || !ConfirmFullWrite(f)) return;
  f.WriteParametersWith([&f] {
    f.ResetCounterText = std::string("0");
    MarkKeptFieldChanged(f, 14);  // the reset counter goes out as 0, not as read
  });
}

// Writes the factory value of every parameter over the device's whole configuration, as the
// counter commands do: Enter keeps the device as it is.
void TForm1WindowCommands::Defaultvalue1Click() {
  using namespace platform::dialogs;
  TForm1& f = Self();
  // The window's parameters are what a remote write running now sends: they stay.
  if (!NoTransferRuns(f)) return;
  const Answer answer = AskDefaultNo(
      "Do you want to overwrite the default settings in the Alarm communicator?\n" +
          f.MsgDefaultEveryParameter,
      "Rewrite ?");
  if (answer != Answer::Yes) return;
  f.WriteParametersWith([&f] {
    // What identifies the device is no parameter: it goes back as the device holds it, as
    // kept from its read or, with none kept, as it answers right before the write.
    std::optional<KeptRead> kept;
    if (const KeptRead* read = KeptReadFor(f, f.Label108.Caption().c_str())) kept = *read;
    if (!kept) f.WriteIdentificationAsAnswered();
    f.SetDefaultParameters();
    KeepIdentificationOnly(f, std::move(kept));
  });
}
