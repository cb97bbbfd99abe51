// form4.h - the firmware upgrade window: loads an Intel HEX file and upgrades the connected
// device, by ten-byte block upload (communicator family, its 1 ms Timer1) or through the
// bootloader (NewProtocol set, run inside the start button's click).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/boot_link.h"
#include "firmware/boot_memory_map.h"
#include "firmware/chosen_hex_file.h"
#include "firmware/firmware_log.h"
#include "firmware/firmware_pages.h"
#include "link/early_reply_watch.h"
#include "mainwindow/config_ini_pending_stores.h"
#include "platform/tick_wait.h"
#include "platform/timer.h"
#include "platform/worker_queue.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/text_controls.h"

class TForm1;

class TForm4 : public ui::Form {
 public:
  TForm4();
  ~TForm4() override;

  ui::Button Button1{"Button1"};  // choose and load the HEX file
  ui::Button Button2{"Button2"};  // start the upgrade
  ui::Button Button3{"Button3"};  // close
  ui::Memo Memo1{"Memo1"};        // the HEX file's lines
  ui::Memo Memo2{"Memo2"};        // the firmware log after a run
  ui::Label Label1{"Label1"};     // status; also the phase of the block upload
  ui::Label Label2{"Label2"};     // chosen file
  ui::Label Label3{"Label3"};     // device caption
  ui::Label Label4{"Label4"};     // block index
  ui::Label Label5{"Label5"};     // byte index
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  ui::ProgressBar ProgressBar2{"ProgressBar2"};
  platform::Timer Timer1{1, false};     // block upload
  platform::Timer Timer2{1000, false};  // bootloader byte time limit

  // The last chosen HEX file ("Config.ini" [PATH] FIRM).
  std::string FirmwareFile;
  std::string HexFileName;
  int HexTextLength = 0;
  std::vector<std::string> FirmwareBlocks;  // ten bytes each; [0] is block 1
  int FirmwareBlockCount = 0;
  FirmwareLogFile FirmwareLog;
  std::string LastSentHex;
  // BlockIndex: the block under way, which counts once its "K" has come. ByteIndex: its next
  // byte to send (11 once all have gone). RepliedBytes: its bytes the device has answered.
  int ConnectTries = 0, ResendCount = 0, ByteIndex = 1, BlockIndex = 1, RepliedBytes = 0;
  platform::TickWait SilentTicks;  // since the last byte went out, in 16 ms ticks
  // Start bytes ("F", "x", "w") since the loader last had time to drop a block's start.
  int StartBytes = 0;
  // How a block's bytes go out. Handshake: each byte the moment the reply to the one before
  // is in (the loader's own way). Ahead: a block's first nine bytes in one write, the tenth on
  // the ninth's reply ("Config.ini" [Setup] BLOCKS-AHEAD=1). Classic: one byte per reply on
  // the 16 ms ticks of "PACE".
  enum class BlockPace { Handshake, Ahead, Classic };
  BlockPace Pace = BlockPace::Handshake;
  bool SendBlocksAhead = false;  // the setting, read when the window shows
  // The earliest time (the clock's precise milliseconds) at which the reply to each byte of
  // the block can be in: its own line time and the reply's after the write that sent it. And
  // when the last read of the cable's queue was made: a reply in it came no later.
  double ReplyEarliestMs[10] = {};
  double LastReadMs = 0;
  // The queue looked at through each reply's earliest time, whatever the pace: the letters it
  // found came no later than that look, even when the tick that reads them comes 16 ms on.
  EarlyReplyWatch ReplyWatch;
  EarlyReplyWatch::Sighting LastReadSeen;
  // When the ninth byte's "O" was read: the tenth, which makes the loader store the block,
  // goes only once the line has stayed quiet a little after it.
  uint64_t NinthAnsweredMs = 0;
  // The last tick that found nothing waiting: a reply read now came in after it. And that
  // tick for the last reply taken.
  uint64_t LastEmptyReadMs = 0, ReplyInAfterMs = 0;
  // Before a block goes again the line must go quiet for as long as the loader keeps part of a
  // block; what arrives meanwhile is logged and dropped (QuietTicks restarts at each letter).
  bool Quieting = false;
  platform::TickWait QuietTicks;
  // The loader asked for the block again ("P"): the restart is no re-send after silence.
  bool RestartAsked = false;
  // The upload has sent bytes since the window was created (SilentTicks counts since the last).
  bool UploadBytesSent = false;
  // The bootloader run is under way: the window refuses to close (the run would go on unseen).
  bool BootRunActive = false;
  // The block upload is under way (from its start until it has ended).
  bool BlockUploadActive = false;

  // Says "Unable to write to ..." for each path a close stored that could not be written;
  // with `wait`, first waits for those stores (the program's end), else for those that have
  // ended.
  void ReportFirmwareFileStore(bool wait);

