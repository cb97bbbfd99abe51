#include "link/usb_link.h"

#include "link/ft232.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/d2xx.h"

namespace {

constexpr uint32_t kBaudRate = 9600;

// Opens the cable into UsbLink (the object held before is released once the new one stands).
// Throws TFT232Exception when the open fails.
void OpenCableHandle(TForm1LinkState& form) {
  form.LinkIdentified = false;  // whatever answered the link before, this one has told nothing
  form.LinkDevice.reset();
  form.CandidateDevice.reset();
  form.UsbLink = std::make_unique<TFT232>(kUsbCableSerial);
}

// Opens the cable and applies the standard set-up, pausing before and after it.
void OpenCable(TForm1LinkState& form, int pauseMs) {
  OpenCableHandle(form);
  platform::CurrentClock().Sleep(pauseMs);
  SetUpUsbLink(form);
  platform::CurrentClock().Sleep(pauseMs);
}

void FailedOpen(TForm1LinkState& form) {
  form.UsbStateText = kUsbStateNone;
  form.UsbConnected = false;
  form.LinkIdentified = false;
}

}  // namespace

void ConnectUsbLink(TForm1LinkState& form) {
  try {
    OpenCable(form, kUsbOpenPauseMs);
  } catch (const std::exception&) {
    FailedOpen(form);
    // The device may still be held open by the previous object; let it go so that the
    // second attempt can open it anew.
    form.UsbLink.reset();
  }
  if (form.UsbConnected) return;
  try {
    OpenCable(form, 1);
  } catch (const std::exception&) {
    FailedOpen(form);
  }
}

bool OpenUsbLinkUnset(TForm1LinkState& form) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      OpenCableHandle(form);
      return true;
    } catch (const std::exception&) {
      FailedOpen(form);
      form.UsbLink.reset();
    }
  }
  return false;
}

void SetUpUsbLink(TForm1LinkState& form) {
  form.UsbLink->SetBitMode(0, 0);
  form.UsbLink->SetDTR(false);
  form.UsbLink->SetRTS(true);
  form.UsbLink->SetBaudRate(kBaudRate);
  form.UsbLink->SetLatencyTimer(kLinkLatencyMs);
  form.UsbStateText = kUsbStateOk;
  form.UsbConnected = true;
}

bool UsbLinkAlive(TForm1LinkState& form) {
  if (!form.UsbLink) return false;
  uint32_t rx = 0, tx = 0, events = 0;
  return platform::d2xx::CurrentDriver().GetStatus(form.UsbLink->Handle(), rx, tx, events) ==
         platform::d2xx::kOk;
}

bool ReconnectDeadUsbLink(TForm1LinkState& form) {
  if (UsbLinkAlive(form)) return true;
  form.LinkIdentified = false;
  form.UsbLink.reset();  // the dead handle is closed before the cable is opened again
  ConnectUsbLink(form);
  return form.UsbConnected && form.UsbLink;
}

std::string ReadUsbReply(TForm1LinkState& form) {
  std::string text;
  if (!form.UsbLink) return text;
  const int32_t waiting = form.UsbLink->RxQueueCount();
  if (waiting > 0) {
    uint8_t byte = 0;
    while (static_cast<int32_t>(text.size()) < waiting && form.UsbLink->ReadByte(byte)) {
      text.push_back(static_cast<char>(byte));
    }
    if (static_cast<int32_t>(text.size()) == waiting) return text;
  }
  if (form.UsbLink->RxQueueCount() == 0) return text;
  // Reads fail while the queue still counts bytes: try the link once more.
  try {
    OpenCable(form, kUsbOpenPauseMs);
  } catch (const std::exception&) {
  }
  return text;
}

bool SendUsbString(TForm1LinkState& form, const std::string& text) {
  if (!form.UsbLink || text.empty()) return false;
  bool written = false;
  for (char c : text) {
    written = form.UsbLink->WriteByte(static_cast<uint8_t>(c));
    if (!written) break;
  }
  return written;
}

bool SendUsbBytesAtOnce(TForm1LinkState& form, const std::string& bytes) {
  return form.UsbLink && !bytes.empty() && form.UsbLink->WriteBytes(bytes);
}

void ConnectUsbLink() {
  if (Form1) ConnectUsbLink(*Form1);
}

std::string ReadUsbReply() { return Form1 ? ReadUsbReply(*Form1) : std::string(); }

bool SendUsbString(const std::string& text) { return Form1 && SendUsbString(*Form1, text); }
