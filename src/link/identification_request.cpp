#include "link/identification_request.h"

#include "link/ft232.h"
#include "link/identification.h"
#include "link/usb_link.h"
#include "mainwindow/form1_link_state.h"
#include "platform/clock.h"

namespace {

// Once an answer has started, a quiet line means it is over.
constexpr uint64_t kStoppedMs = 50;
// After a whole answer's last byte: long enough for one more byte and the chip's latency.
constexpr uint64_t kSettleMs = 4;
// The newer communicator's version in its answer to 'V': "ask me with 'v'".
constexpr uint8_t kAskWithLowerV = 99;

}  // namespace

std::optional<std::string> AskIdentification(TForm1LinkState& f, uint8_t request,
                                             const std::function<bool()>& stillWanted) {
  auto& clock = platform::CurrentClock();
  if (!f.UsbLink) return std::string();
  ReadUsbReply(f);  // whatever waits is no answer to this request
  f.LastWriteOk = f.UsbLink->WriteByte(request);
  if (!f.LastWriteOk) return std::string();
  const size_t whole = request == 'v' ? 34 : 13;
  std::string answer;
  const uint64_t start = clock.TickCount();
  uint64_t lastByte = start;
  for (;;) {
    clock.SleepProcessingMessages(1);
    if (!stillWanted()) return std::nullopt;
    if (!f.UsbLink) break;
    if (f.UsbLink->RxQueueCount() > 0) {
      answer += ReadUsbReply(f);
      lastByte = clock.TickCount();
    }
    const uint64_t now = clock.TickCount();
    const uint64_t quiet = now - lastByte;
    if (answer.size() >= whole && quiet >= kSettleMs) break;
    if (!answer.empty() && quiet >= kStoppedMs) break;
    if (now - start >= static_cast<uint64_t>(kPollPeriodMs)) break;
  }
  return answer;
}

AnsweredDevice DeviceNamedBy(const std::string& answer) {
  if (answer.empty()) return AnsweredDevice::Nothing;
  // "D": the request was taken as a value of the write, "Z" as its last one.
  if (answer == "D" || answer == "Z") return AnsweredDevice::InAWrite;
  if (IsWholeIdentification(answer, true)) return AnsweredDevice::NewerCommunicator;
  if (!IsWholeIdentification(answer, false)) return AnsweredDevice::NotWhole;
  switch (answer[0]) {
    case 'V':
      return static_cast<uint8_t>(answer[1]) == kAskWithLowerV ? AnsweredDevice::NewerCommunicator
                                                               : AnsweredDevice::OlderCommunicator;
    case 'B': return AnsweredDevice::Option;
    case 'Z': return AnsweredDevice::Switch;
    case 'L': return AnsweredDevice::VoiceModule;
    default: return AnsweredDevice::NotWhole;
  }
}
