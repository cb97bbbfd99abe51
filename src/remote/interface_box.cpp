#include "remote/interface_box.h"

#include <array>
#include <utility>

#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "remote/form1_remote.h"
#include "remote/hang_up_box.h"
#include "remote/remote_session.h"

namespace {

// DTMF receivers' 4-bit code: digit -> value.
constexpr std::array<std::pair<const char*, int>, 16> kDtmfDigits{{{"D", 0},
                                                                  {"1", 1},
                                                                  {"2", 2},
                                                                  {"3", 3},
                                                                  {"4", 4},
                                                                  {"5", 5},
                                                                  {"6", 6},
                                                                  {"7", 7},
                                                                  {"8", 8},
                                                                  {"9", 9},
                                                                  {"0", 10},
                                                                  {"*", 11},
                                                                  {"#", 12},
                                                                  {"A", 13},
                                                                  {"B", 14},
                                                                  {"C", 15}}};

// A box pulled for a moment comes back within seconds: its re-open is tried this long.
constexpr int kReopenEveryMs = 250;
constexpr int kReopenForMs = 5000;

bool Reopen(TForm1Remote& form) {
  if (form.SelectedBox < 0 || form.SelectedBox >= TForm1Remote::kBoxSlots) return false;
  try {
    form.BoxLink = OpenInterfaceBox(form.BoxSerials[static_cast<size_t>(form.SelectedBox)]);
  } catch (const TFT232Exception&) {
    return false;
  }
  // A hang-up that could not reach the box goes out now.
  SendOwedHangUp();
  return true;
}

int DtmfValue(const std::string& digit) {
  for (const auto& [text, value] : kDtmfDigits)
    if (digit == text) return value;
  return -1;
}

}  // namespace

void ListInterfaceBoxes(TForm1Remote& form) {
  // A hang-up under way still needs the link it was started on.
  FinishHangUp();
  form.BoxReopenSteps.Cancel();
  if (form.BoxOpen) {
    form.BoxLink.reset();
    form.BoxOpen = false;
  }
  form.BoxCount = 0;
  for (auto& serial : form.BoxSerials) serial.clear();
  if (GetFTDeviceCount() != platform::d2xx::kOk) return;
  form.BoxCount = FTDeviceCount;
  size_t next = 0;
  for (int32_t i = 0; i < FTDeviceCount; ++i) {
    if (GetFTDeviceDescription(static_cast<uint32_t>(i)) != platform::d2xx::kOk) continue;
    if (FTListText != kInterfaceBoxDescription) continue;
    if (GetFTDeviceSerialNo(static_cast<uint32_t>(i)) != platform::d2xx::kOk) continue;
    if (next < form.BoxSerials.size()) form.BoxSerials[next++] = FTListText;
  }
}

void ListInterfaceBoxes() { ListInterfaceBoxes(*Form1); }

std::unique_ptr<TFT232> OpenInterfaceBox(const std::string& serial) {
  auto link = std::make_unique<TFT232>(serial);
  link->SetBitMode(0, 0);
  link->SetDTR(false);
  link->SetRTS(true);
  link->SetBaudRate(9600);
  link->SetLatencyTimer(kLinkLatencyMs);
  return link;
}

std::string BoxReceive(TForm1Remote& form) {
  std::string text;
  if (!form.BoxLink) return text;
  uint32_t waiting = 0, sending = 0, events = 0;
  bool failed = platform::d2xx::CurrentDriver().GetStatus(form.BoxLink->Handle(), waiting,
                                                          sending, events) != platform::d2xx::kOk;
  for (uint32_t i = 0; !failed && i < waiting; ++i) {
    uint8_t byte = 0;
    failed = !form.BoxLink->ReadByte(byte);
    if (!failed) text.push_back(static_cast<char>(byte));
  }
  // Only a link that failed is opened anew (an empty queue is no error): the broken one is
  // closed first, since the box cannot be opened twice. A box that is not back yet is tried
  // again on the step timer; meanwhile there is no link, and sends and receives do nothing.
  // One that stays away ends the call: nothing more can go over it.
  if (failed && form.SelectedBox >= 0 && form.SelectedBox < TForm1Remote::kBoxSlots) {
    form.BoxLink.reset();
    if (!Reopen(form))
      form.BoxReopenSteps.Poll(
          kReopenEveryMs, kReopenForMs, [&form] { return Reopen(form); }, [] {},
          [&form] { EndLostRemoteSession(static_cast<TForm1&>(form)); });
  }
  return text;
}

std::string BoxReceive() { return BoxReceive(*Form1); }

bool BoxSend(TForm1Remote& form, const std::string& text) {
  if (text.empty() || !form.BoxLink) return false;
  bool ok = false;
  for (char c : text) {
    ok = form.BoxLink->WriteByte(static_cast<uint8_t>(c));
    if (!ok) break;
  }
  return ok;
}

bool BoxSend(const std::string& text) { return BoxSend(*Form1, text); }

int DtmfPairToByte(const std::string& high, const std::string& low) {
  const int h = DtmfValue(high);
  const int l = DtmfValue(low);
  return (h < 0 ? 0 : h) * 16 + (l < 0 ? 0 : l);
}

std::string DtmfPairToHex(const std::string& high, const std::string& low) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (const std::string* digit : {&high, &low}) {
    const int value = DtmfValue(*digit);
    if (value >= 0) hex.push_back(kHex[value]);
  }
  return hex;
}
