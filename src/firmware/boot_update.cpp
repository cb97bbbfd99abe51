// The bootloader family's update run: version, erase, the pages with the start page last, the
// configuration, four checksums and the reboot. Runs inside the start button's click; every
// wait handles window messages, so the window repaints and stays responsive.
#include <algorithm>
#include <cstdio>

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

constexpr int kNoStartPage = 14;

std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

void Advance(ui::ProgressBar& bar) { bar.SetPosition(bar.Position() + 1); }

void Restart(ui::ProgressBar& bar, int max) {
  bar.SetRange(0, max);
  bar.SetPosition(0);
}

std::string CodeText(int code, const TForm1& f) {
  switch (code) {
    case 1: return f.MsgWrongCPUType;
    case 2: return f.MsgCommandNotConfirmed;
    case 3: return f.MsgUnsupportedCommand;
    case 4: return f.MsgWrongAddress;
    case 5: return f.MsgUnknownAnswer;
    case 7: return f.MsgDeviceChecksum;
    case 8: return f.MsgTimeOut;
    case 9: return f.MsgUnableReadDevice;
    case 10: return f.MsgUnknownError;
    case kHexWrongAddress: return f.MsgWrongAddressHexFile;
    case kHexBadChecksum: return f.MsgBadChecksumHexFile;
    case kHexUnexpectedEnd: return f.MsgUnexpectedEndHexFile;
    case kNoStartPage: return f.MsgMissingFirstPageCodeHex;
  }
  return f.MsgUnknownError;
}

}  // namespace

int TForm4::BootExchange(const BootRequest& request, ReplyCheck mode, uint16_t sum) {
  return Boot.Transact(request, mode, sum);
}