  // Event handlers.
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void Button3Click() { Close(); }
  void Timer1Timer();
  void Timer2Timer() { Boot.ByteTimeout = true; }

  // Memo1's text: its lines, each followed by CR LF (the bytes the check read, while the lines
  // are those it gave).
  const std::string& HexText() const;
  // Converts the HEX text into FirmwareBlocks; false (with the message shown) on a bad file.
  bool HexFileToFirmwareBlocks();
  // The message for a HEX text this device family cannot take; empty when it is sound.
  std::string HexFileProblem(std::string_view hexText) const;
  std::string HexCheckMessage(const HexTextCheck& check) const;
  // A chosen file is being read and checked beside the window; nothing can be written meanwhile.
  bool HexFileCheckUnderWay() const { return hexRead_ != nullptr; }

  // The bootloader run (NewProtocol set).
  void UpdateFirmware();
  int RunBootloaderSession();
  BootLink Boot;
  BootloaderRecord Bootloader;
  BootMemoryMap MemoryMap;
  std::vector<FirmwarePage> PageList;
  // The run has asked for the erase: a failure from then on leaves the device part-written.
  bool BootEraseSent = false;

 private:
  TForm1& Main() const;
  // FirmwareFile as the window showed it: a close stores the path only when it changed.
  std::string shownFirmwareFile_;
  // The stores the closes handed over whose outcome has not been said yet: until they are in,
  // the file's FIRM is the last path a close stored, whatever the disk holds yet.
  config_ini::PendingStores fileStores_;
  // Closing stops a block upload halfway: asked first, No by default.
  bool MayClose();
  // Right before the start bytes: whether the device on the cable may take them. It is asked
  // who it is; only a communicator of the generation the window is set for may go on, and a
  // device that answers nothing only once the user has confirmed that a communicator in its
  // loader is on the cable (No by default). Anything else is named in a message.
  bool CommunicatorOnCable();
  std::optional<std::string> AskDeviceOnCable();
  bool TakesFirmware(const std::string& answer);
  void EndBlockUpload();
  void FailBlockUpload(const std::string& status, const std::string& message);
  // A failure after the loader has started: `head`, then that the device may hold part of the
  // firmware and must be switched off and on before the next try.
  void FailStartedUpload(const std::string& status, const std::string& head);
  void FinishBlockUpload();
  void ConnectTick(const std::string& reply);
  void TransferTick(const std::string& reply);
  // One reply letter of the transfer, logged with the byte it answers.
  enum class ReplyFit { Next, Again, Wrong };
  // Next: the byte it answers is taken (a "K" also the block). Again: "P", the loader asks
  // for the block from its first byte. Wrong: "E", a letter that does not fit the step, one
  // that answers no byte still awaited, or one sooner than the line can bring it.
  // `inByMs`: when the letter was in at the latest.
  ReplyFit TakeReply(char letter, double inByMs, uint64_t nowMs);
  // Passes `confirmed` on; a byte the device has confirmed takes Label1 back to the text colour.
  bool ByteConfirmed(bool confirmed);
  // The block goes again once the line has gone quiet.
  void BeginQuiet();
  // The same, unless the block has gone again too often already: then the run ends.
  void ResendWhenQuiet();
  // Sends the block's next byte, or when sending ahead its first nine at once.
  void SendBlockBytes();
  bool SendStartByte(const std::string& byte);
  // Waits, if the last upload sent bytes moments ago, until the loader has dropped them.
  void LetLoaderDropPartBlock();
  // After a failed attempt: Open and, with a checked file still loaded, Write again.
  void AllowRetry();
  // A chosen file that is not loaded: Write stays off until a good one is.
  void RefuseFile(const std::string& message);
  // The read of the chosen file on its way, and the one whose result the window waits for.
  struct PendingHexRead;
  std::shared_ptr<PendingHexRead> hexRead_;
  // Looks for that result on the window's thread.
  platform::Timer hexReadTimer_{5, false};
  // Memo1's text, and the lines it is for: the lines set since, Memo1's text is made anew.
  mutable std::shared_ptr<const std::string> shownHex_;
  mutable uint64_t shownHexReplacements_ = 0;
  mutable size_t shownHexLines_ = 0;
  void TakeHexRead();
  // The read on its way, if any, is dropped: its result is never shown.
  void DropHexRead();
  void ShowChosenHexFile(const std::string& path, ChosenHexFile file);
  void StartLog();
  void ShowLog();
  bool SendText(const std::string& text);
  int BootExchange(const BootRequest& request, ReplyCheck mode, uint16_t sum);
  // Reads chosen files; last, so that it ends first, with the read under way.
  platform::WorkerQueue hexReads_;
};

// Created at start-up (null before).
extern TForm4* Form4;
