// The communicator family's upload: ten-byte blocks, one byte per tick of Timer1, the device
// answering "O" after each of a block's first nine bytes and "K" after its tenth. "w" asks
// for the connection every 16 ms; once it is there, Timer1 ticks every millisecond and each
// byte goes out on the first tick after the reply to the one before.
#include <algorithm>

#include "firmware/firmware_blocks.h"
#include "firmware/form4.h"
#include "link/hex_text.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"

namespace {

constexpr int kMaxConnectTries = 100;
constexpr int kSilentTickLimit = 50;
constexpr int kMaxResends = 10;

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

}  // namespace

std::string TForm4::HexFileProblem() const {
  const TForm1& f = *Form1;
  if (f.NewProtocol) {
    // Addresses are checked against the device's map once it has told it.
    BootMemoryMap anyAddress;
    anyAddress.FlashSize = 0xFFFFFFFFu;
    const PageReading reading = LoadHexPages(HexText(), anyAddress);
    if (reading.code != 0) return PageReadingMessage(reading.code, f);
    if (FindStartPage(reading.pages, BootloaderRecord().AppStart) == reading.pages.size())
      return f.MsgMissingFirstPageCodeHex;
    return {};
  }
  return BlockConversionMessage(HexTextToFirmwareBlocks(HexText(), f.FirmwareVersionText).result,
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

void TForm4::Timer1Timer() {
  TForm1& f = *Form1;
  Timer1.SetEnabled(false);
  f.ReplyImage = f.UsbLink ? ReadUsbReply(f) : std::string();
  const std::string& reply = f.ReplyImage;
  ProgressBar1.SetPosition(BlockIndex / 10);
  ProgressBar2.SetPosition(BlockIndex - 10 * (BlockIndex / 10) + 1);
  if (!reply.empty()) FirmwareLog.WriteLine(LastSentHex + "<=>" + reply);

  if (Label1.Caption() != "Connect") {
    if (reply == "Y") {
      Label1.SetCaption("Connect");
      SendNow = true;
      Timer1.SetInterval(1);
    } else {
      SendText("w");
      LastSentHex = CharToHex2("w");
      if (++ConnectTries > kMaxConnectTries) {
        ConnectTries = 0;
        FailBlockUpload("Error conection", f.MsgDisconnectLineAndPower + "\r\n" +
                                               f.MsgReconnectAndRetry);
        return;
      }
    }
    Timer1.SetEnabled(true);
    return;
  }

  if (FirmwareBlockCount < BlockIndex) {
    Label1.SetCaption("Finish");
    FirmwareLog.WriteLine("Finish");
    ProgressBar1.SetPosition(ProgressBar1.Max());
    ProgressBar2.SetPosition(ProgressBar2.Max());
    Button3.SetCaption("OK");
    platform::dialogs::ShowMessage(f.MsgFirmwareDownloadComplete);
    EndBlockUpload();
    return;
  }

  if (SendNow) {
    const std::string byte(1, FirmwareBlocks[static_cast<size_t>(BlockIndex - 1)]
                                            [static_cast<size_t>(ByteIndex - 1)]);
    LastSentHex = CharToHex2(byte);
    if (SendText(byte)) {
      SendNow = false;
      ++ByteIndex;
      SilentTicks.Restart();
      if (ByteIndex == 11) {
        ByteIndex = 1;
        ++BlockIndex;
      }
      Timer1.SetEnabled(true);
      return;
    }
    // A write that fails (the cable pulled) counts as silence, so that it ends in the
    // time-out instead of being tried for ever.
  }

  Label4.SetCaption(std::to_string(BlockIndex));
  Label5.SetCaption(std::to_string(ByteIndex));
  if (SilentTicks.Beyond(kSilentTickLimit)) {
    SendNow = true;
    if (++ResendCount > kMaxResends) {
      FailBlockUpload("ERROR/TIME", f.MsgErrorTIMEOUT);
      return;
    }
    SilentTicks.Restart();
    ByteIndex = 1;
  }
  if (reply == "P") {
    SendNow = true;
    SilentTicks.Restart();
    ByteIndex = 1;
  }
  if (!reply.empty() && reply[0] == 'Z') BlockIndex = FirmwareBlockCount + 100000;
  if (reply == "O" && ByteIndex > 1) SendNow = true;
  if (reply == "K") {
    SendNow = true;
    if (ByteIndex != 1) {
      ByteIndex = 1;
      Timer1.SetEnabled(true);
      return;
    }
    ResendCount = 0;  // a block went through
  }
  if ((reply == "O" && ByteIndex == 1) || reply == "E") {
    FailBlockUpload("ERROR", f.MsgError);
    return;
  }
  Timer1.SetEnabled(true);
}
