// The older voice window: settings on show and close, file choice, preview, and the write of
// a message up to the start of its upload.
#include "voice/form15.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "link/running_transfer.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "voice/side_files.h"
#include "voice/voice_coding.h"
#include "voice/voice_link.h"
#include "platform/added_texts.h"

TForm15* Form15 = nullptr;

const std::array<TForm15::Message, TForm15::kMessages>& TForm15::Messages() {
  // One row per message, indexed by the row number that the button handlers capture. Each row
  // names its edit box and buttons by member pointer, so the same handlers serve every row.
  // WriteMessage reads the row's pathNumber, mostLines, capacityLines, secondsPerRatio,
  // secondsOffset and its log texts.
  static const std::array<Message, kMessages> rows{{
      {&TForm15::Edit1, &TForm15::Button1, &TForm15::BitBtn1, &TForm15::Button2, 1, '4', 944,
       943, 5.0, 0.0, "Change msg4: ", "Write msg4 to Dozozu module", "Error write msg4: "},
      {&TForm15::Edit2, &TForm15::Button3, &TForm15::BitBtn2, &TForm15::Button4, 2, '1', 288,
       288, 1.5, 0.3, "Change msg1: ", "Write msg1 to Dozozu module", "Error write msg1: "},
      {&TForm15::Edit3, &TForm15::Button5, &TForm15::BitBtn3, &TForm15::Button6, 3, '3', 384,
       383, 2.0, 0.0, "Change msg3: ", "Write msg2 to Dozozu module", "Error write msg2: "},
      {&TForm15::Edit4, &TForm15::Button7, &TForm15::BitBtn4, &TForm15::Button8, 4, '2', 384,
       383, 2.0, 0.0, "Change msg4: ", "Write msg3 to Dozozu module", "Error write msg3: "},
  }};
  return rows;
}

TForm15::TForm15() : ui::Form("Form15", "Dozozu settings") {
  for (int row = 0; row < kMessages; ++row) {
    const Message& m = Messages()[row];
    (this->*m.select).SetCaption("Select file");
    (this->*m.write).SetCaption("Write to Dozozu");
    (this->*m.select).OnClick = [this, row] { SelectFile(row); };
    (this->*m.play).OnClick = [this, row] { PlayMessage(row); };
    (this->*m.write).OnClick = [this, row] { WriteMessage(row); };
    // A path typed into the box is the message's file, as a chosen one is.
    (this->*m.edit).OnChange = [this, row] {
      // Each change writes the typed text straight into Form1's path store, which PlayMessage,
      // WriteMessage and FormClose's save all read.
      const Message& typed = Messages()[row];
      voice::VoicePath(*Form1, typed.pathNumber) = (this->*typed.edit).Text();
    };
  }
  Label1.SetCaption("Messages");
  GroupBox1.SetCaption("Location (address)");
  GroupBox2.SetCaption("Other messages");
  Label7.SetCaption("H1 - Ater dial  [Pleas wait]");
  Label8.SetCaption("H2 - LED green (call is confirmed)  [Lift location is]");
  Label9.SetCaption("H3 - End of call   [Call will be terminate]");
  Label11.SetCaption("File description:\r\nType: WAV-8bit\r\n11 kHz / mono");
  Label6.SetCaption("Audio device for play");
  Label14.SetCaption("Compres ratio:");
  // The choices cover 0 to 7, the range WriteMessage accepts; WriteMessage still checks the text
  // itself.
  ComboBox2.SetItems({"0", "1", "2", "3", "4", "5", "6", "7"});
  ComboBox2.SetText("0");
  ProgressBar1.SetVisible(false);
  // The default coder: a coding error comes back as an exception, which WriteMessage catches and
  // shows.
  CompressVoiceMessage = [](const std::string& path, int tolerance) {
    VoiceCodingResult result = CodeVoiceFile(path, tolerance);
    if (!result.Error.empty()) throw std::runtime_error(result.Error);
    return VoiceCodingCounts{result.BytesRead, result.CodedCount, result.LineCount,
                             std::move(result.Packed), std::move(result.HexText)};
  };
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
}

TForm15::~TForm15() = default;

