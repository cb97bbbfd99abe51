// Garbled interface-box replies fed to the helpers that read them (DTMF digit pairs, reply
// lines) and images of any length to the compare: fixed results, never a read past the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "remote/image_compare.h"
#include "remote/interface_box.h"
#include "remote/programming_scripts.h"
#include "remote/remote_script.h"
#include "support/fuzz_input.h"

namespace {

const std::string kDtmf = "D1234567890*#ABCdx \r\n";

TEST(BoxReplyRobustness, DtmfPairsOfAnyTextGiveAByte) {
  fuzz::Input in(16);
  for (int c = 0; c < 600; ++c) {
    const std::string high = c % 2 ? in.From(kDtmf, in.Size(0, 3)) : in.Bytes(in.Size(0, 3));
    const std::string low = c % 3 ? in.From(kDtmf, in.Size(0, 3)) : in.Bytes(in.Size(0, 3));
    const int value = DtmfPairToByte(high, low);
    EXPECT_TRUE(value >= 0 && value <= 255) << "case " << c;
    const std::string hex = DtmfPairToHex(high, low);
    EXPECT_LE(hex.size(), 2u) << "case " << c;
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << "case " << c;
  }
}

TEST(BoxReplyRobustness, ReplyLinesOfAnyTextStayInsideIt) {
  fuzz::Input in(13);
  for (int c = 0; c < 600; ++c) {
    std::string received = c % 2 ? in.From("OKFULNA0123456789\r\n ", in.Size(0, 40)) : in.Bytes(in.Size(0, 40));
    if (in.Chance(30)) received += "\r\n";
    const std::string line = ReplyLine(received);
    EXPECT_LE(line.size(), received.size()) << "case " << c;
    if (ReplyComplete(received)) { EXPECT_EQ(line + "\r\n", received) << "case " << c; }
    EXPECT_LE(Trimmed(received).size(), received.size());
    MaskLoginPassword(received);
  }
  for (const std::string tiny : {"", "\r", "\n", "\r\n", "\n\r"}) {
    ReplyLine(tiny);
    ReplyComplete(tiny);
    Trimmed(tiny);
    MaskLoginPassword(tiny);
  }
}

TEST(BoxReplyRobustness, CommandsOfAnyTextAreMaskedWithoutACrash) {
  fuzz::Input in(14);
  for (int c = 0; c < 300; ++c) {
    const std::string command = (c % 2 ? "ATDE#" : "") + in.From("0123456789*#ATDE\r\n", in.Size(0, 20));
    CarriesPassword(command);
    MaskedCommand(command);
    MaskLoginPassword(command);
    PhoneToDtmf(in.Bytes(in.Size(0, 30)));
  }
}

TEST(BoxReplyRobustness, ImagesOfAnyLengthCompareWithinTheirBytes) {
  fuzz::Input in(256);
  for (int c = 0; c < 300; ++c) {
    std::string previous = in.Bytes(in.Size(0, 300));
    std::string current = c % 2 ? in.Mutate(previous) : in.Bytes(in.Size(0, 300));
    NormaliseImage(previous);
    std::string again = previous;
    NormaliseImage(again);
    EXPECT_EQ(again, previous) << "case " << c;
    NormaliseImage(current);
    const size_t shorter = std::min(previous.size(), current.size());
    for (bool important : {false, true}) {
      for (int byte : DifferingBytes(previous, current, important)) {
        EXPECT_GE(byte, 1) << "case " << c;
        EXPECT_LE(static_cast<size_t>(byte), std::min<size_t>(shorter, kComparedBytes)) << "case " << c;
      }
    }
  }
}

}  // namespace
