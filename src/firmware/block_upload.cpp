// The communicator family's upload: ten-byte blocks, the device answering "O" after each of a
// block's first nine bytes and "K" after its tenth. "w" asks for the connection every 16 ms;
// once the loader has answered "Y", Timer1 ticks every millisecond. By default each byte goes
// on the first tick after the reply to the one before (the loader's own handshake); the
// opt-in "ahead" pace sends a block's first nine bytes in one write, and PACE=1 keeps the
// 16 ms ticks. The tenth byte, which makes the loader store the block, goes at every pace
// only once the ninth's "O" is in and the line has stayed quiet for a moment after it. A block
// counts only once its "K" has come.
//
// Every reply is tied to the byte it answers: it can come no sooner than that byte's line time
// and its own after the write that sent it, and one byte is answered once. A letter sooner
// than that, one more than the bytes awaiting a reply (at the handshake, a second letter in
// the same read), or one that does not fit the step is noise on the line: the upload ends as
// a failure, never as a count. When a letter came is known from the look at the queue that
// first found it: the queue is looked at every millisecond from each send through its reply's
// earliest time, at the classic pace too.
//
// The loader drops what it has of a block after a pause (half a second on the simulated one,
// counted from its last reply; the host's silence time-out of 50 ticks is longer). So when a
// reply does not come within the time-out, or a reply was read too long after it came in (a
// stalled window), the line is first left quiet for 50 ticks, with whatever arrives meanwhile
// logged and dropped; only then the same block goes again from its first byte. A loader that
// answers within 0.8 s is never turned away, and the bytes of two tries never make up a block.
// Each arrival that starts the quiet again counts as a try, so a line that chatters on ends
// as one that stays silent does ("ERROR/TIME"); Cancel is open while the window waits.
#include <algorithm>

#include "firmware/firmware_blocks.h"
#include "firmware/form4.h"
#include "link/hex_text.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/timer.h"

namespace {

constexpr int kMaxConnectTries = 100;
// Silence (in ticks) after which a reply is given up; and the quiet that lets the loader drop
// a block's start before the block goes again.
constexpr int kSilentTickLimit = 50;
constexpr int kMaxResends = 10;
// A loader keeps part of a block at least this long after its last reply. A reply read when
// the queue was last seen empty longer ago than this may have waited unread (a stalled
// window): the block then goes again after the quiet.
constexpr uint64_t kLoaderKeepsBlockMs = 250;
// A loader still in the session of an earlier try takes the start bytes as block bytes: no
// more than nine of them go out within its time-out, so they never make up a block.
constexpr int kMaxStartBytes = 9;
// After the ninth byte's "O" the line stays quiet this long before the tenth byte, which makes
// the loader store the block: a stray letter right behind the "O" then shows as noise, and is
// not taken for the tenth byte's "K" when that byte was lost on its way.
constexpr uint64_t kQuietBeforeStoreMs = 2;

// The earliest time at which the reply to byte `position` (0-based) of a write made at
// `writtenMs` can be read: the bytes before it and itself on the line, then the reply. Kept
// to the fraction: two byte times are 2.083 ms, and a letter at 2.0 ms is noise.
double EarliestReplyMs(double writtenMs, size_t position) {
  return writtenMs + static_cast<double>(position + 2) * kLineByteMs;
}

std::string BlockConversionMessage(BlockConversion result, const TForm1& f) {
  switch (result) {
    case BlockConversion::Ok: return {};
    case BlockConversion::BadChecksum: return f.MsgBadChecksumHexFile;
    case BlockConversion::UnexpectedEnd: return f.MsgUnexpectedEndHexFile;
    case BlockConversion::TooManyBlocks: return f.TxtFileTooBigNotPerformed;
  }
  return f.MsgErrorFile;
}

std::string PageReadingMessage(int code, const TForm1& f) {
  switch (code) {
    case 0: return {};
    case kHexWrongAddress: return f.MsgWrongAddressHexFile;
    case kHexBadChecksum: return f.MsgBadChecksumHexFile;
    default: return f.MsgUnexpectedEndHexFile;
  }
}

std::string PowerCycleMessage(const TForm1& f) {
  return f.MsgDisconnectLineAndPower + "\r\n" + f.MsgReconnectAndRetry;
}

}  // namespace

