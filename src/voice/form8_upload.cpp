// The transfer side of the newer voice window: a slot's WAV data becomes the message bytes
// (kept as hex digits, and written to the hex side file beside the WAV file), then goes out
// in 16-byte blocks, each released by a one-letter reply of the target ("A" first, "O" next,
// "K" done, "E" error from the communicator). Each block goes out on the first tick of Timer2
// after its reply; the time-out is measured on the clock. A message is written only when
// every block was answered as its step expects; any other reply ends the transfer as not
// written. "Write all" steps the slots.
#include <stdexcept>
#include <string_view>

#include "controls/colors.h"
#include "link/hex_text.h"
#include "link/running_transfer.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "voice/form8.h"
#include "voice/side_files.h"
#include "voice/voice_link.h"
#include "voice/wav_file.h"

namespace {

constexpr int kBlock = 16;
constexpr int kTimeoutTicks = 100;
constexpr int kFinishPauseMs = 500;
constexpr uint8_t kFill = 0xFF;  // never a message byte for the voice module
constexpr char kSilence = static_cast<char>(0x80);  // the middle of an 8-bit sample

// The text with its "%1" replaced by the file's path.
std::string WithPath(std::string text, const std::string& path) {
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, path);
  return text;
}

// The last two digits of "00" + n.
std::string LastTwoDigits(int n) {
  const std::string text = "00" + std::to_string(n);
  return text.substr(text.size() - 2);
}

}  // namespace

void TForm8::ShowResult(const std::string& text) {
  ShowCommandResult(*Form1, text, ResultAbout::VoiceMessage);
  LabelResult.SetCaption(text);
}

void TForm8::WriteSlot(int n) {
  if (voice::UploadRunning()) return;  // one upload at a time, a click from code too
  const std::string path = voice::VoicePath(*Form1, n);  // typing meanwhile changes no upload
  if (path.empty()) {
    platform::dialogs::ShowMessage(platform::Added().NoFileForMessage);
    return;
  }
  UploadMessage(n, path, slots_[n - 1].caption->Caption());
}

void TForm8::UploadMessage(int n, const std::string& path, const std::string& caption) {
  if (path.empty() || voice::UploadRunning()) return;
  TForm1& f = *Form1;
  if (!NothingRunsBeside(f, Transfer::Voice)) return;
  uploading_ = true;
  heldCommands_ = voice::HoldTransferCommands(f);
  LabelResult.SetCaption("");
  if (f.NewProtocol)
    f.WriteLog("Write msg" + std::to_string(n - 1) + " to Rezi Ruvuzazezodo");
  else
    f.WriteLog("Write msg" + std::to_string(n) + " to Dozozu module");
  SentCount = 0;
  UploadTicks.Restart();
  Capacity = f.NewProtocol ? kCommunicatorCapacity : kVoiceModuleCapacity;
  buttdisable();
  const int closes = closes_;
  voice::PauseBeforeCommand(lastEndMs_);
  if (closes != closes_) return;  // closed meanwhile: nothing is sent
  buttdisable();
  bool accepted = false;
  try {
    accepted = PrepareMessage(n, path, caption);
  } catch (const std::exception& error) {
    // A file that cannot be read or written leaves the window usable.
    platform::dialogs::ShowMessage(error.what());
    buttenable();
    return;
  }
  if (accepted) StartTransfer(n);
}

