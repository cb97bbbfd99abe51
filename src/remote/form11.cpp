#include "remote/form11.h"

#include <array>
#include <functional>
#include <utility>

#include "link/alarm_image_codec.h"
#include "link/running_transfer.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "remote/block_digits.h"
#include "remote/form10.h"
#include "remote/interface_box.h"
#include "remote/parameter_snapshot.h"
#include "remote/remote_script.h"
#include "remote/remote_session.h"
#include "remote/report_file_name.h"

TForm11* Form11 = nullptr;

namespace {

struct BlockAddress {
  int bank;
  int block;
};

// Reading order of the blocks of groups 1 (basic), 2 (emergency numbers), 3 (other numbers).
const std::array<std::vector<BlockAddress>, 3> kGroups{{
    {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 7}},
    {{1, 5}, {1, 6}, {1, 7}, {2, 0}, {2, 1}, {2, 2}},
    {{2, 3}, {2, 4}, {2, 5}, {2, 6}},
}};

constexpr int kImageItems = 256;

bool Gsm() { return Form10 && Form10->CheckBox1.Checked(); }

bool EndsWith(const std::string& text, const std::string& tail) { return text.ends_with(tail); }

// Digits of the service password (image items 4..7, in the first block) as the report shows
// them: masked, as the log and the write report do.
std::string MaskedBlockReply(const std::string& reply, int bank, int block) {
  if (bank != 1 || block != 0) return reply;
  std::string masked = reply;
  for (size_t i = 6; i < 14 && i < masked.size(); ++i)
    if (masked[i] != '\r' && masked[i] != '\n') masked[i] = '*';
  return masked;
}

void StepProgress(ui::ProgressBar& bar) {
  if (bar.Position() >= bar.Max()) bar.SetRange(bar.Min(), bar.Position() + 1);
  bar.SetPosition(bar.Position() + 1);
}

void AddToLabel(ui::Label& label, int n) {
  int value = 0;
  try {
    value = label.Caption().empty() ? 0 : std::stoi(label.Caption());
  } catch (const std::exception&) {
  }
  label.SetCaption(std::to_string(value + n));
}

}  // namespace