std::string TForm4::HexFileProblem(std::string_view hexText) const {
  const TForm1& f = *Form1;
  return HexCheckMessage(CheckHexText(hexText, f.NewProtocol, f.FirmwareVersionText));
}

std::string TForm4::HexCheckMessage(const HexTextCheck& check) const {
  const TForm1& f = *Form1;
  if (check.newProtocol) {
    // The pages are read against the device's map when the run starts.
    if (check.pages.code != 0) return PageReadingMessage(check.pages.code, f);
    if (!check.pages.startPageFirst) return f.MsgMissingFirstPageCodeHex;
    return {};
  }
  return BlockConversionMessage(check.blocks, f);
}

bool TForm4::HexFileToFirmwareBlocks() {
  TForm1& f = *Form1;
  FirmwareBlockTable table = HexTextToFirmwareBlocks(HexText(), f.FirmwareVersionText);
  FirmwareBlocks = std::move(table.blocks);
  FirmwareBlockCount = static_cast<int>(FirmwareBlocks.size());
  if (table.result == BlockConversion::Ok) return true;
  const std::string message = BlockConversionMessage(table.result, f);
  Label1.SetCaption(message);
  FirmwareLog.WriteLine(message);
  platform::dialogs::ShowMessage(message);
  return false;
}

void TForm4::EndBlockUpload() {
  Timer1.SetEnabled(false);
  ReplyWatch.Stop();
  BlockUploadActive = false;
  Button1.SetEnabled(false);
  Button2.SetEnabled(false);
  Button3.SetEnabled(true);
  FirmwareLog.WriteLine("========================");
  FirmwareLog.WriteLine(FirmwareLogTimeStamp());
  ShowLog();
}

void TForm4::FailBlockUpload(const std::string& status, const std::string& message) {
  Timer1.SetEnabled(false);
  Label1.SetCaption(status);
  FirmwareLog.WriteLine(status);
  platform::dialogs::ShowMessage(message);
  EndBlockUpload();
  AllowRetry();
}

void TForm4::FailStartedUpload(const std::string& status, const std::string& head) {
  const TForm1& f = Main();
  FailBlockUpload(status, (head.empty() ? std::string() : head + "\r\n") +
                              f.MsgFirmwarePartlyWritten + "\r\n" + PowerCycleMessage(f));
}

void TForm4::FinishBlockUpload() {
  Label1.SetCaption("Finish");
  FirmwareLog.WriteLine("Finish");
  ProgressBar1.SetPosition(ProgressBar1.Max());
  ProgressBar2.SetPosition(ProgressBar2.Max());
  Button3.SetCaption("OK");
  platform::dialogs::ShowMessage(Main().MsgFirmwareDownloadComplete);
  EndBlockUpload();
}

void TForm4::LetLoaderDropPartBlock() {
  // A try that ended moments ago may have left the loader part of a block.
  auto& clock = platform::CurrentClock();
  for (int tick = 0; tick <= kSilentTickLimit; ++tick) {
    if (!UploadBytesSent || SilentTicks.Beyond(kSilentTickLimit)) break;
    clock.SleepProcessingMessages(platform::TickWait::kTickMs);
  }
  StartBytes = 0;
}

bool TForm4::SendStartByte(const std::string& byte) {
  LastSentHex = CharToHex2(byte);
  ++StartBytes;
  UploadBytesSent = true;
  SilentTicks.Restart();
  return SendText(byte);
}

void TForm4::Timer1Timer() {
  TForm1& f = *Form1;
  Timer1.SetEnabled(false);
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  LastReadMs = platform::CurrentClock().PreciseMs();  // after the read: never too soon
  LastReadSeen = ReplyWatch.Take();
  if (f.ReplyImage.empty()) LastEmptyReadMs = platform::CurrentClock().TickCount();
  ProgressBar1.SetPosition(BlockIndex / 10);
  ProgressBar2.SetPosition(BlockIndex - 10 * (BlockIndex / 10) + 1);
  // The log of this tick goes to its file after what the tick sends.
  FirmwareLog.Hold();
  if (Label1.Caption() != "Connect")
    ConnectTick(f.ReplyImage);
  else
    TransferTick(f.ReplyImage);
  FirmwareLog.Release();
}