bool TForm8::PrepareMessage(int n, const std::string& path, const std::string& caption) {
  TForm1& f = *Form1;
  sideFile_ = voice::HexSideFilePath(path);
  if (voice::IsOwnSideFile(sideFile_, path))
    throw std::runtime_error(WithPath(f.MsgNotAWavFile, path));
  const std::string bytes = voice::ReadWholeFile(path);
  // Only the format the devices play is taken, and only the samples of its data chunk: a
  // header longer than the plain one must not reach the device as sound.
  const voice::WavHeader header = voice::ParseWavHeader(bytes);
  const std::string problem =
      header.info ? voice::CheckVoiceFormat(*header.info, voice::VoiceFormat::NewerDevice)
                  : header.error;
  if (!problem.empty()) throw std::runtime_error(voice::RefusedVoiceFile(path, problem));
  std::string wav = bytes.substr(header.info->dataOffset, header.info->dataSize);
  if (wav.empty()) throw std::runtime_error(WithPath(f.MsgNoSoundData, path));
  const size_t available = wav.size();
  if (available > static_cast<size_t>(Capacity)) {
    RefuseTooBig(n, path);
    return false;
  }
  // The voice module is sent whole blocks of message bytes only, never the last 1 to 16 of a
  // message. Silence after the sound, up to one byte past its last block, takes their place,
  // so every sample of the file reaches the module.
  if (!f.NewProtocol)
    wav.append((available + kBlock - 1) / kBlock * kBlock + 1 - available, kSilence);
  MessageLength = static_cast<int>(wav.size());
  // The bytes sent are these, prepared now: the side file is a record of them, never read back.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  HexLine.resize(wav.size() * 2);
  for (size_t i = 0; i < wav.size(); ++i) {
    uint8_t byte = static_cast<uint8_t>(wav[i]);
    // The voice module takes 0xFF as the end of a message.
    if (!f.NewProtocol && byte == 0xFF) byte = 0xFE;
    HexLine[2 * i] = kDigits[byte >> 4];
    HexLine[2 * i + 1] = kDigits[byte & 15];
  }
  // Written beside the WAV file while the transfer runs; replaced whole, never written
  // through, so a link planted under the name is not followed.
  sideWrite_.Start({{sideFile_, HexLine + "\r\n"}});

  Label12.SetCaption(f.NewProtocol ? "Msg#" + std::to_string(n - 1) + ":"
                                   : caption.substr(0, std::min<size_t>(2, caption.size())) + ":");
  const int64_t length = MessageLength;
  const std::string percent = std::to_string(length * 100 / Capacity);
  const std::string tenths = LastTwoDigits(static_cast<int>(length * 60 / Capacity));
  Label10.SetCaption(percent + " %" + " - " + tenths.substr(0, 1) + "," + tenths.substr(1) +
                     "sec");
  f.WriteLog(Label10.Caption());
  if (MessageLength >= Capacity) {
    RefuseTooBig(n, path);
    return false;
  }
  return true;
}

void TForm8::RefuseTooBig(int n, const std::string& path) {
  TForm1& f = *Form1;
  platform::dialogs::ShowMessage(f.TxtFileTooBigNotPerformed);
  f.WriteLog("Error write msg" + std::to_string(n) + ": " + path + " file is too big");
  buttenable();
}

void TForm8::StartTransfer(int n) {
  TForm1& f = *Form1;
  if (f.NewProtocol) f.Timer2.SetEnabled(false);
  const std::string& notConnected =
      f.NewProtocol ? f.MsgCommunicatorNotConnected : f.TxtVoiceModuleNotConnected;
  const int closes = closes_;
  if (!voice::VoiceLinkReady(
          f, notConnected,
          f.NewProtocol ? voice::VoiceTarget::Communicator : voice::VoiceTarget::VoiceModule,
          [this, closes] { return closes == closes_ && uploading_; })) {
    if (closes != closes_) return;  // closed meanwhile: nothing more
    ShowResult(f.TxtVoiceMessageNotWritten);
    // The next slot would go to the same device: the write of all slots ends here.
    WriteAllRunning = false;
    buttenable();  // ready for another try
    return;
  }
  f.ReplyImage = ReadUsbReply(f);
  std::string command;
  if (f.NewProtocol) {
    command = {'W', 'm', static_cast<char>(n - 1), static_cast<char>(MessageLength & 0xFF),
               static_cast<char>((MessageLength >> 8) & 0xFF)};
  } else {
    command = {'M', static_cast<char>('0' + n)};
  }
  replyTiming_.Sending();
  for (size_t i = 0; i < command.size(); ++i) {
    replyTiming_.Sent(1);
    const bool written = voice::SendVoiceByte(f, static_cast<uint8_t>(command[i]));
    platform::CurrentClock().Sleep(1);
    if (i == 0 && !written) {
      // Nothing reached the cable: the device is gone, not slow.
      ShowResult(f.TxtVoiceMessageNotWritten);
      platform::dialogs::ShowMessage(notConnected);
      buttenable();
      return;
    }
  }
  awaiting_ = Awaiting::Start;
  if (replyTiming_.NoiseWaiting(f)) {
    Failed("Reply before the command was out during Voice message upload");
    return;
  }
  UploadTicks.Restart();  // the time-out runs from the command
  Timer2.SetEnabled(true);
}

