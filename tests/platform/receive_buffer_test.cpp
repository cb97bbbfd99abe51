/*
 * Drives a receive buffer with a scripted reader. Each Fill polls the reader and appends what
 * arrives, a failed read is reported while earlier bytes are kept, and Take hands bytes out in the
 * order they arrived.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/receive_buffer.h"

using platform::d2xx::ReceiveBuffer;

namespace {
// A chip whose bytes come in the given portions, one portion per poll; -1 is a failure.
struct ScriptedChip {
  std::vector<std::string> portions;
  std::vector<bool> fail;
  size_t next = 0;
  int polls = 0;
  // Returns up to max bytes of the current portion and moves to the next portion only when this
  // one is used up. An empty portion yields 0 once, a flagged portion yields -1 once, and once the
  // script runs out every poll returns 0.
  int Read(uint8_t* out, int max) {
    ++polls;
    if (next >= portions.size()) return 0;
    if (fail[next]) { ++next; return -1; }
    std::string& p = portions[next];
    int n = std::min<int>(max, static_cast<int>(p.size()));
    std::copy_n(p.begin(), n, out);
    p.erase(0, n);
    if (p.empty()) ++next;
    return n;
  }
};
}  // namespace

TEST(ReceiveBuffer, CountsWhatArrivedAndHandsItOutInOrder) {
  ScriptedChip chip{{"ab", "", "cde"}, {false, false, false}};
  ReceiveBuffer rx([&](uint8_t* o, int m) { return chip.Read(o, m); });
  EXPECT_TRUE(rx.Fill());
  EXPECT_EQ(rx.Size(), 2u);
  uint8_t out[8] = {};
  EXPECT_EQ(rx.Take(out, 1), 1u);
  EXPECT_EQ(out[0], 'a');
  EXPECT_TRUE(rx.Fill());  // the empty portion: nothing new
  // This Fill reads "cde". Since 'a' was already taken, Size is the one 'b' left plus three new
  // bytes: 1 + 3 = 4.
  EXPECT_TRUE(rx.Fill());
  EXPECT_EQ(rx.Size(), 4u);
  EXPECT_EQ(rx.Take(out, 8), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "bcde");
  EXPECT_EQ(rx.Take(out, 8), 0u);
}

TEST(ReceiveBuffer, AFailureIsReportedAndKeepsWhatCameBefore) {
  ScriptedChip chip{{"xy", "", "z"}, {false, true, false}};
  ReceiveBuffer rx([&](uint8_t* o, int m) { return chip.Read(o, m); });
  EXPECT_TRUE(rx.Fill());
  // The second poll reaches the failing portion, so Fill returns false, but the two bytes from the
  // first poll stay counted.
  EXPECT_FALSE(rx.Fill());
  EXPECT_EQ(rx.Size(), 2u);
}

TEST(ReceiveBuffer, ALongBurstIsTakenInChunksWithinOneFill) {
  ScriptedChip chip{{std::string(10000, 'q')}, {false}};
  ReceiveBuffer rx([&](uint8_t* o, int m) { return chip.Read(o, m); });
  // Whatever max the buffer passes to Read, a single Fill has to gather all 10000 bytes, calling
  // Read again as often as needed.
  EXPECT_TRUE(rx.Fill());
  EXPECT_EQ(rx.Size(), 10000u);
}
