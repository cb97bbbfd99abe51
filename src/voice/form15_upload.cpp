// The upload to the older voice module: 'N', 'M' and the message's digit, then one 64-byte
// data line of the hex side file per request ("A" first, "O" next), byte pairs swapped, fill
// once the lines are used up, until the module's "K" says the message memory is full. Each
// line goes out on the first tick of Timer2 after its request (the lines the coding made at the
// click, never read back from the file); the time-out and the fill line
// pushed after a long silence are measured on the clock. The message is written only when
// the module answered every line as its step expects: "O" to each line before the last of
// the message's memory, "K" to that last one.
#include <stdexcept>

#include "link/hex_text.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "voice/form15.h"
#include "voice/voice_link.h"

namespace {

constexpr int kLineBytes = 64;
constexpr uint8_t kFill = 0x80;  // the middle of an unsigned 8-bit sample: silence
constexpr int kTimeoutTicks = 500;
constexpr int kOverflowPushTick = 495;
constexpr int kFinishPauseMs = 500;

}  // namespace

std::vector<std::string> SplitHexLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void TForm15::ShowResult(const std::string& text) {
  ShowCommandResult(*Form1, text, ResultAbout::VoiceMessage);
  LabelResult.SetCaption(text);
}

void TForm15::StartUpload(int row) {
  TForm1& f = *Form1;
  auto& clock = platform::CurrentClock();
  const int closes = closes_;
  if (!voice::VoiceLinkReady(f, f.TxtVoiceModuleNotConnected, voice::VoiceTarget::VoiceModule,
                             [this, closes] { return closes == closes_ && uploading_; })) {
    if (closes != closes_) return;  // closed meanwhile: nothing more
    ShowResult(f.TxtVoiceMessageNotWritten);
    buttenable();  // ready for another try
    return;
  }
  f.ReplyImage = ReadUsbReply(f);
  if (!voice::SendVoiceByte(f, 'N')) {
    // Nothing reached the cable: the module is gone, not slow.
    ShowResult(f.TxtVoiceMessageNotWritten);
    platform::dialogs::ShowMessage(f.TxtVoiceModuleNotConnected);
    buttenable();
    return;
  }
  clock.SleepProcessingMessages(100);
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  replyTiming_.Sending();
  replyTiming_.Sent(1);
  voice::SendVoiceByte(f, 'M');
  clock.Sleep(2);
  replyTiming_.Sent(1);
  voice::SendVoiceByte(f, static_cast<uint8_t>(Messages()[row].digit));
  clock.Sleep(5);
  UploadTicks.Restart();  // the time-out runs from the command
  Timer2.SetEnabled(true);
}

void TForm15::SendLine(const std::string& line, int pauseMs) {
  TForm1& f = *Form1;
  const int bytes = static_cast<int>(std::min<size_t>(line.size(), 2 * kLineBytes) / 2);
  auto byteAt = [&line](int m) { return HexToByte(line.substr(2 * (m - 1), 2)); };
  for (int m = 1; m <= bytes; m += 2) {
    if (m + 1 <= bytes) {
      replyTiming_.Sent(1);
      voice::SendVoiceByte(f, byteAt(m + 1));
      if (pauseMs) platform::CurrentClock().SleepProcessingMessages(pauseMs);
    }
    replyTiming_.Sent(1);
    voice::SendVoiceByte(f, byteAt(m));
    if (pauseMs) platform::CurrentClock().SleepProcessingMessages(pauseMs);
  }
  if (bytes < kLineBytes) SendFill(kLineBytes - bytes, 0, false);
}

void TForm15::SendFill(int count, int pauseMs, bool logOverflow) {
  TForm1& f = *Form1;
  for (int i = 0; i < count; ++i) {
    replyTiming_.Sent(1);
    voice::SendVoiceByte(f, kFill);
    if (pauseMs) platform::CurrentClock().SleepProcessingMessages(pauseMs);
    if (logOverflow) f.WriteLog("OVERFLOW Timer");
  }
}

