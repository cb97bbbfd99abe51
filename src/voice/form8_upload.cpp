// The transfer side of the newer voice window: a slot's WAV data becomes its hex side file,
// then goes out in 16-byte blocks, each released by a one-letter reply of the target ("A"
// first, "O" next, "K" done, "E" error from the communicator). Each block goes out on the
// first tick of Timer2 after its reply; the time-out is measured on the clock. "Write all"
// steps the slots.
#include <fstream>
#include <stdexcept>

#include "controls/colors.h"
#include "link/hex_text.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice/wav_file.h"

namespace {

constexpr int kBlock = 16;
constexpr int kTimeoutTicks = 100;
constexpr int kFinishPauseMs = 500;
constexpr uint8_t kFill = 0xFF;  // never a message byte for the voice module
constexpr char kSilence = static_cast<char>(0x80);  // the middle of an 8-bit sample

std::string Hex2(uint8_t byte) { return CharToHex2(std::string(1, static_cast<char>(byte))); }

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
  UploadMessage(n, voice::VoicePath(*Form1, n), slots_[n - 1].caption->Caption());
}

void TForm8::UploadMessage(int n, const std::string& path, const std::string& caption) {
  if (path.empty()) return;
  TForm1& f = *Form1;
  LabelResult.SetCaption("");
  if (f.NewProtocol)
    f.WriteLog("Write msg" + std::to_string(n - 1) + " to Rezi Ruvuzazezodo");
  else
    f.WriteLog("Write msg" + std::to_string(n) + " to Dozozu module");
  SentCount = 0;
  UploadTicks.Restart();
  Capacity = f.NewProtocol ? kCommunicatorCapacity : kVoiceModuleCapacity;
  buttdisable();
  platform::CurrentClock().SleepProcessingMessages(10);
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
  sideFile_ = SideFileName(path);
  if (voice::IsOwnSideFile(sideFile_, path))
    throw std::runtime_error(WithPath(f.MsgNotAWavFile, path));
  const std::string bytes = voice::ReadWholeFile(path);
  // Only the format the devices play is taken, and only the samples of its data chunk: a
  // header longer than the plain one must not reach the device as sound.
  const voice::WavHeader header = voice::ParseWavHeader(bytes);
  const std::string problem =
      header.info ? voice::CheckVoiceFormat(*header.info, voice::VoiceFormat::NewerDevice)
                  : header.error;
  if (!problem.empty()) throw std::runtime_error(path + ":\n" + problem);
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
  std::string line;
  line.reserve(wav.size() * 2);
  for (size_t i = 0; i < wav.size(); ++i) {
    uint8_t byte = static_cast<uint8_t>(wav[i]);
    // The voice module takes 0xFF as the end of a message.
    if (!f.NewProtocol && byte == 0xFF) byte = 0xFE;
    line += Hex2(byte);
  }
  // Replaced whole, never written through: a link planted under the name is not followed.
  if (!platform::WriteFileAtomically(sideFile_, line + "\r\n"))
    throw std::runtime_error("Cannot write file \"" + sideFile_ + "\"");

  Label12.SetCaption(f.NewProtocol ? "Msg#" + std::to_string(n - 1) + ":"
                                   : caption.substr(0, 2) + ":");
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
  if (!voice::VoiceLinkReady(f, notConnected)) {
    buttenable();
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
  for (size_t i = 0; i < command.size(); ++i) {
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
  UploadTicks.Restart();  // the time-out runs from the command
  Timer2.SetEnabled(true);
}

void TForm8::SendMessageBytes(int count) {
  TForm1& f = *Form1;
  for (int i = 0; i < count; ++i) {
    ++SentCount;
    uint8_t byte = kFill;
    if (SentCount <= MessageLength) byte = HexToByte(HexLine.substr(2 * (SentCount - 1), 2));
    else if (f.NewProtocol) byte = 0x80;  // a first block longer than the message: silence
    voice::SendVoiceByte(f, byte);
  }
}

void TForm8::SendFillBlock() {
  platform::CurrentClock().Sleep(1);
  for (int i = 0; i < kBlock; ++i) voice::SendVoiceByte(*Form1, kFill);
  SentCount += kBlock;
}

void TForm8::Timer2Timer() {
  TForm1& f = *Form1;
  auto& clock = platform::CurrentClock();
  Timer2.SetEnabled(false);
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  ProgressBar1.SetPosition(SentCount);
  Label13.SetCaption(std::to_string(SentCount) + " / " + std::to_string(MessageLength) + " / " +
                     std::to_string(Capacity));
  clock.ProcessMessages();

  if (UploadTicks.Beyond(kTimeoutTicks)) {
    if (!f.NewProtocol) voice::SendVoiceByte(f, kFill);
    buttenable();
    EndTransfer();
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("Timeout during Voice message upload");
    ShowResult(f.TxtVoiceMessageNotWritten);
    platform::dialogs::ShowMessage(f.NewProtocol
                                       ? f.MsgRemoteCommError + f.MsgPleaseReconnectDevice
                                       : f.MsgRemoteCommError);
    return;
  }
  if (f.ReplyImage.empty()) {
    Timer2.SetEnabled(true);
    return;
  }
  if (f.ReplyImage == "A") {
    f.WriteLog("");
    f.WriteLog("");
    ProgressBar1.SetRange(0, MessageLength);
    ProgressBar1.SetPosition(1);
    ProgressBar1.SetVisible(true);
    UploadTicks.Restart();
    try {
      const std::string side = voice::ReadWholeFile(sideFile_);
      HexLine = side.substr(0, side.find_first_of("\r\n"));
    } catch (const std::exception& error) {
      EndTransfer();
      buttenable();
      ShowResult(f.TxtVoiceMessageNotWritten);
      platform::dialogs::ShowMessage(error.what());
      return;
    }
    f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
    SendMessageBytes(kBlock);
  }
  if (f.ReplyImage == "K") {
    ProgressBar1.SetPosition(ProgressBar1.Max());
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("Voice message uploaded");
    ShowResult(f.TxtVoiceMessageWritten);
    Finish();
    return;
  }
  if (f.NewProtocol) {
    if (f.ReplyImage == "O") {
      SendMessageBytes(std::min(kBlock, MessageLength - SentCount));
      UploadTicks.Restart();
    } else if (f.ReplyImage == "E") {
      f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
      f.WriteLog("Error reported by QRT-D5 device");
      ShowResult(f.TxtVoiceMessageNotWritten);
      Finish();
      platform::dialogs::ShowMessage(f.MsgRemoteCommError + f.MsgPleaseReconnectDevice);
      return;
    }
    Timer2.SetEnabled(true);
    return;
  }
  if (f.ReplyImage == "O") {
    // Whole blocks of message bytes while more than a block is left, then fill blocks: the
    // message's silent tail (see PrepareMessage) is what stays behind.
    if (SentCount >= MessageLength - kBlock) {
      SendFillBlock();
    } else {
      SendMessageBytes(kBlock);
    }
    UploadTicks.Restart();
  }
  if (SentCount >= Capacity - kBlock) {
    SendFillBlock();
    ProgressBar1.SetPosition(ProgressBar1.Max());
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("Maximum capacity of memory for voice message - " + std::to_string(Capacity + 1));
    ShowResult(f.TxtVoiceMessageWritten);
    Finish();
    return;
  }
  if (SentCount >= MessageLength + kBlock - 1) {
    SendFillBlock();
    ProgressBar1.SetPosition(ProgressBar1.Max());
    f.WriteLog("Counter: " + std::to_string(ProgressBar1.Position()));
    f.WriteLog("End of source file");
    ShowResult(f.TxtVoiceMessageWritten);
    Finish();
    return;
  }
  Timer2.SetEnabled(true);
}

void TForm8::EndTransfer() {
  Timer2.SetEnabled(false);
  ProgressBar1.SetVisible(false);
  HexLine.clear();
}

void TForm8::Finish() {
  UploadTicks.Restart();
  platform::CurrentClock().SleepProcessingMessages(kFinishPauseMs);
  buttenable();
  EndTransfer();
}

void TForm8::LuxButton1Click() {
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
  // A slot is written when its box shows a file and the slot has one (text typed into the
  // box is no path): anything else is skipped, so the write goes on and ends.
  if (slot.edit->Text().size() > 3 && !voice::VoicePath(*Form1, k).empty()) {
    Timer3.SetEnabled(false);
    slot.write->Click();
  } else if (k == kSlots) {
    Timer3.SetEnabled(false);
    LuxButton1.SetEnabled(true);
    LuxButton1.SetColor(controls::clBtnFace);
  }
}
