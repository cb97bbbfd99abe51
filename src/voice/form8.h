// form8.h - the voice window of the newer devices: eight message slots, each with its WAV
// file, a preview and a write to the communicator's message memory (NewProtocol) or to the
// voice module; "Write all" writes every slot that has a file, one after the other.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/button.h"
#include "platform/tick_wait.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/lists.h"
#include "ui/text_controls.h"
#include "voice/preview_player.h"
#include "voice/side_file_write.h"
#include "voice/voice_link.h"

class TForm8 : public ui::Form {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kCommunicatorCapacity = 48000;
  static constexpr int kVoiceModuleCapacity = 65534;

  TForm8();
  ~TForm8() override;

  // Slot captions (slot 1 is the group box) and the other labels.
  ui::GroupBox GroupBox1{"GroupBox1"}, GroupBox2{"GroupBox2"};
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"},
      Label10{"Label10"}, Label11{"Label11"}, Label12{"Label12"}, Label13{"Label13"},
      Label14{"Label14"}, Label15{"Label15"}, Label16{"Label16"}, Label17{"Label17"},
      Label18{"Label18"}, Label19{"Label19"}, Label20{"Label20"}, Label21{"Label21"},
      Label22{"Label22"};
  // How the last write ended, shown in the window: the main window's status bar is behind it.
  ui::Label LabelResult{"LabelResult"};
  ui::Edit Edit1{"Edit1"}, Edit2{"Edit2"}, Edit3{"Edit3"}, Edit4{"Edit4"}, Edit5{"Edit5"},
      Edit6{"Edit6"}, Edit7{"Edit7"}, Edit8{"Edit8"};
  // Odd: "Select file"; even: "Write to Dozozu".
  ui::Button Button1{"Button1"}, Button2{"Button2"}, Button3{"Button3"}, Button4{"Button4"},
      Button5{"Button5"}, Button6{"Button6"}, Button7{"Button7"}, Button8{"Button8"},
      Button9{"Button9"}, Button10{"Button10"}, Button11{"Button11"}, Button12{"Button12"},
      Button13{"Button13"}, Button14{"Button14"}, Button15{"Button15"}, Button16{"Button16"};
  // Play.
  ui::Button BitBtn1{"BitBtn1"}, BitBtn2{"BitBtn2"}, BitBtn3{"BitBtn3"}, BitBtn4{"BitBtn4"},
      BitBtn5{"BitBtn5"}, BitBtn6{"BitBtn6"}, BitBtn7{"BitBtn7"}, BitBtn8{"BitBtn8"};
  ui::ComboBox ComboBox1{"ComboBox1"};
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  controls::TLuxButton LuxButton1{"LuxButton1"};
  platform::Timer Timer1{50, false};  // end of a preview
  platform::Timer Timer2{1, false};   // block exchange
  platform::Timer Timer3{10, false};  // write of all slots

  // Texts of the open-file dialog of a voice file (from the language file).
  std::string DlgTitleText = "Recorder of message to Dozozu";
  std::string FilterAudioText = "File with audio";
  std::string FilterAllText = "All files";

  std::unique_ptr<voice::PreviewPlayer> AudioPlay;
  int AudioDeviceIndex = 0;
  int MessageLength = 0;
  int Capacity = 0;
  int SentCount = 0;
  platform::TickWait UploadTicks;  // since the last reply, in 16 ms ticks
  std::string HexLine;             // the message as hex digits, prepared at the click
  int WriteAllSlot = 0;
  bool WriteAllRunning = false;

  // The controls of one slot.
  struct Slot {
    ui::CaptionControl* caption;
    ui::Edit* edit;
    ui::Button* select;
    ui::Button* play;
    ui::Button* write;
  };
  const Slot& SlotControls(int n) const { return slots_[n - 1]; }

  void FormShow();
  void FormClose();
  void SelectFile(int n);
  void PlaySlot(int n);
  void WriteSlot(int n);
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void LuxButton1Click();

  void OpenAudioPlay(const std::string& path);
  void FreeAudioPlay();
  void buttdisable();
  void buttenable();
  // An upload of this window runs (from its click to its end).
  bool Uploading() const { return uploading_; }
  // The side files of an upload are still on their way to the disk, or their failures to the
  // screen.
  bool SideFilesPending() const { return sideWrite_.Pending(); }
  // Prepares slot n's message from `path` and, when it fits, starts its transfer.
  void UploadMessage(int n, const std::string& path, const std::string& caption);

 private:
  // The result of a write, in the main window's status bar and in this window.
  void ShowResult(const std::string& text);
  bool PrepareMessage(int n, const std::string& path, const std::string& caption);
  void StartTransfer(int n);
  void SendMessageBytes(int count);
  void SendFillBlock();
  // The device's reply `letter` in the step the transfer is in: the next block, the end, or
  // a failure when the step does not expect it.
  void TakeReply(char letter);
  void Written(const std::string& logText);
  void Failed(const std::string& logText);
  void EndTransfer();
  void Finish();
  void RefuseTooBig(int n, const std::string& path);

  // What the device may say next: "A" to the command; "O" to a block that is not the last
  // ("E" from the communicator at any step); to the last block "K" from the communicator,
  // "O" or "K" from the voice module. `Ending`: the module has been sent the first of the
  // two fill blocks that close a message, and may answer "K" when its memory is full.
  enum class Awaiting { Start, Next, Ending, Last };
  Awaiting awaiting_ = Awaiting::Start;
  // This window's upload runs (from the click to its end): nothing else may start; and the
  // main window's commands it switched off meanwhile.
  bool uploading_ = false;
  std::vector<ui::MenuItem*> heldCommands_;
  // When the reply to the step's bytes can come at the earliest.
  voice::ReplyTiming replyTiming_;
  std::array<Slot, kSlots> slots_;
  std::string sideFile_;
  voice::SideFileWrite sideWrite_;
  std::optional<uint64_t> lastEndMs_;  // when the last transfer ended
  int closes_ = 0;                     // how often the window was closed
};

// Created at start-up (null before).
extern TForm8* Form8;
