// form15.h - the voice window of the older voice module: four messages, each coded into its
// packed and hex side files and sent to the module one 64-byte data line per request.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tick_wait.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/lists.h"
#include "ui/text_controls.h"
#include "voice/preview_player.h"
#include "voice/side_file_write.h"
#include "voice/voice_link.h"

// What the coding of a message gives: bytes read, the coded count, the data lines of its hex
// side file (the repeated last line included), and the two side files' contents. The upload
// sends the hex side file's lines from here; the files on disk are a record of them.
struct VoiceCodingCounts {
  int bytesRead = 0;
  int codedCount = 0;
  int lineCount = 0;
  std::string packed;
  std::string hexText;
};

class TForm15 : public ui::Form {
 public:
  static constexpr int kMessages = 4;

  TForm15();
  ~TForm15() override;

  ui::GroupBox GroupBox1{"GroupBox1"}, GroupBox2{"GroupBox2"};
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"},
      Label10{"Label10"}, Label11{"Label11"}, Label12{"Label12"}, Label13{"Label13"},
      Label14{"Label14"}, Label16{"Label16"};
  // How the last write ended, shown in the window: the main window's status bar is behind it.
  ui::Label LabelResult{"LabelResult"};
  ui::Edit Edit1{"Edit1"}, Edit2{"Edit2"}, Edit3{"Edit3"}, Edit4{"Edit4"};
  ui::Button Button1{"Button1"}, Button2{"Button2"}, Button3{"Button3"}, Button4{"Button4"},
      Button5{"Button5"}, Button6{"Button6"}, Button7{"Button7"}, Button8{"Button8"};
  ui::Button BitBtn1{"BitBtn1"}, BitBtn2{"BitBtn2"}, BitBtn3{"BitBtn3"}, BitBtn4{"BitBtn4"};
  ui::ComboBox ComboBox1{"ComboBox1"};
  ui::ComboBox ComboBox2{"ComboBox2", ui::ComboBox::Style::DropDown};  // coding tolerance
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  platform::Timer Timer1{50, false};  // end of a preview
  platform::Timer Timer2{2, false};   // upload exchange

  std::unique_ptr<voice::PreviewPlayer> AudioPlay;
  int AudioDeviceIndex = 0;
  int CapacityLines = 0;
  platform::TickWait UploadTicks;  // since the last reply, in 16 ms ticks
  std::string LengthText;

  // Codes the WAV file at `path` with `tolerance` (writes nothing).
  std::function<VoiceCodingCounts(const std::string& path, int tolerance)> CompressVoiceMessage;

  // One row per message: its controls and what its write uses.
  struct Message {
    ui::Edit TForm15::*edit;
    ui::Button TForm15::*select;
    ui::Button TForm15::*play;
    ui::Button TForm15::*write;
    int pathNumber;            // VoicePath1..4
    char digit;                // sent after 'M'
    int capacityLines;
    int mostLines;             // the largest accepted line count
    double secondsPerRatio;    // playing time = Trunc(ratio * this + offset)
    double secondsOffset;
    const char* changeLog;
    const char* writeLog;
    const char* refusalLog;
  };
  static const std::array<Message, kMessages>& Messages();

  void FormShow();
  void FormClose();
  void SelectFile(int row);
  void PlayMessage(int row);
  void WriteMessage(int row);
  void Timer1Timer();
  void Timer2Timer();
  void OpenAudioPlay(const std::string& path);
  void FreeAudioPlay();
  void buttdisable();
  void buttenable();
  // An upload of this window runs (from its click to its end).
  bool Uploading() const { return uploading_; }
  // The side files of an upload are still on their way to the disk, or their failures to the
  // screen.
  bool SideFilesPending() const { return sideWrite_.Pending(); }

 private:
  // The result of a write, in the main window's status bar and in this window.
  void ShowResult(const std::string& text);
  void StartUpload(int row);
  void SendLine(const std::string& line, int pauseMs);
  void SendFill(int count, int pauseMs, bool logOverflow);
  void EndUpload();
  // The upload ends as not written: `logText` to the log, the communication error to the
  // user, the window usable again.
  void Failed(const std::string& logText);

  // The hex side file's lines as the coding made them; `hexOpen_` once "A" has started
  // sending them.
  std::vector<std::string> hexLines_;
  size_t hexNext_ = 0;
  bool hexOpen_ = false;
  voice::SideFileWrite sideWrite_;
  int linesSent_ = 0;  // lines (data or fill) sent in this upload
  // This window's upload runs (from the click to its end): nothing else may start; and the
  // main window's commands it switched off meanwhile.
  bool uploading_ = false;
  std::vector<ui::MenuItem*> heldCommands_;
  // When the reply to the line just sent can come at the earliest.
  voice::ReplyTiming replyTiming_;
  std::optional<uint64_t> lastEndMs_;  // when the last upload ended
  int closes_ = 0;                     // how often the window was closed
};

// The lines of a hex side file's text (CR LF or LF ends; no piece after the last end).
std::vector<std::string> SplitHexLines(const std::string& text);

// Created at start-up (null before).
extern TForm15* Form15;
