// receive_buffer.h - bytes that arrived from a cable but were not read yet.
//
// libftdi1 cannot say how many bytes wait on the chip, so the back end keeps this buffer and
// fills it by asking the chip for whatever is there; the queue count is then the buffer's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace platform::d2xx {

class ReceiveBuffer {
 public:
  // Reads up to `max` bytes into `out` without waiting long; returns how many (0: nothing there),
  // or a negative number when the device failed.
  using Source = std::function<int(uint8_t* out, int max)>;

  explicit ReceiveBuffer(Source source);

  // Moves everything the source has now into the buffer; false when the source failed
  // (what arrived before the failure is kept).
  bool Fill();
  size_t Size() const { return bytes_.size(); }
  // Takes at most `max` bytes from the front.
  size_t Take(uint8_t* out, size_t max);
  void Clear() { bytes_.clear(); }

 private:
  Source source_;
  std::deque<uint8_t> bytes_;
};

}  // namespace platform::d2xx
