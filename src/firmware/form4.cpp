#include "firmware/form4.h"

#include <algorithm>
#include <atomic>

#include "link/running_transfer.h"
#include "link/usb_link.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/busy_cursor.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/profile.h"

TForm4* Form4 = nullptr;

namespace {

std::string UpperTrimmedExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  const size_t first = ext.find_first_not_of(" \t");
  const size_t last = ext.find_last_not_of(" \t");
  ext = first == std::string::npos ? std::string() : ext.substr(first, last - first + 1);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

std::string RefusalMessage(HexFileRefusal refusal, const TForm1& f) {
  switch (refusal) {
    case HexFileRefusal::None: return {};
    case HexFileRefusal::Folder: return f.MsgFolderNotFile;
    case HexFileRefusal::TooBig: return f.TxtFileTooBigNotPerformed;
    case HexFileRefusal::NotHexName:
    case HexFileRefusal::Unreadable: break;
  }
  return f.MsgErrorFile;
}

}  // namespace

struct TForm4::PendingHexRead {
  std::string path;
  std::atomic<bool> dropped{false}, ready{false};
  ChosenHexFile file;  // once ready
};

TForm4::TForm4() : ui::Form("Form4", "Tool for firmware upgrade"), Boot(Timer2) {
  Button1.SetCaption("Open file *.HEX");
  Button2.SetCaption("Write to Voralis");
  Button3.SetCaption("Cancel");
  Label3.SetCaption("Tessarin");
  Button2.SetEnabled(false);
  ProgressBar1.SetStep(1);
  ProgressBar2.SetStep(1);
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  OnCloseQuery = [this] { return MayClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Memo1.OnKeyPress = [](char& key) { key = 0; };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  hexReadTimer_.SetLooksOnly(true);
  hexReadTimer_.OnTimer = [this] { TakeHexRead(); };
}

TForm4::~TForm4() {
  // The folder's store writes beside the program: it is in before the window is gone (its
  // failure was the program's end's to say).
  fileStores_.TakeEnded(true);
}

TForm1& TForm4::Main() const { return *Form1; }

bool TForm4::MayClose() {
  if (BootRunActive) return false;  // the run lives inside the start button's click
  if (!BlockUploadActive) return true;
  TForm1& f = Main();
  const std::string question = f.MsgFirmwareNotFinished + "\n" + f.MsgFirmwareCloseStops +
                               "\n\n" + f.MsgStopUpgradeAndClose;
  if (platform::dialogs::AskDefaultNo(question, f.MsgDeviceCaption2,
                                      platform::dialogs::Icon::Warning) !=
      platform::dialogs::Answer::Yes)
    return false;
  // The upload may have ended while the question was open; either way nothing more is sent.
  Timer1.SetEnabled(false);
  BlockUploadActive = false;
  return true;
}

const std::string& TForm4::HexText() const {
  const auto& lines = Memo1.Lines();
  if (shownHex_ && shownHexReplacements_ == Memo1.Replacements() &&
      shownHexLines_ == lines.size())
    return *shownHex_;
  size_t length = 0;
  for (const std::string& line : lines) length += line.size() + 2;
  auto text = std::make_shared<std::string>();
  text->reserve(length);
  for (const std::string& line : lines) text->append(line).append("\r\n");
  shownHex_ = std::move(text);
  shownHexReplacements_ = Memo1.Replacements();
  shownHexLines_ = lines.size();
  return *shownHex_;
}

void TForm4::FormShow() {
  TForm1& f = Main();
  f.WriteLog("Go to FIRMWARE programing");
  f.UpdateAppFolder();
  ReportFirmwareFileStore(false);
  platform::profile::ProfileFile ini(config_ini::PathIn(f.ProgramDir));
  FirmwareFile = fileStores_.ReadString(ini, "PATH", "FIRM", f.ProgramDir);
  if (FirmwareFile.size() < 3) FirmwareFile = f.ProgramDir;
  shownFirmwareFile_ = FirmwareFile;
  // Opt-in: a block's first nine bytes in one write, for a loader known to take them so.
  SendBlocksAhead = ini.ReadInteger("Setup", "BLOCKS-AHEAD", 0) == 1;
  Label1.SetCaption("--------");
  Label1.SetFontColor(ui::clWindowText);  // no fault of an earlier showing's run
  ProgressBar1.SetBarColor(ui::clDefault);
  HexTextLength = 0;
  Button3.SetCaption("Cancel");
  Button1.SetEnabled(true);
  Button2.SetEnabled(false);
  Button3.SetEnabled(true);
  DropHexRead();
  Memo1.Clear();
  Label2.SetCaption("");
  ConnectUsbLink(f);
  if (f.UsbConnected && f.UsbLink) {
    f.ReplyImage = ReadUsbReply(f);
    ProgressBar1.SetPosition(0);
    ProgressBar2.SetPosition(0);
    Memo2.Clear();
    Label3.SetCaption(f.NewProtocol ? f.MsgIntercomCaption : f.MsgDeviceCaption);
    Label4.SetCaption("");
    Label5.SetCaption("");
  }
}

void TForm4::FormClose() {
  TForm1& f = Main();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  BlockUploadActive = false;
  DropHexRead();  // nothing of a file still being read reaches the closed window
  FirmwareLog.Close();  // an upload cut short by closing keeps what it logged
  f.FirmwareAbove37 = false;
  f.UpdateAppFolder();
  // The disk's wait is the worker's: the window closes at once, and an unchanged path leaves
  // the file as it was.
  if (FirmwareFile != shownFirmwareFile_) {
    // A store still running keeps its place: its failure is said as well.
    fileStores_.Start(config_ini::PathIn(f.ProgramDir), {{"PATH", "FIRM", FirmwareFile}});
  }
  f.WriteLog("Leave the FIRMWARE programing");
}

void TForm4::ReportFirmwareFileStore(bool wait) {
  // Taken first: a message's own event loop may see the window closed and store anew.
  for (const std::string& path : fileStores_.TakeEnded(wait)) config_ini::ShowWriteError(path);
}

void TForm4::Button1Click() {
  if (BlockUploadActive || BootRunActive) return;  // a run goes on with the file it began with
  TForm1& f = Main();
  platform::dialogs::FileDialogRequest request;
  request.initialDir = FolderOf(FirmwareFile);
  request.defaultSuffix = "HEX";
  request.title = f.MsgHexFileFilterTitle;
  request.filter = f.MsgFileProgramm + " *.HEX (*.HEX *.hex)";
  const auto chosen = platform::dialogs::OpenFile(request);
  if (!chosen || chosen->empty()) return;
  FirmwareFile = *chosen;
  DropHexRead();  // the later choice wins
  if (chosen->size() < 8 || UpperTrimmedExtension(*chosen) != "HEX") {
    ChosenHexFile refused;
    refused.refusal = HexFileRefusal::NotHexName;
    ShowChosenHexFile(*chosen, std::move(refused));
    return;
  }
  // The disk and the check are the worker's: the window goes on meanwhile, with nothing to
  // write until the check is in.
  Button2.SetEnabled(false);
  auto read = std::make_shared<PendingHexRead>();
  read->path = *chosen;
  hexRead_ = read;
  hexReads_.Add([read, newProtocol = f.NewProtocol, version = f.FirmwareVersionText] {
    read->file = ReadChosenHexFile(read->path, newProtocol, version, read->dropped);
    read->ready.store(true, std::memory_order_release);
  });
  hexReadTimer_.SetEnabled(true);
}

void TForm4::DropHexRead() {
  hexReadTimer_.SetEnabled(false);
  if (!hexRead_) return;
  hexRead_->dropped = true;
  // Let go of on the worker: a read it has finished frees its lines there.
  hexReads_.Add([read = std::move(hexRead_)] {});
}

void TForm4::TakeHexRead() {
  if (!hexRead_ || !hexRead_->ready.load(std::memory_order_acquire)) return;
  hexReadTimer_.SetEnabled(false);
  const std::shared_ptr<PendingHexRead> read = std::move(hexRead_);
  ShowChosenHexFile(read->path, std::move(read->file));
}

void TForm4::ShowChosenHexFile(const std::string& path, ChosenHexFile file) {
  TForm1& f = Main();
  HexFileName = path;
  Label2.SetCaption(path);
  if (file.refusal != HexFileRefusal::None) {
    RefuseFile(RefusalMessage(file.refusal, f));
    return;
  }
  if (!file.text) {
    RefuseFile(f.MsgErrorFile);
    return;
  }
  // The file is checked before it is shown, so that a corrupt one never reaches the device.
  const std::string problem = HexCheckMessage(file.check);
  if (!problem.empty()) {
    RefuseFile(problem);
    return;
  }
  Memo1.SetLines(std::move(file.lines));
  Memo1.SetFocus();
  HexTextLength = static_cast<int>(file.text->size());
  // The lines were cut from these bytes: the run reads them as checked, not made anew.
  shownHex_ = std::move(file.text);
  shownHexReplacements_ = Memo1.Replacements();
  shownHexLines_ = Memo1.Lines().size();
  Button2.SetEnabled(!f.FirmwareVersionText.empty());
  Label1.SetCaption(f.MsgHEXFileChecked);
  f.WriteLog("Source : " + HexFileName);
}

void TForm4::RefuseFile(const std::string& message) {
  // The window names the refused file now: nothing of the one before may still be written.
  Button2.SetEnabled(false);
  Memo1.Clear();
  HexTextLength = 0;
  Label1.SetCaption(message);
  platform::dialogs::ShowMessage(message);
}

void TForm4::AllowRetry() {
  Button1.SetEnabled(true);
  Button2.SetEnabled(HexTextLength > 0 && HexFileProblem(HexText()).empty() &&
                     !Main().FirmwareVersionText.empty());
}

bool TForm4::SendText(const std::string& text) {
  TForm1& f = Main();
  f.LastWriteOk = f.UsbLink ? SendUsbString(f, text) : false;
  return f.LastWriteOk;
}

void TForm4::StartLog() {
  TForm1& f = Main();
  f.UpdateAppFolder();
  FirmwareLog.Start(f.ProgramDir + kFirmwareLogName);
  FirmwareLog.WriteLine(FirmwareLogTimeStamp());
  FirmwareLog.WriteLine("========================");
  FirmwareLog.WriteLine(f.MsgSend + "<=>" + f.MsgReceive);
}

void TForm4::ShowLog() {
  FirmwareLog.Close();
  Memo2.SetLines(FirmwareLog.Lines());
}

void TForm4::Button2Click() {
  TForm1& f = Main();
  // Only a checked file goes to a device, whoever presses the button: its enabled state alone
  // does not keep a click from code out.
  if (HexTextLength <= 0 || Memo1.Lines().empty() || HexFileCheckUnderWay() ||
      BlockUploadActive || BootRunActive)
    return;
  if (!NothingRunsBeside(f, Transfer::Firmware)) return;
  const std::string timeText = f.NewProtocol ? f.MsgUpgradeTimeAbout3Minutes
                                             : f.MsgUpgradeTimeCca10minutes;
  const std::string question = timeText + "\n" + f.MsgDoNotInterruptConnection + "\n" +
                               f.MsgDoNotInterruptPower + "\n\n" + f.MsgAreSureUpgradeNewFirmware;
  const std::string caption = f.NewProtocol ? f.MsgIntercomCaption : f.MsgDeviceCaption2;
  if (platform::dialogs::AskDefaultNo(question, caption, platform::dialogs::Icon::Error) !=
      platform::dialogs::Answer::Yes)
    return;
  Button1.SetEnabled(false);
  Button2.SetEnabled(false);
  Button3.SetEnabled(false);
  // After a failed upgrade the user power-cycles the device, which kills the cable's handle
  // (the loader's too): a retry in the same window opens the cable again. A device that
  // comes back in its loader is not on the cable; the run then finds the loader itself.
  ReconnectDeadUsbLink(f);
  // A loader still in the session of a try that ended moments ago would take the request as
  // the next byte of a block: it drops what it holds first.
  if (!f.NewProtocol) LetLoaderDropPartBlock();
  if (!CommunicatorOnCable()) {
    if (!Visible()) return;  // closed meanwhile
    Button3.SetEnabled(true);
    AllowRetry();
    return;
  }
  {
    platform::BusyCursor busy;
    auto& clock = platform::CurrentClock();
    if (!f.NewProtocol && f.FirmwareAbove37) {
      SendStartByte("F");
      clock.SleepProcessingMessages(10);
    }
    SendStartByte("x");
    clock.SleepProcessingMessages(10);
    StartLog();
    Label1.SetFontColor(ui::clWindowText);
    BlockIndex = 1;
    ByteIndex = 1;
    RepliedBytes = 0;
    Quieting = false;
    Pace = platform::Timer::ClassicPace() ? BlockPace::Classic
           : SendBlocksAhead              ? BlockPace::Ahead
                                          : BlockPace::Handshake;
    RestartAsked = false;
    ConnectTries = 0;
    ResendCount = 0;
  }
  if (f.NewProtocol) {
    // The run lives inside this click; the window stays open until it has ended.
    struct RunFlag {
      bool& active;
      ~RunFlag() { active = false; }
    } flag{BootRunActive = true};
    UpdateFirmware();
    return;
  }
  if (!HexFileToFirmwareBlocks()) {
    EndBlockUpload();
    AllowRetry();
    return;
  }
  ProgressBar1.SetRange(0, std::max(0, FirmwareBlockCount / 10 - 1));
  ProgressBar2.SetRange(0, 10);
  // The connection request goes out on ticks alone, at the pace it always had; the blocks
  // then follow the device's replies (Timer1Timer).
  Timer1.SetInterval(platform::Timer::kClassicPeriodMs);
  BlockUploadActive = true;
  Timer1.SetEnabled(true);
}