void TForm4::ConnectTick(const std::string& reply) {
  TForm1& f = Main();
  if (!reply.empty()) FirmwareLog.WriteLine(LastSentHex + "<=>" + reply);
  if (reply == "Y") {
    Label1.SetCaption("Connect");
    Timer1.SetInterval(1);
    // At the classic pace the first byte goes on the next tick, as it always did.
    if (Pace == BlockPace::Classic)
      Timer1.SetEnabled(true);
    else
      TransferTick({});
    return;
  }
  if (!reply.empty() && reply.find_first_not_of("OKPZE") == std::string::npos) {
    // Block replies: a loader still in the session of an earlier try took the start bytes as
    // the start of a block. Nothing more goes to it; it drops them after its time-out.
    FailStartedUpload("Error conection", {});
    return;
  }
  if (StartBytes >= kMaxStartBytes) {
    if (!SilentTicks.Beyond(kSilentTickLimit)) {
      Timer1.SetEnabled(true);
      return;
    }
    StartBytes = 0;
  }
  SendStartByte("w");
  if (++ConnectTries > kMaxConnectTries) {
    ConnectTries = 0;
    FailBlockUpload("Error conection", PowerCycleMessage(f));
    return;
  }
  Timer1.SetEnabled(true);
}

bool TForm4::ByteConfirmed(bool confirmed) {
  // The status shows a fault (blue, fuchsia) until the device has taken a byte again.
  if (confirmed) Label1.SetFontColor(ui::clWindowText);
  return confirmed;
}

TForm4::ReplyFit TForm4::TakeReply(char letter, double inByMs, uint64_t nowMs) {
  const std::string& block = FirmwareBlocks[static_cast<size_t>(BlockIndex - 1)];
  const bool awaited = RepliedBytes < ByteIndex - 1;  // a sent byte still awaits its reply
  const size_t at = static_cast<size_t>(RepliedBytes);
  const std::string sent = awaited ? CharToHex2(block.substr(at, 1)) : LastSentHex;
  FirmwareLog.WriteLine(sent + "<=>" + std::string(1, letter));
  if (!awaited || inByMs < ReplyEarliestMs[at]) return ReplyFit::Wrong;
  if (letter == 'P') {  // the loader asks for the block again from its first byte
    RestartAsked = true;
    Label1.SetFontColor(ui::clBlue);
    return ReplyFit::Again;
  }
  if (++RepliedBytes < 10) {
    if (RepliedBytes == 9) NinthAnsweredMs = nowMs;
    return ByteConfirmed(letter == 'O') ? ReplyFit::Next : ReplyFit::Wrong;
  }
  // The end block may be answered "Z", the loader's end, instead of "K".
  if (!ByteConfirmed(letter == 'K' || (letter == 'Z' && block == FirmwareEndBlock())))
    return ReplyFit::Wrong;
  ++BlockIndex;
  ByteIndex = 1;
  RepliedBytes = 0;
  ResendCount = 0;  // a block went through
  return ReplyFit::Next;
}

void TForm4::BeginQuiet() {
  Quieting = true;
  QuietTicks.Restart();
  // Nothing goes out before the quiet has lasted: the line is looked at on the classic ticks.
  Timer1.SetInterval(platform::Timer::kClassicPeriodMs);
  // Nothing is sent while the window waits: the technician may stop it (asked first).
  Button3.SetEnabled(true);
}

void TForm4::ResendWhenQuiet() {
  if (++ResendCount > kMaxResends) {
    FailStartedUpload("ERROR/TIME", Main().MsgErrorTIMEOUT);
    return;
  }
  BeginQuiet();
  Timer1.SetEnabled(true);
}

