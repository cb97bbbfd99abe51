// form1_link_state.h - the main window's state of the device link: the cable link object, the
// generation flags, and what the connection attempts and the transfers leave behind.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "link/ft232.h"
#include "link/identification.h"
#include "link/running_transfer.h"
#include "link/kept_read_data.h"
#include "link/parameter_array.h"
#include "platform/tick_wait.h"
#include "platform/timer.h"

class TForm1LinkState {
 public:
  TForm1LinkState() = default;
  virtual ~TForm1LinkState() = default;
  TForm1LinkState(const TForm1LinkState&) = delete;
  TForm1LinkState& operator=(const TForm1LinkState&) = delete;

  // Protocol and user-interface variants of the newer hardware generation.
  bool NewProtocol = false;
  bool NewGeneration = false;

  // Item count of the current Alarm transfer: 256 or 436 for a read, 255 or 436 for a write.
  int ImageLength = 0;
  // Receive buffer and working parameter image: character i is item i.
  std::string ReplyImage;
  // The last read of the device on the cable, kept so that a write sends back as read what
  // nobody changed since; none after a settings file and the like (after Default value, only
  // what identifies the device).
  std::optional<KeptRead> DeviceRead;
  // What was changed after the write under way took its bytes from the window: once the
  // device confirms that write, these stay changes over what it wrote.
  std::optional<KeptChanges> ChangesSinceWriteTaken;
  // The outgoing image, filled by the encoders; it keeps its elements between encodes.
  ParameterArray SendArray;

  // Identification values that the Alarm encoder writes into the image (the rest of the
  // identification is in TForm1Identity).
  std::string FirmwareVersionText;
  std::string ResetCounterText;

  // The cable link; at most one object. Kept while it answers, so that a pulled cable shows as
  // a dead handle even when it is back before the poll's next tick.
  std::unique_ptr<TFT232> UsbLink;
  // The status poll's re-open of the cable goes in steps on the poll's own ticks: the step due
  // next, and the link its open made (a link opened by anyone else meanwhile ends the steps).
  enum class ReopenStep { None, Open, SetUp, Settle };
  ReopenStep CableReopenStep = ReopenStep::None;
  const TFT232* CableReopenLink = nullptr;
  // The device now on the cable has given its whole identification over the link held now. A
  // link opened anew (after a pull, a dead handle, a failed open, another window's link)
  // starts without it: the cable may have come back with another device, so nothing but the
  // poll's request goes out, and the window shows no device, until that device has answered.
  bool LinkIdentified = false;
  // The device this link last told of, and a whole answer since that named another one. Over
  // the same link another kind or serial number is shown only once two answers in a row agree
  // on it: one byte changed on the line must not name another device.
  std::optional<AnsweredDevice> LinkDevice;
  std::optional<AnsweredDevice> CandidateDevice;
  // Looks at the link between the poll's ticks: a pull is shown at once, not at the next tick.
  platform::Timer LinkWatch{50, true};
  // The link dropped and no whole answer has come since, nor has a request over the new one
  // gone unanswered: the firmware command is off too (it stays on for a device that never
  // answers, as a communicator in its loader).
  bool LinkLost = false;
  // "OK-Alarm" after a successful open, "------------" after a failed one.
  std::string UsbStateText;
  // The last connection attempt succeeded; releasing the link does not clear it.
  bool UsbConnected = false;
  // Idle flag: the status poll may send its identification request.
  bool PollEnabled = false;

  // The request awaiting its reply: "VER", "PC", "PZ", "PO" or "PS"; kept after it ends.
  std::string PendingRequest;
  // Queue length that completes a "VER" or "PC" reply; for a write, the element count.
  int ExpectedReplyLength = 0;
  // A request awaits its reply; the pump counts ticks only while it is set.
  bool RequestPending = false;
  // Time since the request went out or since the last write reply, in 16 ms ticks.
  platform::TickWait ReplyTicks;
  // A read reply has reached its length: it is taken once the line has stayed quiet since
  // then, so that a longer reply (an identification to a garbled request) is never cut to it.
  bool ReadReplyWhole = false;
  platform::TickWait ReadReplyWholeSince;
  // Next element of the parameter array to send; 0 = nothing sent yet.
  int SendIndex = 0;
  // Since the write command went out. Nothing answers it, so its first element waits one
  // classic 16 ms tick, the time a device has always had after it.
  platform::TickWait SinceWriteCommand;
  // When the last element was handed to the driver (the clock's precise time): its reply
  // cannot be seen before kEarliestReplyMs after it.
  double ElementSentAtMs = 0;
  // The tick count when the last "D" was taken: the next element goes on a later tick, so
  // that a stray byte right behind the reply is seen before anything else is sent.
  uint64_t ReplyTakenAtMs = 0;
  // Send modes: the next pump tick sends one element of that block.
  bool SendAlarmImage = false;
  bool SendOptionBlock = false;
  bool SendSwitchBlock = false;
  // Every element sent in this write: "-" and its decimal value each, element 1 first.
  std::string TransmitTrace;
  // Result of the last byte written.
  bool LastWriteOk = false;
  // Device kind at the previous poll tick, for the log record.
  std::string LastDeviceKind;
  // The previous poll tick sent an identification request.
  bool IdentAsked = false;
  // The device on the cable left the last identification request unanswered.
  bool IdentUnanswered = false;
  // The voice-module window was closed while the module stayed on the cable: the poll opens
  // it again only after the cable has shown another device or none.
  bool VoiceModuleDismissed = false;
  // A parameter write ended without the device's end or error reply. The device may still be
  // waiting for the rest of its elements and would store any byte sent to it (a poll request,
  // a command) as one, and the last one makes it keep the mix. Nothing goes to the cable until
  // the technician confirms that the device was switched off and on.
  bool WriteUnfinished = false;
  // The technician has confirmed the power cycle: the poll's next identification request must
  // be answered by a whole identification, or the hold comes back at once. Nothing else goes
  // to the cable meanwhile, and the mark in "Config.ini" stays until that answer.
  bool IdentAfterRestartDue = false;
  // The store of the mark in "Config.ini" under way on a worker (see
  // TForm1Link::StoreUnfinishedWriteMarkInBackground); letting it go never waits.
  std::shared_future<bool> MarkStore;
  // The transfer the program runs now (link/running_transfer.h): one at a time.
  std::optional<Transfer> TransferRunning;
  // The device has answered the write's last element with "Z"; the identification request
  // sent next must be answered whole before the write counts as written. A device that missed
  // the last element (and took a stray "Z" on the line for nothing) takes that request as the
  // element and answers it with a lone "Z" of its own.
  bool WriteEndCheck = false;
  // That request is the newer one ('v'), which only a newer Alarm answers.
  bool WriteEndCheckNewer = false;
  // Bytes of that answer seen so far, and since when no more came.
  int WriteEndCheckSeen = 0;
  platform::TickWait WriteEndCheckQuiet;
  // The write command's 'P' has gone to the driver: from then on the device may be taking
  // elements. A write that ends before has sent the device nothing it would keep.
  bool WriteCommandSent = false;
  // The main window has closed for good: a command still finishing its start sends nothing.
  bool ProgramClosing = false;
};