TForm11::TForm11() : ui::Form("Form11", "Reading of selected parameters from the communicator") {
  SetPosition(Position::MainFormCenter);
  CheckBox1.SetCaption("Read all parameters of basic module Alarm");
  CheckBox3.SetCaption("Read all 6 emergency telephone numbers");
  CheckBox4.SetCaption("Read service, technical, counter INP3 and two last call numbers");
  Button1.SetCaption("Read data");
  Button2.SetCaption("Cancel");
  GroupBox6.SetCaption("Action to file");
  CheckBox2.SetCaption("Log File");
  Label1.SetCaption("Name of file:");
  ProgressBar1.SetRange(0, 10);

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Close(); };
  CheckBox2.OnClick = [this] { CheckBox2Click(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

bool TForm11::OpenReport() {
  CloseReport(report_);
  const auto path = SafeReportPath(Edit1.Text());
  if (!path) return false;
  if (!report_.Create(*path)) {
    platform::dialogs::ShowMessage(Form1->MsgErrorFile + ": " + *path);
    return false;
  }
  report_.Line("Read report " + ShortDateText() + "-" + ShortTimeText());
  report_.Line("Communicator on telephone number :" + (Form10 ? Form10->Edit1.Text() : "") +
               "  - number of communicator :" + (Form10 ? Form10->Edit3.Text() : "") + "  - " +
               (Gsm() ? "GSM connection" : "normal connection"));
  return true;
}

void TForm11::Report(const std::string& line) {
  if (CheckBox2.Checked()) report_.Line(line);
}

void TForm11::FormShow() {
  ReadFormReady = false;
  ReadFinished = false;
  ProgressBar1.SetRange(0, 10);
  ProgressBar1.SetPosition(0);
  CheckBox2.SetChecked(true);
  Label5.SetCaption("");
  Label2.SetCaption("");
  Edit1.SetText("LF-R-" + Form1->ReportDate + "-" + Form1->ReportTime);
  OpenReport();
  CheckBox1.SetChecked(true);
  CheckBox3.SetChecked(true);
  CheckBox4.SetChecked(true);
  ReadFormReady = true;
}

void TForm11::CheckBox2Click() {
  if (!ReadFormReady) return;
  if (!CheckBox2.Checked()) {
    CloseReport(report_);
    return;
  }
  if (!SafeReportPath(Edit1.Text())) {
    platform::dialogs::ShowMessage(Form1->MsgPleasFillNameFileLog);
    ReadFormReady = false;
    CheckBox2.SetChecked(false);
    ReadFormReady = true;
    Edit1.SetFocus();
    return;
  }
  OpenReport();
}

void TForm11::SendRequest(TForm1& f, const std::string& tail) {
  const std::string command =
      "ATDE8*" + std::to_string(ReadBank) + std::to_string(ReadBlock) + kCrLf;
  f.BoxSendStatus = BoxSend(f, command);
  Report("> " + command);
  if (!tail.empty()) Report(tail);
}

// The controls as an image, the groups not read keep these values. A control whose value
// cannot be encoded would leave whatever an earlier encode stored in its items, and the read
// would put that into the controls: the read does not start, and the message names it.
std::optional<std::string> TForm11::StartImage(TForm1& f) {
  if (const auto problem = ValidateAlarmImage(f, kImageItems)) {
    const std::string name =
        problem->meaning.empty() ? problem->control : problem->meaning + " (" + problem->control + ")";
    platform::dialogs::ShowMessage(f.MsgParameterValueNotValidRead + "\r\n" + name +
                                   ": \"" + problem->text + "\"\r\n" + problem->allowed);
    return std::nullopt;
  }
  // Encoded into an array of the read's own: the cable's send array belongs to its write. An
  // item no control sets (a radio group without a ticked button) stays 255.
  ParameterArray items;
  items.Fill(255);
  EncodeAlarmImage(f, kImageItems, items);
  std::string image(kImageItems, '\0');
  for (int i = 1; i <= kImageItems; ++i)
    image[static_cast<size_t>(i - 1)] = static_cast<char>(items[i] & 0xFF);
  image[15] = static_cast<char>(85);
  return image;
}

void TForm11::Button1Click() {
  TForm1& f = *Form1;
  if (reading_ || !NothingRunsBeside(f, Transfer::Phone)) return;
  const bool anyGroup = CheckBox1.Checked() || CheckBox3.Checked() || CheckBox4.Checked();
  // Refused before the compare command is offered: its images stay those of the last read.
  const auto start = anyGroup ? StartImage(f) : std::nullopt;
  if (anyGroup && !start) return;
  if (!anyGroup) {
    platform::dialogs::ShowMessage(f.MsgNothingSelectedReading);
    return;
  }
  // "Return previous value" gives back exactly these controls, whatever becomes of the read.
  f.ControlsBeforeRead = std::make_shared<const ParameterSnapshot>(ParameterSnapshot::Take(f));
  f.GroupsRead = {};
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &Edit1, &Button1})
    c->SetEnabled(false);
  ProgressBar1.SetRange(0, 1);
  ProgressBar1.SetPosition(1);
  PauseKeepAlive(f);

  f.ReplyImage.clear();
  f.RepeatCountA = f.RepeatCountB = f.RemoteRetries = 0;
  f.DtmfAckTicks = f.RemoteWriteRepeats = f.DialTicks = 0;
  f.RemoteRepeatLimit = 10;
  f.ScriptLength = 5;
  f.ChecksumPhase = false;
  ReceiveArmed = false;
  BlockRepeats = 0;
  DrainBox(f);
  BlockDigits.clear();
  ReceivedChecksumText.clear();
  block_.clear();

  // The working image starts as the values shown, so blocks not read keep them. Until the
  // read is complete both compare images are the controls as they stand: a compare after a
  // read that failed offers nothing else to take.
  startImage_ = *start;
  f.ReplyImage = startImage_;
  f.PreviousImage = startImage_;
  f.NewImage = startImage_;
  // The images of an earlier read are gone: compare comes back once this read has taken its
  // groups.
  f.Compare1.SetEnabled(false);
  readGroups_ = {CheckBox1.Checked(), CheckBox3.Checked(), CheckBox4.Checked()};

  int maximum = 1;
  if (CheckBox4.Checked()) ReadGroup = 3, maximum += 8;
  if (CheckBox3.Checked()) ReadGroup = 2, maximum += 12;
  if (CheckBox1.Checked()) ReadGroup = 1, maximum += 12;
  ProgressBar1.SetRange(0, maximum);
  blockIndex_ = 0;
  const BlockAddress first = kGroups[static_cast<size_t>(ReadGroup - 1)][0];
  ReadBank = first.bank;
  ReadBlock = first.block;
  Label5.SetCaption("0");
  Label2.SetCaption(std::to_string(ReadBank) + "-" + std::to_string(ReadBlock) + "-" +
                    std::to_string(ReadGroup));

  reading_ = true;
  busy_.emplace();
  Steps.After(100, [this, &f] {
    // The reply to a keep-alive command still on the line would join the block's first reply.
    DrainBox(f);
    SendRequest(f, "");
    Timer1.SetEnabled(true);
  });
}