int TForm4::RunBootloaderSession() {
  TForm1& f = *Form1;
  auto& clock = platform::CurrentClock();
  BootEraseSent = false;
  Boot.Use(f);
  Boot.OnFirstSent = [this] { Advance(ProgressBar1); };
  // The bar's colour tells which try of an exchange is under way.
  Boot.OnTry = [this](int attempt) {
    static constexpr ui::Color kTryColors[] = {
        ui::Color::Rgb(0, 255, 0), ui::Color::Rgb(176, 255, 0), ui::Color::Rgb(208, 255, 0)};
    ProgressBar1.SetBarColor(kTryColors[std::clamp(attempt, 1, 3) - 1]);
  };
  Restart(ProgressBar2, 5);
  Restart(ProgressBar1, 3);
  Label1.SetCaption(f.MsgConnectingBootloader);
  clock.SleepProcessingMessages(1000);

  BootRequest version = BuildVersionRequest();
  if (int code = BootExchange(version, ReplyCheck::EchoOnly, 0)) return code;
  FirmwareLog.WriteLine("Version request sent.");
  Advance(ProgressBar1);
  if (int code = ParseVersionReply(Boot.Reply(), Bootloader, MemoryMap)) return code;
  FirmwareLog.WriteLine("Detected version " + Bootloader.VersionText + " on CPU ID " +
                        Hex(MemoryMap.CpuId, 4) + " with " + MemoryMap.MemoryText);
  Advance(ProgressBar1);
  Restart(ProgressBar1, 2);
  const std::string base = f.MsgDetectedBootloaderVer + Bootloader.VersionText + f.MsgAndCpu +
                           MemoryMap.MemoryText + "\r\n";
  Label1.SetCaption(base);
  clock.SleepProcessingMessages(1000);

  Label1.SetCaption(base + f.MsgPreparingFirmwareUpload);
  Restart(ProgressBar1, static_cast<int>(Memo1.Lines().size()));
  PageReading reading = LoadHexPages(HexText(), MemoryMap, [this] { Advance(ProgressBar1); });
  if (reading.code != 0) return reading.code;
  PageList = std::move(reading.pages);

  // Every check that can refuse the file comes before the erase: a refused file must leave
  // the device its old firmware.
  const uint32_t appStart = Bootloader.AppStart;
  const size_t startIndex = FindStartPage(PageList, appStart);
  if (startIndex == PageList.size()) return kNoStartPage;
  const uint16_t wbs = MemoryMap.WriteBlockSize;
  // The loader takes the device information only at its base, as one write block.
  const uint16_t deviceInfoLength =
      static_cast<uint16_t>(std::min<uint32_t>({wbs, MemoryMap.DeviceInfoSize, 256}));
  // The areas beside the program memory take fewer bytes than a page. A file that sets bytes
  // beyond what goes out there cannot be written whole: its check would pass over them.
  for (size_t i = startIndex + 1; i < PageList.size(); ++i) {
    const FirmwarePage& page = PageList[i];
    size_t sent = 256;
    if (page.Address == MemoryMap.ConfigBase) sent = MemoryMap.ConfigSize;
    if (page.Address == MemoryMap.DeviceInfoBase) sent = deviceInfoLength;
    if (page.Address == MemoryMap.UserIdBase && f.ServiceMode) sent = MemoryMap.UserIdSize;
    if (!page.FilledWithin(sent)) return kHexWrongAddress;
  }

  // From here on the device may hold part of the new firmware.
  BootEraseSent = true;
  if (int code = BootExchange(BuildEraseRequest(appStart, Bootloader.EraseBlockCount),
                              ReplyCheck::Status, 0))
    return code;
  FirmwareLog.WriteLine("Erased 0x" +
                        Hex(uint32_t{Bootloader.EraseBlockCount} * MemoryMap.EraseBlockSize, 4) +
                        " bytes starting from: 0x" + Hex(appStart, 4));
  Advance(ProgressBar1);
  Advance(ProgressBar2);

  Restart(ProgressBar1, 2 * static_cast<int>(PageList.size()));
  Label1.SetCaption(base + f.MsgUploadingFirmwareIntercom);

  // A page goes out in write blocks; every write block of the application area that no page
  // wrote is erased and counts as 0xFF bytes in the device's sum.
  const uint32_t blocksPerPage = 256 / wbs;
  const uint16_t erasedBlockSum = static_cast<uint16_t>(uint32_t{wbs} / 2 * 0xFFFFu);
  uint16_t programSum = 0, userIdSum = 0, deviceInfoSum = 0, configSum = 0;
  bool userIdWritten = false, deviceInfoWritten = false;
  uint32_t programBlocks = 0;
  const FirmwarePage* configPage = nullptr;

  auto writePage = [&](const FirmwarePage& page, uint16_t& sum) -> int {
    for (uint32_t b = 0; b < blocksPerPage; ++b) {
      uint16_t blockSum = 0;
      const BootRequest write =
          BuildWriteRequest(page.Address + b * wbs, page.Data.data() + b * wbs, wbs, blockSum);
      if (int code = BootExchange(write, ReplyCheck::Status, 0)) return code;
      sum = static_cast<uint16_t>(sum + blockSum);
    }
    return 0;
  };

  for (size_t i = startIndex + 1; i < PageList.size(); ++i) {
    const FirmwarePage& page = PageList[i];
    int code = 0;
    if (page.Address == MemoryMap.ConfigBase) {
      configPage = &page;
      continue;
    } else if (page.Address < appStart) {
      continue;  // the bootloader's own area is never written
    } else if (page.Address < MemoryMap.FlashSize) {
      code = writePage(page, programSum);
      programBlocks += blocksPerPage;
    } else if (page.Address == MemoryMap.UserIdBase) {
      if (!f.ServiceMode) continue;
      uint16_t sum = 0;
      code = BootExchange(BuildWriteRequest(page.Address, page.Data.data(), MemoryMap.UserIdSize,
                                            sum),
                          ReplyCheck::Status, 0);
      userIdSum = sum;
      userIdWritten = true;
    } else if (page.Address == MemoryMap.DeviceInfoBase) {
      uint16_t sum = 0;
      code = BootExchange(BuildWriteRequest(page.Address, page.Data.data(), deviceInfoLength, sum),
                          ReplyCheck::Status, 0);
      deviceInfoSum = sum;
      deviceInfoWritten = true;
    } else {
      continue;
    }
    if (code) return code;
    FirmwareLog.WriteLine("Written 0x" + Hex(wbs, 4) + " bytes of code beginning at 0x" +
                          Hex(page.Address, 4));
    Advance(ProgressBar1);
  }

  const FirmwarePage& startPage = PageList[startIndex];
  if (int code = writePage(startPage, programSum)) return code;
  programBlocks += blocksPerPage;
  const uint32_t areaBlocks = (MemoryMap.FlashSize - appStart) / wbs;
  programSum = static_cast<uint16_t>(programSum + (areaBlocks - programBlocks) * erasedBlockSum);
  FirmwareLog.WriteLine("Written 0x" + Hex(wbs, 2) + " bytes of start page code beginning at 0x" +
                        Hex(startPage.Address, 4));
  Advance(ProgressBar1);

  // A HEX text without configuration bytes leaves the device's configuration as it is.
  if (configPage) {
    Label1.SetCaption(base + f.MsgWritingCPUConfig);
    if (int code = BootExchange(BuildConfigWriteRequest(configPage->Address,
                                                        configPage->Data.data(),
                                                        MemoryMap.ConfigSize, configSum),
                                ReplyCheck::Status, 0))
      return code;
    FirmwareLog.WriteLine("Written 0x" + Hex(MemoryMap.ConfigSize, 2) +
                          " bytes of configuration beginning at 0x" + Hex(configPage->Address, 4));
    Advance(ProgressBar1);
  }
  Advance(ProgressBar2);

  Restart(ProgressBar1, 4 + (userIdWritten ? 2 : 0) + (deviceInfoWritten ? 2 : 0));
  Label1.SetCaption(base + f.MsgCheckingUploadedFirmware);
  struct Check {
    bool wanted;
    uint32_t address, length;
    uint16_t sum;
    const char* line;
  };
  const Check checks[] = {
      {userIdWritten, MemoryMap.UserIdBase, MemoryMap.UserIdSize, userIdSum,
       "UserID Checksum succesfully checked"},
      // What was written: every byte the file sets there (refused above otherwise).
      {deviceInfoWritten, MemoryMap.DeviceInfoBase, deviceInfoLength, deviceInfoSum,
       "Device Info Checksum succesfully checked"},
      {true, appStart, MemoryMap.FlashSize - appStart, programSum,
       "Program memory Checksum succesfully checked"},
      {configPage != nullptr, MemoryMap.ConfigBase, MemoryMap.ConfigSize, configSum,
       "Config Area Checksum succesfully checked"},
  };
  for (const Check& check : checks) {
    if (!check.wanted) continue;
    if (int code = BootExchange(BuildChecksumRequest(check.address, check.length),
                                ReplyCheck::Checksum, check.sum))
      return code;
    FirmwareLog.WriteLine(check.line);
    Advance(ProgressBar1);
  }
  Advance(ProgressBar2);

  Restart(ProgressBar1, 2);
  if (int code = BootExchange(BuildRebootRequest(), ReplyCheck::Status, 0)) return code;
  Label1.SetCaption(base + f.MsgIntercomRestarted);
  FirmwareLog.WriteLine("Device reboot requested");
  Advance(ProgressBar1);
  Advance(ProgressBar2);
  return 0;
}

