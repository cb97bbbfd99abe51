// boot_link.h - one exchange with the bootloader over the main window's USB link: send the
// request, await each reply byte for at most a second (the firmware window's Timer2), check
// the reply, up to three tries. The link is re-opened under the bootloader's own serial number
// when the old one has gone (the device re-enumerates after it is told to start its loader).
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "firmware/boot_frames.h"

class TForm1LinkState;
namespace platform { class Timer; }

inline constexpr const char* kBootloaderSerial = "AWGA-QVW";
inline constexpr const char* kBootloaderStateText = "OK-Falco";

// A reply byte did not come in time ("Tim").
class Exc_FWTimeOut : public std::runtime_error {
 public:
  Exc_FWTimeOut() : std::runtime_error("Tim") {}
};
// The link went away and could not be opened again ("NUD").
class Exc_FWReadByte : public std::runtime_error {
 public:
  Exc_FWReadByte() : std::runtime_error("NUD") {}
};

class BootLink {
 public:
  explicit BootLink(platform::Timer& byteTimer);
  // The link state whose UsbLink the exchanges use; set before the first exchange.
  void Use(TForm1LinkState& link) { link_ = &link; }

  // Set by the byte timer's tick: the awaited byte is late.
  bool ByteTimeout = false;
  // Runs at the start of every try (1..3) and once after the first try's request went out.
  std::function<void(int attempt)> OnTry;
  std::function<void()> OnFirstSent;

  // One exchange; 0, a code of one try, or 100 + the last try's code after three failures.
  // Nothing escapes it.
  int Transact(const BootRequest& request, ReplyCheck mode, uint16_t expectedSum);
  const std::vector<uint8_t>& Reply() const { return reply_; }

  // One waiting byte into `byte`; false when none waits or the read failed (the link is then
  // re-opened when it has gone). Throws Exc_FWReadByte when that fails.
  bool BootReadByte(uint8_t& byte);

 private:
  // Drops what waits, writes the request and lets it leave the transmit queue.
  void SendRequest(const BootRequest& request);
  // Drops every byte that comes until the line has been quiet for a moment (bounded).
  void DropUntilQuiet();
  // The next reply byte within the byte time limit; throws Exc_FWTimeOut.
  uint8_t AwaitByte();
  // Bytes waiting; -1 when the link cannot be asked (none, or its device has gone).
  int WaitingBytes();
  void Reopen();

  TForm1LinkState* link_ = nullptr;
  platform::Timer& byteTimer_;
  std::vector<uint8_t> reply_;
};