void TForm8::SendMessageBytes(int count) {
  TForm1& f = *Form1;
  for (int i = 0; i < count; ++i) {
    ++SentCount;
    uint8_t byte = kFill;
    const size_t at = 2 * static_cast<size_t>(SentCount - 1);
    if (SentCount <= MessageLength && at + 2 <= HexLine.size())
      byte = HexToByte(std::string_view(HexLine).substr(at, 2));
    else if (f.NewProtocol)
      byte = 0x80;  // a first block longer than the message: silence
    replyTiming_.Sent(1);
    voice::SendVoiceByte(f, byte);
  }
}

void TForm8::SendFillBlock() {
  platform::CurrentClock().Sleep(1);
  replyTiming_.Sent(kBlock);
  for (int i = 0; i < kBlock; ++i) voice::SendVoiceByte(*Form1, kFill);
  SentCount += kBlock;
}

void TForm8::Timer2Timer() {
  TForm1& f = *Form1;
  auto& clock = platform::CurrentClock();
  Timer2.SetEnabled(false);
  ProgressBar1.SetPosition(SentCount);
  Label13.SetCaption(std::to_string(SentCount) + " / " + std::to_string(MessageLength) + " / " +
                     std::to_string(Capacity));
  const int closes = closes_;
  clock.ProcessMessages();
  if (closes != closes_ || !uploading_) return;  // closed meanwhile: nothing more is sent

  // Read after the window's turn, and before the time-out is looked at: a reply in the queue
  // is the device's answer, however long the window was held before it could take it.
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  const double readMs = clock.PreciseMs();  // what was read came in no later
  if (f.ReplyImage.empty()) {
    if (UploadTicks.Beyond(kTimeoutTicks)) {
      if (!f.NewProtocol) voice::SendVoiceByte(f, kFill);
      Failed("Timeout during Voice message upload");
      return;
    }
    Timer2.SetEnabled(true);
    return;
  }
  // One letter answers one step; two at once never come from a device that waits for its
  // block before it answers again.
  if (f.ReplyImage.size() != 1) {
    Failed("Unexpected reply during Voice message upload");
    return;
  }
  // A letter in before the step's bytes could have been answered is noise, whatever it says.
  if (replyTiming_.TooEarly(readMs)) {
    Failed("Reply too early during Voice message upload");
    return;
  }
  TakeReply(f.ReplyImage[0]);
}