void TForm11::FailAndClose(const std::string& message) {
  // Given up, not cancelled: the connection stays and its keep-alive comes back.
  StopRunner();
  platform::dialogs::ShowMessage(message);
  Close();
}

void TForm11::StopRunner() {
  Timer1.SetEnabled(false);
  Steps.Cancel();
  busy_.reset();
  reading_ = false;
}

void TForm11::ReRequest(TForm1& f, const std::string& tail) {
  // A block that never comes through ends the read instead of asking for ever.
  if (++BlockRepeats > kBlockRepeatLimit) {
    FailAndClose(f.MsgRemoteCommError + " - 'ATDE8*" + std::to_string(ReadBank) +
                 std::to_string(ReadBlock) + "'");
    return;
  }
  SendRequest(f, tail);
  DrainBox(f);
  ProgressBar1.SetPosition(2);
  f.RepeatCountA = f.RepeatCountB = f.RemoteRetries = f.DialTicks = 0;
  ReceiveArmed = false;
  BlockDigits.clear();
  f.ChecksumPhase = false;
  Timer1.SetEnabled(true);
}

bool TForm11::DecodeBlock(TForm1& f) {
  const auto block = BlockFromDigits(BlockDigits);
  block_ = block.value_or("");
  f.BlockChecksumText = block ? BlockChecksumText(*block) : "";
  return block.has_value();
}

void TForm11::Timer1Timer() {
  Timer1.SetEnabled(false);
  if (!Visible() || !reading_) return;
  TForm1& f = *Form1;
  ++f.DialTicks;
  if (f.ChecksumPhase) {
    ChecksumPhase(f);
  } else {
    DataPhase(f);
  }
}

namespace {

// Polls the box every `ms` for up to `polls` polls' time, collecting into RemoteReceived.
void PollBox(TForm11& w, TForm1& f, int polls, int ms, bool (*done)(const std::string&),
             std::function<void()> onDone, std::function<void()> onTimeout) {
  w.Steps.Poll(
      ms, polls * ms,
      [&f, done] {
        f.RemoteReceived += BoxReceive(f);
        return done(f.RemoteReceived);
      },
      std::move(onDone), std::move(onTimeout));
}

bool EndsInOk(const std::string& text) { return EndsWith(text, "OK\r\n"); }

}  // namespace