void TForm15::EndUpload() {
  lastEndMs_ = platform::CurrentClock().TickCount();
  Timer2.SetEnabled(false);
  linesSent_ = 0;
  hexNext_ = 0;
  hexOpen_ = false;
}

void TForm15::Timer2Timer() {
  TForm1& f = *Form1;
  Timer2.SetEnabled(false);
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  const double readMs = platform::CurrentClock().PreciseMs();  // what was read came in no later
  // A reply in the queue is the module's answer, however long the window was held before it
  // could take it: the time-out counts only while nothing has come.
  if (f.ReplyImage.empty()) {
    if (UploadTicks.Beyond(kTimeoutTicks)) {
      Failed("Timeout during Voice message upload");
      return;
    }
    if (UploadTicks.Ticks() >= kOverflowPushTick) {
      // The module may wait for the rest of a block that lost bytes on the way: the fill line
      // ends its block, and what it then holds is out of step, so the upload has failed.
      SendFill(kLineBytes, 1, true);
      Failed("Timeout during Voice message upload");
      return;
    }
    Timer2.SetEnabled(true);
    return;
  }
  // One letter answers one line: "A" the command, "O" every line but the last of the
  // message's memory, "K" that last one. Anything else, or two letters at once, means the
  // module and the window are out of step.
  const char letter = f.ReplyImage.size() == 1 ? f.ReplyImage[0] : '\0';
  const bool started = linesSent_ > 0;
  // A letter in before the line (or the command) could have been answered is noise.
  if (replyTiming_.TooEarly(readMs)) {
    Failed("Reply too early during Voice message upload");
    return;
  }
  replyTiming_.Sending();  // the line this reply releases goes from now
  if (letter == 'A' && !started) {
    ProgressBar1.SetRange(0, CapacityLines + 1);
    ProgressBar1.SetPosition(1);
    ProgressBar1.SetVisible(true);
    hexOpen_ = true;
    hexNext_ = 0;
    const std::string line = hexNext_ < hexLines_.size() ? hexLines_[hexNext_] : std::string();
    ++hexNext_;
    SendLine(line, 1);
    ++linesSent_;
    f.WriteLog("Write address of message to Dozozu module (A)");
    Label10.SetCaption(Label10.Caption() + LengthText);
  } else if (letter == 'O' && started && linesSent_ < CapacityLines) {
    hexNext_ += 2;  // the empty line after the previous data line, then the next data line
    const std::string line =
        hexNext_ - 1 < hexLines_.size() ? hexLines_[hexNext_ - 1] : std::string();
    ProgressBar1.SetPosition(ProgressBar1.Position() + 1);
    Label12.SetCaption(std::to_string(ProgressBar1.Position()));
    if (hexNext_ < hexLines_.size()) {
      SendLine(line, 0);
    } else {
      SendFill(kLineBytes, 0, false);
    }
    ++linesSent_;
  } else if (letter == 'K' && linesSent_ == CapacityLines) {
    ProgressBar1.SetPosition(CapacityLines);
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("Receive end of memory in Dozozu module (K)");
    EndUpload();
    ShowResult(f.TxtVoiceMessageWritten);
    platform::CurrentClock().SleepProcessingMessages(kFinishPauseMs);
    buttenable();
    ProgressBar1.SetVisible(false);
    return;
  } else {
    Failed("Unexpected reply during Voice message upload");
    return;
  }
  // A letter already waiting came with the reply just taken, or before the line was out.
  if (replyTiming_.NoiseWaiting(f)) {
    Failed("Reply before the line was out during Voice message upload");
    return;
  }
  UploadTicks.Restart();
  Timer2.SetEnabled(true);
}

void TForm15::Failed(const std::string& logText) {
  TForm1& f = *Form1;
  f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
  f.WriteLog(logText);
  EndUpload();
  ProgressBar1.SetVisible(false);
  buttenable();
  ShowResult(f.TxtVoiceMessageNotWritten);
  platform::dialogs::ShowMessage(f.MsgRemoteCommError);
}