void TForm4::UpdateFirmware() {
  TForm1& f = *Form1;
  platform::CurrentClock().SleepProcessingMessages(3000);
  int code = RunBootloaderSession();
  Timer2.SetEnabled(false);
  Button1.SetEnabled(false);
  Button2.SetEnabled(false);
  Button3.SetEnabled(true);
  if (code == 0) {
    ProgressBar1.SetPosition(ProgressBar1.Max());
    ProgressBar2.SetPosition(ProgressBar2.Max());
    Button3.SetCaption("OK");
    FirmwareLog.WriteLine("========================");
    FirmwareLog.WriteLine("Firmware update succesfully finished.");
    FirmwareLog.WriteLine(FirmwareLogTimeStamp());
    platform::dialogs::ShowMessage(f.MsgFirmwareDownloadComplete + "\r\n" +
                                   f.MsgReconnectIntercom);
  } else {
    std::string status = f.MsgErrorColon;
    if (code > kBootTooManyTries) {
      code -= kBootTooManyTries;
      status = f.MsgTooManyErrors;
    }
    Label1.SetCaption(status + "\r\n" + CodeText(code, f));
    FirmwareLog.WriteLine(Label1.Caption());
    // Once the erase went out, nothing but the whole run tells what the device holds.
    const std::string partly = BootEraseSent ? f.MsgFirmwarePartlyWritten + "\r\n" : "";
    if (BootEraseSent) FirmwareLog.WriteLine(f.MsgFirmwarePartlyWritten);
    FirmwareLog.WriteLine("========================");
    FirmwareLog.WriteLine(FirmwareLogTimeStamp());
    platform::dialogs::ShowMessage(partly + f.MsgDisconnectLineAndPower + "\r\n" +
                                   f.MsgReconnectAndRetry);
  }
  ShowLog();
  PageList.clear();
  if (code != 0) AllowRetry();
}
