// The window side of the newer voice window: settings on show and close, file choice,
// preview, and the enabling of the slot buttons.
#include "voice/form8.h"

#include "controls/colors.h"
#include "controls/container_file.h"
#include "controls/containers.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "voice/voice_link.h"

TForm8* Form8 = nullptr;

TForm8::TForm8()
    : ui::Form("Form8", "Dozozu settings"),
      slots_{{{&GroupBox1, &Edit1, &Button1, &BitBtn1, &Button2},
              {&Label7, &Edit2, &Button3, &BitBtn2, &Button4},
              {&Label8, &Edit3, &Button5, &BitBtn3, &Button6},
              {&Label9, &Edit4, &Button7, &BitBtn4, &Button8},
              {&Label14, &Edit5, &Button9, &BitBtn5, &Button10},
              {&Label17, &Edit6, &Button11, &BitBtn6, &Button12},
              {&Label19, &Edit7, &Button13, &BitBtn7, &Button14},
              {&Label21, &Edit8, &Button15, &BitBtn8, &Button16}}} {
  const char* captions[kSlots] = {"H1 - Location (address)",
                                  "H2 - Call is confirmed  [Lift location is]",
                                  "H3 - Ater dial  [Please wait]",
                                  "H4 - Call will be terminated",
                                  "H5 - End of call",
                                  "H6 - Repeat of call",
                                  "H7 - Programming mode",
                                  "H8 - Start of call"};
  for (int n = 1; n <= kSlots; ++n) {
    const Slot& slot = slots_[n - 1];
    slot.caption->SetCaption(captions[n - 1]);
    slot.select->SetCaption("Select file");
    slot.write->SetCaption("Write to Dozozu");
    slot.select->OnClick = [this, n] { SelectFile(n); };
    slot.play->OnClick = [this, n] { PlaySlot(n); };
    slot.write->OnClick = [this, n] { WriteSlot(n); };
    // A path typed into the box is the slot's file, as a chosen one is.
    slot.edit->OnChange = [this, n] { voice::VoicePath(*Form1, n) = slots_[n - 1].edit->Text(); };
  }
  Label6.SetCaption("Audio device for play");
  Label11.SetCaption("File description:\r\nType: WAV - 8 kHz / mono");
  LuxButton1.SetCaption("Write all");
  // Drawn by the library in its classic look, so the colour it gets while running shows.
  LuxButton1.SetCtlXP(false);
  LuxButton1.SetColor(controls::clBtnFace);
  LuxButton1.SetBounds(LuxButton1.Left(), LuxButton1.Top(), 109, 25);
  // The window's stored layout links the button to the library's own bitmap list.
  LuxButton1.ReadInternalImageList(controls::ContainerSignature(controls::kKindBitmapList));
  ProgressBar1.SetVisible(false);
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  LuxButton1.OnClick = [this] { LuxButton1Click(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Timer3.OnTimer = [this] { Timer3Timer(); };
}

TForm8::~TForm8() = default;

void TForm8::FormShow() {
  TForm1& f = *Form1;
  voice::ReadVoicePaths(f, kSlots);
  for (int n = 1; n <= kSlots; ++n) slots_[n - 1].edit->SetText(voice::VoicePath(f, n));
  for (int n = 1; n <= kSlots; ++n)
    f.WriteLog("Open msg" + std::to_string(n) + ": " + voice::VoicePath(f, n));
  // The list is filled afresh on every showing, so names do not pile up.
  ComboBox1.SetItems(voice::PreviewDeviceNames());
  if (ComboBox1.Count() > 0) ComboBox1.SetText(ComboBox1.Items().front());
  Label10.SetCaption("");
  LabelResult.SetCaption("");
  Label13.SetCaption("");
  voice::HoldMainLink(f);
  buttenable();
  Label16.SetCaption("Firmware: " + f.FirmwareVersionText);
}

void TForm8::FormClose() {
  TForm1& f = *Form1;
  ++closes_;
  Timer3.SetEnabled(false);
  WriteAllRunning = false;
  WriteAllSlot = 0;
  if (uploading_) {
    uploading_ = false;
    voice::ReleaseTransferCommands(heldCommands_);
  }
  LuxButton1.SetColor(controls::clBtnFace);
  LuxButton1.SetEnabled(!voice::UploadRunning());
  ProgressBar1.SetVisible(false);
  Label10.SetVisible(false);
  Timer1.SetEnabled(false);
  if (Timer2.Enabled()) EndTransfer();
  sideWrite_.ReportFailures();
  voice::WriteVoicePaths(f, kSlots);
  voice::ReleaseMainLink(f);
  f.Label108.SetCaption("");
  f.WriteLog(">>>> Voice message handling closed <<<<");
}

void TForm8::SelectFile(int n) {
  if (voice::UploadRunning()) return;  // the upload's path stays as it was
  TForm1& f = *Form1;
  std::string& path = voice::VoicePath(f, n);
  platform::dialogs::FileDialogRequest request;
  request.initialDir = path.size() < 4 ? f.ProgramDir + "messages/" : path;
  request.title = DlgTitleText;
  request.filter = FilterAudioText + " (*.WAV *.wav);;" + FilterAllText + " (*)";
  slots_[n - 1].edit->SetText("");
  const std::optional<std::string> chosen = platform::dialogs::OpenFile(request);
  path = chosen.value_or("");
  slots_[n - 1].edit->SetText(path);
  if (chosen) f.WriteLog("Change msg" + std::to_string(n) + ": " + path);
}

void TForm8::PlaySlot(int n) {
  // The end of a preview enables the buttons again: never in the middle of an upload.
  if (voice::UploadRunning()) return;
  OpenAudioPlay(voice::VoicePath(*Form1, n));
  buttdisable();
  Timer1.SetEnabled(true);
  if (AudioPlay) AudioPlay->Play();
}

void TForm8::OpenAudioPlay(const std::string& path) {
  FreeAudioPlay();
  AudioPlay = voice::CreatePreviewPlayer(*this, path, AudioDeviceIndex);
}

void TForm8::FreeAudioPlay() { AudioPlay.reset(); }

void TForm8::Timer1Timer() {
  // Without a player (none could be made) the preview is over at once.
  if (!AudioPlay || AudioPlay->GetPosition() >= AudioPlay->Duration()) {
    FreeAudioPlay();
    buttenable();
    Timer1.SetEnabled(false);
  }
}

void TForm8::buttdisable() {
  Label10.SetVisible(true);
  Label12.SetCaption("");
  Label12.SetVisible(true);
  Label13.SetVisible(true);
  for (const Slot& slot : slots_)
    for (ui::Button* button : {slot.select, slot.play, slot.write}) button->SetEnabled(false);
  // "Write all" would start a second upload on top of this one.
  LuxButton1.SetEnabled(false);
}

void TForm8::buttenable() {
  // The write is over: the side file written meanwhile has had all the time it needs.
  sideWrite_.ReportFailures();
  if (uploading_) {
    uploading_ = false;
    voice::ReleaseTransferCommands(heldCommands_);
  }
  Label10.SetVisible(false);
  Label12.SetVisible(false);
  Label13.SetVisible(false);
  // The other voice window's upload (a window shown from code meanwhile) keeps them off.
  if (voice::UploadRunning()) return;
  for (const Slot& slot : slots_)
    for (ui::Button* button : {slot.select, slot.play, slot.write}) button->SetEnabled(true);
  if (WriteAllRunning) {
    Timer3.SetEnabled(true);
  } else {
    LuxButton1.SetEnabled(true);
    LuxButton1.SetColor(controls::clBtnFace);
  }
}