void TForm15::FormShow() {
  TForm1& f = *Form1;
  // The paths are read afresh from Form1's store on each show, then copied into the boxes.
  voice::ReadVoicePaths(f, kMessages);
  for (const Message& m : Messages()) (this->*m.edit).SetText(voice::VoicePath(f, m.pathNumber));
  for (int n = 1; n <= kMessages; ++n)
    f.WriteLog("Open msg" + std::to_string(n) + ": " + voice::VoicePath(f, n));
  ComboBox1.SetItems(voice::PreviewDeviceNames());
  if (ComboBox1.Count() > 0) ComboBox1.SetText(ComboBox1.Items().front());
  Label10.SetCaption("");
  LabelResult.SetCaption("");
  Label12.SetCaption("");
  // Paired with ReleaseMainLink in FormClose.
  voice::HoldMainLink(f);
  buttenable();
  Label16.SetCaption("Firmware: " + f.FirmwareVersionText);
}

void TForm15::FormClose() {
  TForm1& f = *Form1;
  // Counting closes lets a WriteMessage that is waiting in PauseBeforeCommand see that the window
  // closed meanwhile.
  ++closes_;
  ProgressBar1.SetVisible(false);
  Label10.SetVisible(false);
  Timer1.SetEnabled(false);
  EndUpload();
  // A write that started but never reached buttenable still holds the transfer commands;
  // uploading_ is cleared so they are released once.
  if (uploading_) {
    uploading_ = false;
    voice::ReleaseTransferCommands(heldCommands_);
  }
  sideWrite_.ReportFailures();
  // Saves whatever the store holds now, typed paths included.
  voice::WriteVoicePaths(f, kMessages);
  voice::ReleaseMainLink(f);
  f.Label108.SetCaption("");
  f.WriteLog(">>>> Dozozu close <<<<");
}

void TForm15::SelectFile(int row) {
  if (voice::UploadRunning()) return;  // the upload's path stays as it was
  TForm1& f = *Form1;
  const Message& m = Messages()[row];
  std::string& path = voice::VoicePath(f, m.pathNumber);
  platform::dialogs::FileDialogRequest request;
  // A stored path shorter than 4 characters counts as none, and the dialog opens in the program's
  // messages folder.
  request.initialDir = path.size() < 4 ? f.ProgramDir + "messages/" : path;
  request.title = "Recorder of message to Vantrelo";
  request.filter = "File with audio (*.WAV *.wav);;All files (*)";
  (this->*m.edit).SetText("");
  const std::optional<std::string> chosen = platform::dialogs::OpenFile(request);
  // A cancelled dialog leaves both the path and the box empty, and nothing is logged.
  path = chosen.value_or("");
  (this->*m.edit).SetText(path);
  if (chosen) f.WriteLog(m.changeLog + path);
}

void TForm15::PlayMessage(int row) {
  // The end of a preview enables the buttons again: never in the middle of an upload.
  if (voice::UploadRunning()) return;
  // OpenAudioPlay frees any earlier player first; an empty AudioPlay skips Play and is freed at
  // the first timer tick, which enables the buttons again.
  OpenAudioPlay(voice::VoicePath(*Form1, Messages()[row].pathNumber));
  buttdisable();
  Timer1.SetEnabled(true);
  if (AudioPlay) AudioPlay->Play();
}

void TForm15::OpenAudioPlay(const std::string& path) {
  FreeAudioPlay();
  AudioPlay = voice::CreatePreviewPlayer(*this, path, AudioDeviceIndex);
}

void TForm15::FreeAudioPlay() { AudioPlay.reset(); }

void TForm15::Timer1Timer() {
  // A stopped player at the end reports the duration; a Duration of 0 ends the preview at the
  // first tick.
  if (!AudioPlay || AudioPlay->GetPosition() >= AudioPlay->Duration()) {
    FreeAudioPlay();
    buttenable();
    Timer1.SetEnabled(false);
  }
}

void TForm15::buttdisable() {
  for (ui::Button* b : {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7,
                        &Button8, &BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4})
    b->SetEnabled(false);
}

void TForm15::buttenable() {
  // The write is over: the side files written meanwhile have had all the time they need.
  sideWrite_.ReportFailures();
  // The write's early exits come through here, so the commands held at its start are released.
  if (uploading_) {
    uploading_ = false;
    voice::ReleaseTransferCommands(heldCommands_);
  }
  // The other voice window's upload (a window shown from code meanwhile) keeps them off.
  if (voice::UploadRunning()) return;
  for (ui::Button* b : {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7,
                        &Button8, &BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4})
    b->SetEnabled(true);
}