void TForm11::DataPhase(TForm1& f) {
  if (f.DialTicks > f.ReplyWaitLimit + 25) return ReRequest(f, "   repeat time");
  ReceiveRemote(f);
  if (!ReplyComplete(f.RemoteReceived)) return Timer1.SetEnabled(true);
  f.DialTicks = 0;
  const std::string line = ReplyLine(f.RemoteReceived);
  const std::string crlf = kCrLf;
  if (line == "OK") {
    Report("< " + f.RemoteReceived);
    f.RemoteReceived.clear();
    // A second "OK" for the same request changes nothing: keep waiting for the block.
    if (ReceiveArmed) return Timer1.SetEnabled(true);
    ReceiveArmed = true;
    f.BoxSendStatus = BoxSend(f, "AT@RECE" + crlf);
    Report("> AT@RECE" + crlf);
    PollBox(
        *this, f, 100, 1, EndsInOk,
        [this, &f] {
          Report("< " + f.RemoteReceived);
          f.RemoteReceived.clear();
          Timer1.SetEnabled(true);
        },
        [this, &f] { FailAndClose(f.MsgRemoteError + " - RECE2   not receive OK"); });
    return;
  }
  if (line == "FULL") {
    Report("< " + f.RemoteReceived);
    f.RemoteReceived.clear();
    f.BoxSendStatus = BoxSend(f, "AT@RECN" + crlf);
    Report("> AT@RECN" + crlf);
    f.RemoteRetries = 0;
    PollBox(*this, f, 100, 1, ReplyComplete, [this, &f] { BlockFetched(f); },
            [this, &f] { FailAndClose(f.MsgRemoteError + " - RECN  not receive OK"); });
    return;
  }
  f.RemoteReceived.clear();
  if (++f.RemoteRetries > 10) return FailAndClose(f.MsgRemoteCommError + " - 'RECE -> OK'");
  Timer1.SetEnabled(true);
}

// The block's digits are in: decode them, then ask for the communicator's checksum.
void TForm11::BlockFetched(TForm1& f) {
  Report("< " + MaskedBlockReply(f.RemoteReceived, ReadBank, ReadBlock));
  const std::string& digits = f.RemoteReceived;
  BlockDigits += digits.size() >= 4 ? digits.substr(0, digits.size() - 4) : "";
  f.RemoteReceived.clear();
  // Only a block of exactly its 32 digits can be checked against its checksum.
  if (!DecodeBlock(f))
    return ReRequest(f, "   repeat for digits " + std::to_string(BlockDigits.size()) + " <> 32");

  Steps.After(300, [this, &f] {
    const std::string crlf = kCrLf;
    f.BoxSendStatus = BoxSend(f, "ATDE8**" + crlf);
    Report("> ATDE8**" + crlf);
    Report("   checksum");
    BoxReceive(f);
    StepProgress(ProgressBar1);
    f.RepeatCountA = f.RepeatCountB = f.DialTicks = 0;
    ReceiveArmed = false;
    ReceivedChecksumText.clear();
    f.ChecksumPhase = true;
    PollBox(
        *this, f, 1000, 2, EndsInOk,
        [this, &f] {
          Report("< " + f.RemoteReceived);
          f.RemoteReceived.clear();
          Steps.After(5, [this, &f] {
            f.BoxSendStatus = BoxSend(f, std::string("AT@RECE") + kCrLf);
            Report(std::string("> AT@RECE") + kCrLf);
            f.RemoteReceived.clear();
            Steps.After(40, [this] { Timer1.SetEnabled(true); });
          });
        },
        [this, &f] { FailAndClose(f.MsgRemoteError + " - 8**  not receive OK"); });
  });
}

void TForm11::ChecksumPhase(TForm1& f) {
  if (f.DialTicks > f.ReplyWaitLimit + 25) return ReRequest(f, "   repeat timeout");
  ReceiveRemote(f);
  if (!ReplyComplete(f.RemoteReceived)) return Timer1.SetEnabled(true);
  f.DialTicks = 0;
  const std::string line = ReplyLine(f.RemoteReceived);
  if (line.size() != 2) {
    f.RemoteReceived.clear();
    if (++f.RemoteRetries > 10) return FailAndClose(f.MsgRemoteCommError + " - 'RECE -> OK'");
    return Timer1.SetEnabled(true);
  }
  Report("< " + f.RemoteReceived);
  f.RemoteReceived.clear();
  // The communicator needs time to send its checksum down the line.
  Steps.After(Gsm() ? 5000 : 1500, [this, &f] {
    f.BoxSendStatus = BoxSend(f, std::string("AT@RECN") + kCrLf);
    Report(std::string("> AT@RECN") + kCrLf);
    f.RemoteRetries = 0;
    PollBox(*this, f, 100, 1, ReplyComplete, [this, &f] { ChecksumFetched(f); },
            [this, &f] { FailAndClose(f.MsgRemoteError + " - RECN    not receive OK"); });
  });
}