void TForm4::TransferTick(const std::string& reply) {
  TForm1& f = Main();
  const uint64_t now = platform::CurrentClock().TickCount();
  if (Quieting) {
    // What arrives now answers bytes of the try given up: logged, and the quiet starts again.
    if (!reply.empty()) {
      FirmwareLog.WriteLine(LastSentHex + "<=>" + reply);
      // A line that never goes quiet gets no more tries than one that stays silent.
      if (++ResendCount > kMaxResends) {
        FailStartedUpload("ERROR/TIME", f.MsgErrorTIMEOUT);
        return;
      }
      QuietTicks.Restart();
    }
    if (!QuietTicks.Beyond(kSilentTickLimit)) {
      Timer1.SetEnabled(true);
      return;
    }
    Quieting = false;
    Button3.SetEnabled(false);
    Timer1.SetInterval(1);
    ByteIndex = 1;
    RepliedBytes = 0;
    // The block goes again from its first byte: asked for (blue already) or after silence.
    if (!RestartAsked) Label1.SetFontColor(ui::clFuchsia);
    RestartAsked = false;
    SendBlockBytes();
    Timer1.SetEnabled(true);
    return;
  }
  for (size_t i = 0; i < reply.size(); ++i) {
    const bool lastBlockDone = BlockIndex > FirmwareBlockCount;
    const ReplyFit fit =
        lastBlockDone ? ReplyFit::Wrong
                      : TakeReply(reply[i], LastReadSeen.InBy(i, LastReadMs), now);
    if (fit == ReplyFit::Next) {
      ReplyInAfterMs = LastEmptyReadMs;
      continue;
    }
    const size_t rest = lastBlockDone ? i : i + 1;
    if (rest < reply.size()) FirmwareLog.WriteLine(LastSentHex + "<=>" + reply.substr(rest));
    if (fit == ReplyFit::Wrong) {
      // "E", or a reply that fits no step: where the loader is in its block is unknown.
      FailStartedUpload("ERROR", f.MsgError);
      return;
    }
    // "P": the loader has dropped the block; once the line is quiet it goes again.
    ResendWhenQuiet();
    return;
  }
  if (BlockIndex > FirmwareBlockCount) {
    FinishBlockUpload();
    return;
  }
  Label4.SetCaption(std::to_string(BlockIndex));
  Label5.SetCaption(std::to_string(std::min(RepliedBytes + 1, 10)));  // the byte awaited
  const bool answered = RepliedBytes == ByteIndex - 1;
  // Bytes of the block held apart (a stalled window read the reply late, or sends the next
  // byte late): the loader may have dropped the block's start.
  const bool staleReply =
      answered && ByteIndex > 1 && now - ReplyInAfterMs > kLoaderKeepsBlockMs;
  if (!answered || staleReply) {
    if (!staleReply && !SilentTicks.Beyond(kSilentTickLimit)) {
      Timer1.SetEnabled(true);
      return;
    }
    // The loader may hold part of the block, or took the block and its "K" was lost: the same
    // block goes again once the line is quiet.
    ResendWhenQuiet();
    return;
  }
  // At the classic pace a byte goes on the tick after the reply to the one before.
  const bool wait = (Pace == BlockPace::Classic && !reply.empty()) ||
                    (ByteIndex == 10 && now < NinthAnsweredMs + kQuietBeforeStoreMs);
  if (!wait) SendBlockBytes();
  Timer1.SetEnabled(true);
}

void TForm4::SendBlockBytes() {
  TForm1& f = Main();
  const std::string& block = FirmwareBlocks[static_cast<size_t>(BlockIndex - 1)];
  const size_t from = static_cast<size_t>(ByteIndex - 1);
  // Sending ahead, the first nine bytes go in one write; the tenth, which makes the loader
  // store the block, always waits for the ninth's "O".
  const size_t count = Pace == BlockPace::Ahead && from < 9 ? 9 - from : 1;
  const std::string bytes = block.substr(from, count);
  LastSentHex = CharToHex2(bytes.substr(count - 1));
  auto& clock = platform::CurrentClock();
  const uint64_t now = clock.TickCount();
  // Taken before the driver has the bytes: they cannot leave sooner.
  const double writtenMs = clock.PreciseMs();
  for (size_t i = 0; i < count; ++i) ReplyEarliestMs[from + i] = EarliestReplyMs(writtenMs, i);
  f.LastWriteOk = f.UsbLink && SendUsbBytesAtOnce(f, bytes);
  ReplyWatch.Start(ReplyEarliestMs[from + count - 1]);
  if (!f.LastWriteOk) Label1.SetFontColor(ui::clBlue);
  // A write that fails (the cable pulled) counts as bytes never answered, so that it ends in
  // the time-out instead of being tried for ever.
  ByteIndex += static_cast<int>(count);
  UploadBytesSent = true;
  SilentTicks.Restart();
  LastEmptyReadMs = now;
}
