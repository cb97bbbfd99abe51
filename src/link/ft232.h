// ft232.h - one opened FTDI device (the USB cable, the interface box or the bootloader link),
// and the listing of the attached FTDI devices.
//
// The only layer that talks to the FTDI driver. Every operation is one driver call whose
// result is handed back as it is: no buffering, no retries, nothing shown.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/d2xx.h"

// Raised by the constructor when the device cannot be opened.
class TFT232Exception : public std::runtime_error {
 public:
  explicit TFT232Exception(const std::string& message) : std::runtime_error(message) {}
};

// The latency timer every link sets at open: a one-byte reply then reaches the host at once
// instead of after the 16 ms a chip holds it by default (the device side sees no difference).
constexpr uint8_t kLinkLatencyMs = 1;

// The quiet after a close before any link is opened again.
constexpr uint64_t kCloseQuietMs = 10;

class TFT232 {
 public:
  using Status = platform::d2xx::Status;

  // Opens the device whose serial-number string is `serial`; throws TFT232Exception with
  // "Device " + serial + " can not open" on any non-zero status.
  explicit TFT232(const std::string& serial);
  // Closes the device, whether that succeeds or not. The 10 ms the driver gets after a close
  // are waited by the next open, for as much of them as is left (usually none): the close
  // returns at once.
  virtual ~TFT232();
  TFT232(const TFT232&) = delete;
  TFT232& operator=(const TFT232&) = delete;

  Status SetBaudRate(uint32_t baud);
  Status SetLatencyTimer(uint8_t ms);
  // True when exactly one byte was read into `byte`; otherwise `byte` means nothing.
  bool ReadByte(uint8_t& byte);
  // True when exactly one byte was written.
  bool WriteByte(uint8_t byte);
  // All of `bytes` in one driver call; true when every byte was written.
  bool WriteBytes(const std::string& bytes);
  // Bytes waiting to be read / still to be sent; 0 when the driver cannot tell.
  int32_t RxQueueCount();
  int32_t TxQueueCount();
  // Inverted sense, as every caller expects: true clears the line, false sets it.
  Status SetDTR(bool clear);
  Status SetRTS(bool clear);
  // Stores the status in LastStatus; true when it is 0.
  bool SetBitMode(uint8_t mask, uint8_t mode);

  platform::d2xx::Handle Handle() const { return handle_; }
  // Status of the open, later of the last SetBitMode.
  Status LastStatus() const { return lastStatus_; }

 private:
  platform::d2xx::Handle handle_ = 0;
  Status lastStatus_ = platform::d2xx::kOk;
};

// What is left of the quiet after the last close (0 when it is over): a caller that may wait
// with the window's messages handled does so before it opens a link.
int CloseQuietLeftMs();

// Listing state, one copy for the program; changed only by a successful listing call.
extern int32_t FTDeviceCount;
extern std::string FTListText;

// Each returns the driver status (0 on success). Indexes run from 0 to FTDeviceCount - 1.
TFT232::Status GetFTDeviceCount();
TFT232::Status GetFTDeviceSerialNo(uint32_t index);     // FTListText := serial number
TFT232::Status GetFTDeviceDescription(uint32_t index);  // FTListText := description