void TForm11::ChecksumFetched(TForm1& f) {
  Report("< " + f.RemoteReceived);
  if (f.RemoteReceived.rfind("NA", 0) == 0) return ReRequest(f, "   repeat timeout");
  ReceivedChecksumText =
      DtmfPairToHex(f.RemoteReceived.substr(0, 1), f.RemoteReceived.substr(1, 1));
  f.RemoteReceived.clear();
  if (ReceivedChecksumText != f.BlockChecksumText || block_.size() != 16)
    return ReRequest(f, "   repeat for checksum" + ReceivedChecksumText + " <> " +
                            f.BlockChecksumText);
  // Only a block whose checksum matched reaches the working image.
  if (f.ReplyImage.size() != kImageItems) f.ReplyImage.resize(kImageItems, static_cast<char>(255));
  const size_t base = static_cast<size_t>(16 * ReadBlock + (ReadBank == 2 ? 128 : 0));
  f.ReplyImage.replace(base, 16, block_);
  block_.clear();
  f.ChecksumPhase = false;
  urciporadi();
}

void TForm11::urciporadi() {
  TForm1& f = *Form1;
  StepProgress(ProgressBar1);
  f.RepeatCountA = f.RepeatCountB = f.RemoteRetries = f.DialTicks = 0;
  f.ScriptLength = 5;
  ReceiveArmed = false;
  BlockRepeats = 0;
  BlockDigits.clear();
  DrainBox(f);
  Steps.After(100, [this, &f] { NextBlock(f); });
}

void TForm11::NextBlock(TForm1& f) {
  AddToLabel(Label5, 1);
  if (++blockIndex_ >= static_cast<int>(kGroups[static_cast<size_t>(ReadGroup - 1)].size())) {
    const int finished = ReadGroup;
    int next = 0;
    if (finished == 1) next = CheckBox3.Checked() ? 2 : CheckBox4.Checked() ? 3 : 0;
    if (finished == 2) next = CheckBox4.Checked() ? 3 : 0;
    blockIndex_ = 0;
    if (next) ReadGroup = next;
    else ReadFinished = true;
    AddToLabel(Label5, 1);
  }
  if (ReadFinished) {
    StopRunner();
    ApplyReadImage(f);
    Close();
    return;
  }
  const BlockAddress at = kGroups[static_cast<size_t>(ReadGroup - 1)][static_cast<size_t>(blockIndex_)];
  ReadBank = at.bank;
  ReadBlock = at.block;
  Label2.SetCaption(std::to_string(ReadBank) + "-" + std::to_string(ReadBlock) + "-" +
                    std::to_string(ReadGroup));
  Steps.After(1000, [this, &f] {
    SendRequest(f, "");
    Timer1.SetEnabled(true);
  });
}

// The read is complete and every block verified: only now do the controls change, all at
// once, so a read that fails on the way leaves them as they were; and only the controls of the
// groups read, the others keep their values exactly.
void TForm11::ApplyReadImage(TForm1& f) {
  if (!ApplyReadGroups(f, f.ReplyImage, readGroups_)) return;
  f.ImageLength = kImageItems;
  f.GroupsRead = readGroups_;
  f.PreviousImage = startImage_;
  f.NewImage = f.ReplyImage;
  f.Compare1.SetEnabled(true);
}

void TForm11::FormClose() {
  // Closed while the read was under way: the user cancelled, and the call ends with it.
  const bool cancelled = reading_;
  StopRunner();
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &Edit1, &Button1})
    c->SetEnabled(true);
  if (CheckBox2.Checked() && report_.IsOpen()) {
    Report("End of report " + ShortDateText() + "-" + ShortTimeText());
    CloseReport(report_);
  }
  if (!Form1 || !Form1->RemoteConnected) return;
  if (cancelled) EndRemoteSession(*Form1);
  else ResumeKeepAlive(*Form1);  // only a line that is still up gets its keep-alive back
}
