/*
 * Wraps the FTDI driver for one open handle and for the device listing. Each TFT232 method makes
 * one driver call and turns its status or byte count into the result. Construction opens the
 * device by serial number after waiting out what remains of the 10 ms quiet the last destructor
 * recorded. The listing functions update the program-wide FTDeviceCount and FTListText only when
 * the driver reports success, so callers read them after checking the status.
 */
#include "link/ft232.h"

#include "platform/clock.h"

namespace d2xx = platform::d2xx;

// A failed listing call leaves these at their last values, and FTListText holds whichever field
// was listed last.
int32_t FTDeviceCount = 0;
std::string FTListText;

namespace {

// When a link was last closed (on the clock current then). The driver gets its 10 ms after a
// close before the next open: the open waits for what is left of them, the close itself not.
struct LastClose {
  // A quiet recorded on one clock is not applied once another clock is current; null means no
  // close has happened yet.
  const platform::Clock* clock = nullptr;
  uint64_t ms = 0;
};
LastClose lastClose;

}  // namespace

int CloseQuietLeftMs() {
  platform::Clock& clock = platform::CurrentClock();
  if (lastClose.clock != &clock) return 0;  // none yet, or on another clock
  const uint64_t now = clock.TickCount();
  // A tick count below the recorded one counts as no quiet left. For example, a link closed at
  // tick 1000 and checked at 1004 has 10 - 4 = 6 ms left.
  if (now < lastClose.ms || now - lastClose.ms >= kCloseQuietMs) return 0;
  return static_cast<int>(kCloseQuietMs - (now - lastClose.ms));
}

namespace {

void WaitOutCloseQuiet() {
  if (const int left = CloseQuietLeftMs()) platform::CurrentClock().Sleep(left);
}

}  // namespace

TFT232::TFT232(const std::string& serial) {
  WaitOutCloseQuiet();
  lastStatus_ = d2xx::CurrentDriver().OpenBySerial(serial, handle_);
  // Because the constructor throws on failure, no destructor runs and no close time is recorded.
  if (lastStatus_ != d2xx::kOk) throw TFT232Exception("Device " + serial + " can not open");
}

TFT232::~TFT232() {
  d2xx::CurrentDriver().Close(handle_);
  // The time is taken after the driver call, whatever that call returned, so the next open waits
  // from this point.
  lastClose = {&platform::CurrentClock(), platform::CurrentClock().TickCount()};
}

TFT232::Status TFT232::SetBaudRate(uint32_t baud) {
  return d2xx::CurrentDriver().SetBaudRate(handle_, baud);
}

TFT232::Status TFT232::SetLatencyTimer(uint8_t ms) {
  return d2xx::CurrentDriver().SetLatencyTimer(handle_, ms);
}

bool TFT232::ReadByte(uint8_t& byte) {
  uint32_t done = 0;
  const Status status = d2xx::CurrentDriver().Read(handle_, &byte, 1, done);
  // A successful call that read zero bytes also gives false.
  return status == d2xx::kOk && done == 1;
}

bool TFT232::WriteByte(uint8_t byte) {
  uint32_t done = 0;
  const Status status = d2xx::CurrentDriver().Write(handle_, &byte, 1, done);
  return status == d2xx::kOk && done == 1;
}

bool TFT232::WriteBytes(const std::string& bytes) {
  uint32_t done = 0;
  const auto count = static_cast<uint32_t>(bytes.size());
  const Status status = d2xx::CurrentDriver().Write(
      handle_, reinterpret_cast<const uint8_t*>(bytes.data()), count, done);
  return status == d2xx::kOk && done == count;
}

int32_t TFT232::RxQueueCount() {
  uint32_t rx = 0, tx = 0, events = 0;
  // A failed status query reads the same as an empty queue.
  if (d2xx::CurrentDriver().GetStatus(handle_, rx, tx, events) != d2xx::kOk) return 0;
  return static_cast<int32_t>(rx);
}

int32_t TFT232::TxQueueCount() {
  uint32_t rx = 0, tx = 0, events = 0;
  if (d2xx::CurrentDriver().GetStatus(handle_, rx, tx, events) != d2xx::kOk) return 0;
  return static_cast<int32_t>(tx);
}

TFT232::Status TFT232::SetDTR(bool clear) {
  return clear ? d2xx::CurrentDriver().ClrDtr(handle_) : d2xx::CurrentDriver().SetDtr(handle_);
}

TFT232::Status TFT232::SetRTS(bool clear) {
  return clear ? d2xx::CurrentDriver().ClrRts(handle_) : d2xx::CurrentDriver().SetRts(handle_);
}

bool TFT232::SetBitMode(uint8_t mask, uint8_t mode) {
  lastStatus_ = d2xx::CurrentDriver().SetBitMode(handle_, mask, mode);
  return lastStatus_ == d2xx::kOk;
}

namespace {

// The driver fills a 50-character buffer; only what precedes its first NUL, and never more
// than 49 characters, is handed back.
constexpr size_t kListTextMax = 49;

TFT232::Status ListField(uint32_t index, d2xx::ListField field) {
  std::string text;
  const TFT232::Status status = d2xx::CurrentDriver().ListByIndex(index, field, text);
  if (status != d2xx::kOk) return status;
  // When there is no NUL, find gives npos and the whole text is kept before the cut to 49
  // characters.
  text = text.substr(0, text.find('\0'));
  FTListText = text.substr(0, kListTextMax);
  return status;
}

}  // namespace

TFT232::Status GetFTDeviceCount() {
  int32_t count = 0;
  const TFT232::Status status = d2xx::CurrentDriver().ListCount(count);
  if (status == d2xx::kOk) FTDeviceCount = count;
  return status;
}

TFT232::Status GetFTDeviceSerialNo(uint32_t index) {
  return ListField(index, d2xx::ListField::SerialNumber);
}

TFT232::Status GetFTDeviceDescription(uint32_t index) {
  return ListField(index, d2xx::ListField::Description);
}
