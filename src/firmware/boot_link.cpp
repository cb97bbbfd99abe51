#include "firmware/boot_link.h"

#include "link/ft232.h"
#include "mainwindow/form1_link_state.h"
#include "platform/clock.h"
#include "platform/d2xx.h"
#include "platform/timer.h"

namespace {

// A transmit queue that never empties (a stuck driver) must not hold the run forever.
constexpr uint64_t kTransmitLimitMs = 5000;
constexpr uint64_t kByteLimitBackstopMs = 1500;
// Dropping what waits before a request: a link whose queue cannot be asked is re-opened on
// every try, so the flush gets its own limit.
constexpr uint64_t kFlushLimitMs = 1000;
// A reply that did not fit may still be on its way (a longer one than the request's, or the
// rest of one): the next try waits until the line has been quiet this long, so that it does
// not take those bytes for the start of its own reply. A reply's bytes follow each other at
// line pace, a millisecond apart (the chip's latency timer is set to 1 ms).
constexpr uint64_t kQuietMs = 30;

}  // namespace

BootLink::BootLink(platform::Timer& byteTimer) : byteTimer_(byteTimer) {}

int BootLink::WaitingBytes() {
  if (!link_ || !link_->UsbLink) return -1;
  uint32_t rx = 0, tx = 0, events = 0;
  if (platform::d2xx::CurrentDriver().GetStatus(link_->UsbLink->Handle(), rx, tx, events) !=
      platform::d2xx::kOk)
    return -1;
  return static_cast<int>(rx);
}

void BootLink::Reopen() {
  if (!link_) throw Exc_FWReadByte();
  link_->LinkIdentified = false;  // the loader's link is no identified cable
  link_->UsbLink.reset();
  try {
    auto fresh = std::make_unique<TFT232>(kBootloaderSerial);
    fresh->SetBitMode(0, 0);
    fresh->SetDTR(false);
    fresh->SetRTS(true);
    fresh->SetBaudRate(9600);
    fresh->SetLatencyTimer(kLinkLatencyMs);
    link_->UsbLink = std::move(fresh);
  } catch (const TFT232Exception&) {
    link_->UsbConnected = false;
    throw Exc_FWReadByte();
  }
  link_->UsbStateText = kBootloaderStateText;
  link_->UsbConnected = true;
  platform::CurrentClock().Sleep(5);
}

bool BootLink::BootReadByte(uint8_t& byte) {
  const int waiting = WaitingBytes();
  if (waiting < 0) {
    Reopen();
    return false;
  }
  if (waiting == 0) return false;
  if (link_->UsbLink->ReadByte(byte)) return true;
  if (WaitingBytes() != 0) Reopen();
  return false;
}

void BootLink::SendRequest(const BootRequest& request) {
  auto& clock = platform::CurrentClock();
  uint8_t dropped = 0;
  const uint64_t flushStart = clock.TickCount();
  while (WaitingBytes() != 0 && clock.TickCount() - flushStart < kFlushLimitMs) {
    if (!BootReadByte(dropped) && WaitingBytes() > 0) break;
  }
  for (uint8_t b : request.bytes)
    if (!link_->UsbLink->WriteByte(b)) break;
  const uint64_t sendStart = clock.TickCount();
  while (link_->UsbLink->TxQueueCount() > 0 && clock.TickCount() - sendStart < kTransmitLimitMs)
    clock.SleepProcessingMessages(1);
}

void BootLink::DropUntilQuiet() {
  auto& clock = platform::CurrentClock();
  const uint64_t start = clock.TickCount();
  uint64_t lastByte = start;
  uint8_t dropped = 0;
  while (clock.TickCount() - lastByte < kQuietMs && clock.TickCount() - start < kFlushLimitMs) {
    if (WaitingBytes() > 0 && BootReadByte(dropped)) {
      lastByte = clock.TickCount();
      continue;
    }
    clock.SleepProcessingMessages(1);
  }
}

uint8_t BootLink::AwaitByte() {
  auto& clock = platform::CurrentClock();
  ByteTimeout = false;
  byteTimer_.SetEnabled(true);
  const uint64_t start = clock.TickCount();
  uint8_t byte = 0;
  while (true) {
    const int waiting = WaitingBytes();
    if (waiting < 0) {
      BootReadByte(byte);  // re-opens the link or throws
    } else if (waiting > 0 && BootReadByte(byte)) {
      byteTimer_.SetEnabled(false);
      return byte;
    }
    // The clock bounds the wait too, should the byte timer be stopped (the window closing).
    if (ByteTimeout || clock.TickCount() - start > kByteLimitBackstopMs) throw Exc_FWTimeOut();
    clock.SleepProcessingMessages(1);
  }
}

int BootLink::Transact(const BootRequest& request, ReplyCheck mode, uint16_t expectedSum) {
  int code = kBootOtherFailure;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    if (OnTry) OnTry(attempt);
    try {
      SendRequest(request);
      if (attempt == 1 && OnFirstSent) OnFirstSent();
      reply_.assign(request.replyLength, 0);
      for (size_t i = 0; i < request.replyLength; ++i) reply_[i] = AwaitByte();
      code = CheckReply(request.bytes, reply_, mode, expectedSum);
    } catch (const Exc_FWTimeOut&) {
      code = kBootTimeOut;
    } catch (const Exc_FWReadByte&) {
      code = kBootReopenFailed;
    } catch (...) {
      code = kBootOtherFailure;
    }
    byteTimer_.SetEnabled(false);
    if (code == kBootOk) return kBootOk;
    // After silence the line is quiet already; after a reply that did not fit, maybe not.
    if (code != kBootTimeOut && code != kBootReopenFailed && attempt < 3) DropUntilQuiet();
  }
  return kBootTooManyTries + code;
}