void TForm15::WriteMessage(int row) {
  if (voice::UploadRunning()) return;  // one upload at a time, a click from code too
  TForm1& f = *Form1;
  if (!NothingRunsBeside(f, Transfer::Voice)) return;
  uploading_ = true;
  heldCommands_ = voice::HoldTransferCommands(f);
  const Message& m = Messages()[row];
  const std::string path = voice::VoicePath(f, m.pathNumber);
  f.WriteLog(m.writeLog);
  LabelResult.SetCaption("");
  UploadTicks.Restart();
  CapacityLines = m.capacityLines;
  buttdisable();
  // closes_ is sampled before the pause; if FormClose ran during the pause, the counters differ
  // and the write stops, since FormClose has already released the commands.
  const int closes = closes_;
  voice::PauseBeforeCommand(lastEndMs_);
  if (closes != closes_) return;  // closed meanwhile: nothing is sent

  // A tolerance that is no whole number from 0 to 7, a file that cannot be coded: the
  // message, and the window stays usable.
  const std::string& toleranceText = ComboBox2.Text();
  int tolerance = -1;
  // from_chars must use up the whole text: "3" passes, while "3a", " 3" and "" fail, and "8" fails
  // on range.
  const auto parsed = std::from_chars(toleranceText.data(),
                                      toleranceText.data() + toleranceText.size(), tolerance);
  if (parsed.ec != std::errc() || parsed.ptr != toleranceText.data() + toleranceText.size() ||
      tolerance < 0 || tolerance > 7) {
    platform::dialogs::ShowMessage(
        platform::Fill(platform::Added().CompressionRatioNotValid, toleranceText));
    buttenable();
    return;
  }
  VoiceCodingCounts counts;
  try {
    if (path.empty()) throw std::runtime_error(platform::Added().NoFileForMessage);
    if (!CompressVoiceMessage) throw std::runtime_error(platform::Added().VoiceCodingMissing);
    counts = CompressVoiceMessage(path, tolerance);
  } catch (const std::exception& error) {
    platform::dialogs::ShowMessage(error.what());
    buttenable();
    return;
  }
  // Written beside the WAV file while the upload runs (refused too, the files are left).
  sideWrite_.Start({{voice::PackedFilePath(path), std::move(counts.packed)},
                    {voice::HexSideFilePath(path), counts.hexText}});
  hexLines_ = SplitHexLines(counts.hexText);
  // A zero coded count gives a ratio of 0 rather than a division by zero. For example, 20000 bytes
  // read and 5000 coded give 4.0, which is shown as "Compr: 400%".
  const double ratio =
      counts.codedCount > 0 ? static_cast<double>(counts.bytesRead) / counts.codedCount : 0.0;
  Label13.SetCaption("Compr: " + std::to_string(static_cast<int64_t>(ratio * 100)) + "%");
  Label10.SetCaption(
      std::to_string(static_cast<int64_t>(counts.lineCount) * 100 / CapacityLines) + " %");
  Label10.SetVisible(true);
  // The seconds are truncated: a ratio of 4.0 with 2.0 seconds per ratio and an offset of 0.5
  // gives 8.5, shown as " - 8 sec".
  LengthText = " - " +
               std::to_string(static_cast<int64_t>(ratio * m.secondsPerRatio + m.secondsOffset)) +
               " sec";
  f.WriteLog(Label10.Caption());
  f.WriteLog("Original: " + std::to_string(counts.bytesRead));
  f.WriteLog("Compresed: " + std::to_string(counts.codedCount));
  f.WriteLog("Compres ratio: " + toleranceText);
  // Checked only after the figures are shown, so a refused file leaves its percentage on screen.
  if (counts.lineCount > m.mostLines) {
    platform::dialogs::ShowMessage(platform::Added().FileTooBigSize + "\r" +
                                   platform::Added().NotPerformed);
    f.WriteLog(m.refusalLog + path + " file is too big");
    buttenable();
    return;
  }
  StartUpload(row);
}