void TForm8::TakeReply(char letter) {
  TForm1& f = *Form1;
  if (f.NewProtocol && letter == 'E') {
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("Error reported by QRT-D5 device");
    ShowResult(f.TxtVoiceMessageNotWritten);
    Finish();
    platform::dialogs::ShowMessage(f.MsgRemoteCommError + f.MsgPleaseReconnectDevice);
    return;
  }
  const bool last = awaiting_ == Awaiting::Last;
  replyTiming_.Sending();  // the bytes this reply releases (if any) go from now
  if (letter == 'A' && awaiting_ == Awaiting::Start) {
    f.WriteLog("");
    f.WriteLog("");
    ProgressBar1.SetRange(0, MessageLength);
    ProgressBar1.SetPosition(1);
    ProgressBar1.SetVisible(true);
    SendMessageBytes(kBlock);
    awaiting_ = f.NewProtocol && SentCount >= MessageLength ? Awaiting::Last : Awaiting::Next;
  } else if (letter == 'O' && awaiting_ == Awaiting::Next) {
    if (f.NewProtocol) {
      SendMessageBytes(std::min(kBlock, MessageLength - SentCount));
      if (SentCount >= MessageLength) awaiting_ = Awaiting::Last;
    } else {
      // Whole blocks of message bytes while more than a block is left, then two fill
      // blocks: the message's silent tail (see PrepareMessage) is what stays behind.
      if (SentCount >= MessageLength - kBlock) {
        SendFillBlock();
      } else {
        SendMessageBytes(kBlock);
      }
      if (SentCount >= Capacity - kBlock || SentCount >= MessageLength + kBlock - 1)
        awaiting_ = Awaiting::Ending;
    }
  } else if (letter == 'O' && awaiting_ == Awaiting::Ending) {
    SendFillBlock();
    awaiting_ = Awaiting::Last;
  } else if (letter == 'K' && (last || awaiting_ == Awaiting::Ending)) {
    // The message is whole: the communicator has taken its length, the module its end mark.
    Written(f.NewProtocol ? "Voice message uploaded"
                          : "Maximum capacity of memory for voice message - " +
                                std::to_string(Capacity + 1));
    return;
  } else if (letter == 'O' && last && !f.NewProtocol) {
    Written(SentCount >= Capacity - kBlock ? "Maximum capacity of memory for voice message - " +
                                                 std::to_string(Capacity + 1)
                                           : "End of source file");
    return;
  } else {
    Failed(std::string("Unexpected reply '") + letter + "' during Voice message upload");
    return;
  }
  // A letter already waiting came with the reply just taken, or before the block was out.
  if (replyTiming_.NoiseWaiting(f)) {
    Failed("Reply before the block was out during Voice message upload");
    return;
  }
  UploadTicks.Restart();
  Timer2.SetEnabled(true);
}

void TForm8::Written(const std::string& logText) {
  TForm1& f = *Form1;
  ProgressBar1.SetPosition(ProgressBar1.Max());
  f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
  f.WriteLog(logText);
  ShowResult(f.TxtVoiceMessageWritten);
  Finish();
}

void TForm8::Failed(const std::string& logText) {
  TForm1& f = *Form1;
  buttenable();
  EndTransfer();
  f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
  f.WriteLog(logText);
  ShowResult(f.TxtVoiceMessageNotWritten);
  platform::dialogs::ShowMessage(f.NewProtocol ? f.MsgRemoteCommError + f.MsgPleaseReconnectDevice
                                               : f.MsgRemoteCommError);
}

void TForm8::EndTransfer() {
  lastEndMs_ = platform::CurrentClock().TickCount();
  Timer2.SetEnabled(false);
  ProgressBar1.SetVisible(false);
}

void TForm8::Finish() {
  UploadTicks.Restart();
  platform::CurrentClock().SleepProcessingMessages(kFinishPauseMs);
  buttenable();
  EndTransfer();
}

void TForm8::LuxButton1Click() {
  // Refused while any upload runs or a write of all slots is under way, even from code.
  if (voice::UploadRunning() || WriteAllRunning) return;
  if (Form1 && !NothingRunsBeside(*Form1, Transfer::Voice)) return;
  Timer3.SetEnabled(true);
  WriteAllRunning = true;
  WriteAllSlot = 0;
  LuxButton1.SetColor(controls::clLime);
  LuxButton1.SetEnabled(false);
}

void TForm8::Timer3Timer() {
  if (WriteAllSlot >= kSlots) return;
  const int k = ++WriteAllSlot;
  if (k == kSlots) WriteAllRunning = false;
  const Slot& slot = slots_[k - 1];
  // A slot is written when its box shows a file (chosen or typed, the slot's path either
  // way): anything else is skipped, so the write goes on and ends.
  if (slot.edit->Text().size() > 3 && !voice::VoicePath(*Form1, k).empty()) {
    Timer3.SetEnabled(false);
    slot.write->Click();
  } else if (k == kSlots) {
    Timer3.SetEnabled(false);
    LuxButton1.SetEnabled(true);
    LuxButton1.SetColor(controls::clBtnFace);
  }
}
