// The question "who are you?" right before a transfer, and what the main window makes of the
// answer: only a whole answer that names the device the window shows lets the transfer go on.
#include "link/device_check.h"

#include "link/identification.h"
#include "link/kept_read.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/clock.h"

namespace {

// Once the whole length is in, a byte more would show within a byte time and the chip's
// latency: the answer is taken after this much quiet.
constexpr uint64_t kWholeQuietMs = 4;
// A shorter answer (a lone letter, a cut one) is over once the line stays quiet this long.
constexpr uint64_t kCutQuietMs = 20;

}  // namespace

char IdentificationRequestFor(const TForm1& f) {
  const std::string kind = f.Label108.Caption();
  return f.NewProtocol && (kind.empty() || kind == "Alarm") ? 'v' : 'V';
}

std::optional<std::string> AskIdentification(TForm1& f, char request,
                                             const std::function<bool()>& stillWanted,
                                             int firstByteWithinMs) {
  auto& clock = platform::CurrentClock();
  // No tick may take the answer meanwhile: the pump would read it as the reply to whatever it
  // last asked.
  const bool pumping = f.Timer1.Enabled(), polling = f.Timer2.Enabled();
  f.Timer1.SetEnabled(false);
  f.Timer2.SetEnabled(false);
  struct PutBack {
    TForm1& f;
    bool pumping, polling;
    ~PutBack() {
      f.Timer1.SetEnabled(pumping);
      f.Timer2.SetEnabled(polling);
    }
  } putBack{f, pumping, polling};

  if (!f.UsbLink) return std::string();
  ReadUsbReply(f);  // whatever waits is no answer to this request
  f.LastWriteOk = f.UsbLink->WriteByte(static_cast<uint8_t>(request));
  if (!f.LastWriteOk) return std::string();
  const size_t whole = request == 'v' ? 34 : 13;
  std::string answer;
  const uint64_t start = clock.TickCount();
  uint64_t lastByte = start;
  for (;;) {
    clock.SleepProcessingMessages(1);
    if (stillWanted && !stillWanted()) return std::nullopt;
    if (!f.UsbLink) break;
    if (f.UsbLink->RxQueueCount() > 0) {
      answer += ReadUsbReply(f);
      lastByte = clock.TickCount();
    }
    const uint64_t now = clock.TickCount();
    if (answer.empty() ? now - start >= static_cast<uint64_t>(firstByteWithinMs)
                       : now - lastByte >= (answer.size() >= whole ? kWholeQuietMs : kCutQuietMs))
      break;
  }
  return answer;
}

void TForm1Link::ShowAnsweredDevice() {
  TForm1& f = Self();
  const bool newer = f.ReplyImage.size() == 34;
  const std::optional<AnsweredDevice> device = WholeIdentification(f.ReplyImage, newer);
  if (newer) f.NewProtocol = true;  // the newer answer is decoded whole, whatever the box says
  for (const std::string& line : DecodeIdentification(f)) f.WriteLog(line);
  // A newer Alarm asked the older way tells no more than that: no device is shown until it has
  // answered the newer way.
  if (device && device->serial.empty()) ShowNoDevice();
  ForgetKeptReadOfAnotherDevice(f);
  // A device that told its kind over this link: the link is kept, and the commands may use it.
  f.LinkIdentified = !f.Label108.Caption().empty();
  if (f.LinkIdentified) f.LinkDevice = device;
  f.CandidateDevice.reset();
}

bool TForm1Link::ShownDeviceAnswers(std::string& why, std::string* answered) {
  TForm1& f = Self();
  // The device the window shows is the one this link last told of (the serial number's field
  // may since hold what a settings file brought).
  const std::optional<AnsweredDevice> shown =
      f.LinkIdentified && f.Label108.Caption() == (f.LinkDevice ? f.LinkDevice->kind : "")
          ? f.LinkDevice
          : std::nullopt;
  const char request = IdentificationRequestFor(f);
  f.WriteLog(">>> Identification before the transfer <<<");
  const std::string answer = AskIdentification(f, request).value_or("");
  f.WriteLog(answer);
  const std::optional<AnsweredDevice> device = WholeIdentification(answer, request == 'v');
  if (device && shown && device->kind == shown->kind && device->newer == shown->newer &&
      device->serial == shown->serial && !device->serial.empty()) {
    if (answered) *answered = answer;
    return true;
  }
  if (answer == "D" || answer == "Z") {
    // A device in the middle of a write that nobody finished: it took the request as an
    // element ("D"), or as its last one and stored the mix ("Z").
    HoldUnfinishedWrite();
    f.WriteLog("The device answered the identification request with " + answer +
               ": it is in a write");
    ShowNoDevice();
    why = answer == "Z" ? HeldAfterLoneZText() : UnfinishedWriteText();
    return false;
  }
  if (device) {
    f.ReplyImage = answer;
    ShowAnsweredDevice();
    why = platform::Fill(platform::Added().AnotherDeviceAnswered,
                         device->kind + (device->serial.empty() ? "" : " " + device->serial));
    return false;
  }
  ShowNoDevice();
  why = platform::Added().NoWholeAnswerBeforeTransfer;
  return false;
}
