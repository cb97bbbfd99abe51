// The communicator family's upload: ten-byte blocks, the device answering "O" after each of a
// block's first nine bytes and "K" after its tenth. "w" asks for the connection every 16 ms;
// once the loader has answered "Y", Timer1 ticks every millisecond. A block counts only once
// its "K" has come; every other reply is checked against the byte it answers, and one that
// does not fit ends the upload as a failure.
//
// The loader drops what it has of a block after a pause (half a second on the simulated one;
// the host's silence time-out of 50 ticks is longer). So a block goes out in one driver write
// (at the classic pace, one byte per reply, each within kLoaderKeepsBlockMs of the one
// before), and whenever its bytes may have been held apart, nothing goes out until the loader
// has surely dropped them; then the same block goes again. Nothing the window does while the
// upload runs can then join the bytes of two tries into a block.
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
// Silence (in ticks) after which the loader has dropped a block's start: the block goes again.
constexpr int kSilentTickLimit = 50;
constexpr int kMaxResends = 10;
// Within a block, a byte follows the one before at most this long after it, well inside the
// loader's half second; after a longer pause the block starts again once the loader has
// surely dropped it.
constexpr uint64_t kLoaderKeepsBlockMs = 250;
// A loader still in the session of an earlier try takes the start bytes as block bytes: no
// more than nine of them go out within its time-out, so they never make up a block.
constexpr int kMaxStartBytes = 9;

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
  if (f.NewProtocol) {
    // Addresses are checked against the device's map once it has told it; the pages are read
    // when the run starts.
    const HexPageCheck check = CheckHexPages(hexText, BootloaderRecord().AppStart);
    if (check.code != 0) return PageReadingMessage(check.code, f);
    if (!check.startPageFirst) return f.MsgMissingFirstPageCodeHex;
    return {};
  }
  return BlockConversionMessage(HexTextToFirmwareBlocks(hexText, f.FirmwareVersionText).result,
                                f);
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
    if (platform::Timer::ClassicPace())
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

bool TForm4::TakeReply(char letter) {
  const std::string& block = FirmwareBlocks[static_cast<size_t>(BlockIndex - 1)];
  const bool answering = RepliedBytes < ByteIndex - 1;  // a sent byte still awaits its reply
  const std::string sent =
      answering ? CharToHex2(block.substr(static_cast<size_t>(RepliedBytes), 1)) : LastSentHex;
  FirmwareLog.WriteLine(sent + "<=>" + std::string(1, letter));
  if (AwaitingRestart) return letter == 'O';  // the rest of a block already on the line
  if (!answering) return false;
  if (letter == 'P') {  // the loader asks for the block again from its first byte
    AwaitingRestart = RestartAsked = true;
    Label1.SetFontColor(ui::clBlue);
    return true;
  }
  if (++RepliedBytes < 10) return ByteConfirmed(letter == 'O');
  // The end block may be answered "Z", the loader's end, instead of "K".
  if (!ByteConfirmed(letter == 'K' || (letter == 'Z' && block == FirmwareEndBlock()))) return false;
  ++BlockIndex;
  ByteIndex = 1;
  RepliedBytes = 0;
  ResendCount = 0;  // a block went through
  return true;
}

void TForm4::TransferTick(const std::string& reply) {
  TForm1& f = Main();
  for (size_t i = 0; i < reply.size(); ++i) {
    const bool lastBlockDone = BlockIndex > FirmwareBlockCount;
    if (lastBlockDone || !TakeReply(reply[i])) {
      // "E", or a reply that fits no step: where the loader is in its block is unknown.
      const size_t rest = lastBlockDone ? i : i + 1;
      if (rest < reply.size()) FirmwareLog.WriteLine(LastSentHex + "<=>" + reply.substr(rest));
      FailStartedUpload("ERROR", f.MsgError);
      return;
    }
  }
  if (BlockIndex > FirmwareBlockCount) {
    FinishBlockUpload();
    return;
  }
  Label4.SetCaption(std::to_string(BlockIndex));
  Label5.SetCaption(std::to_string(std::min(RepliedBytes + 1, 10)));  // the byte awaited
  const bool answered = RepliedBytes == ByteIndex - 1;
  // Bytes of the block held apart (at the classic pace, a stalled window or a late reply): the
  // loader may have dropped the block's start.
  if (answered && ByteIndex > 1 && SilentTicks.ElapsedMs() > kLoaderKeepsBlockMs)
    AwaitingRestart = true;
  if (!answered || AwaitingRestart) {
    if (!SilentTicks.Beyond(kSilentTickLimit)) {
      Timer1.SetEnabled(true);
      return;
    }
    // The loader has dropped the block's start by now, or took the block and its "K" was
    // lost: the same block goes again.
    if (++ResendCount > kMaxResends) {
      FailStartedUpload("ERROR/TIME", f.MsgErrorTIMEOUT);
      return;
    }
    ByteIndex = 1;
    RepliedBytes = 0;
    AwaitingRestart = false;
    // The block goes again from its first byte: asked for (blue already) or after silence.
    if (!RestartAsked) Label1.SetFontColor(ui::clFuchsia);
    RestartAsked = false;
  } else if (platform::Timer::ClassicPace() && !reply.empty()) {
    // At the classic pace a byte goes on the tick after the reply to the one before.
    Timer1.SetEnabled(true);
    return;
  }
  SendBlockBytes();
  Timer1.SetEnabled(true);
}

void TForm4::SendBlockBytes() {
  TForm1& f = Main();
  const std::string& block = FirmwareBlocks[static_cast<size_t>(BlockIndex - 1)];
  const size_t from = static_cast<size_t>(ByteIndex - 1);
  const size_t count = platform::Timer::ClassicPace() ? 1 : block.size() - from;
  const std::string bytes = block.substr(from, count);
  LastSentHex = CharToHex2(bytes.substr(count - 1));
  f.LastWriteOk = f.UsbLink && SendUsbBytesAtOnce(f, bytes);
  if (!f.LastWriteOk) Label1.SetFontColor(ui::clBlue);
  // A write that fails (the cable pulled) counts as bytes never answered, so that it ends in
  // the time-out instead of being tried for ever.
  ByteIndex += static_cast<int>(count);
  UploadBytesSent = true;
  SilentTicks.Restart();
}
