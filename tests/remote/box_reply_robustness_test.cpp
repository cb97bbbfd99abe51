// Garbled interface-box replies fed to the helpers that read them (DTMF digit pairs, reply
// lines) and images of any length to the compare: fixed results, never a read past the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The text a DTMF string dials, read back pair by pair: "**" a star, "*#" a flash, "*0" a
// pause; a "*" that starts no such pair is a fault and reads as "?".
std::string DialledKeys(const std::string& dtmf) {
  std::string keys;
  for (size_t i = 0; i < dtmf.size(); ++i) {
    if (dtmf[i] != '*') {
      keys += dtmf[i];
      continue;
    }
    const char next = i + 1 < dtmf.size() ? dtmf[++i] : '\0';
    keys += next == '*' ? '*' : next == '#' ? 'R' : next == '0' ? 'P' : '?';
  }
  return keys;
}

// What of a typed number can be dialled: digits, "#", "*", flash (R or F) and pause (P).
std::string DialableKeys(const std::string& typed) {
  std::string keys;
  for (char c : typed) {
    if (std::string_view("0123456789#*RP").find(c) != std::string_view::npos) keys += c;
    else if (c == 'F') keys += 'R';
  }
  return keys;
}

// Each line (CR and LF end lines) of `text`, with the offset it starts at.
std::vector<std::pair<size_t, std::string>> Lines(const std::string& text) {
  std::vector<std::pair<size_t, std::string>> lines;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(begin, text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return lines;
}

TEST(BoxReplyRobustness, CommandsOfAnyTextAreMaskedToTheirLastPasswordDigit) {
  fuzz::Input in(14);
  const char* const prefixes[] = {"", "ATDE#", "ATDE44", "ATDE4"};
  for (int c = 0; c < 400; ++c) {
    const std::string command = prefixes[c % 4] + in.From("0123456789*#ATDE\r\n", in.Size(0, 20));

    // The service password (programming code 44): everything after the code but the line
    // ends becomes "*"; any other command goes to the report as it is.
    const std::string masked = MaskedCommand(command);
    ASSERT_EQ(masked.size(), command.size()) << "case " << c;
    EXPECT_EQ(CarriesPassword(command), command.starts_with("ATDE44")) << "case " << c;
    if (command.starts_with("ATDE44")) {
      EXPECT_EQ(masked.substr(0, 6), "ATDE44") << "case " << c;
      for (size_t i = 6; i < command.size(); ++i) {
        const bool lineEnd = command[i] == '\r' || command[i] == '\n';
        EXPECT_EQ(masked[i], lineEnd ? command[i] : '*') << "case " << c << " at " << i;
      }
    } else {
      EXPECT_EQ(masked, command) << "case " << c;
    }

    // The login (ATDE# + password) in a log line: after the first "ATDE#" of a line only
    // "*" is left; lines without one, and everything before it, unchanged.
    const std::string logged = MaskLoginPassword(command);
    ASSERT_EQ(logged.size(), command.size()) << "case " << c;
    for (const auto& [at, line] : Lines(command)) {
      const std::string loggedLine = logged.substr(at, line.size());
      const size_t login = line.find("ATDE#");
      if (login == std::string::npos) {
        EXPECT_EQ(loggedLine, line) << "case " << c;
        continue;
      }
      EXPECT_EQ(loggedLine.substr(0, login + 5), line.substr(0, login + 5)) << "case " << c;
      EXPECT_EQ(loggedLine.find_first_not_of('*', login + 5), std::string::npos)
          << "case " << c << ": " << loggedLine;
    }
    for (size_t i = 0; i < command.size(); ++i) {
      if (command[i] == '\r' || command[i] == '\n') {
        EXPECT_EQ(logged[i], command[i]) << "case " << c;
      }
    }
  }
}

TEST(BoxReplyRobustness, NumbersOfAnyTextDialOnlyTheirDialableKeys) {
  fuzz::Input in(15);
  for (int c = 0; c < 400; ++c) {
    const std::string typed = c % 2 ? in.From("0123456789*#PRFK H+-()x", in.Size(0, 30)) : in.Bytes(in.Size(0, 30));
    const std::string dtmf = PhoneToDtmf(typed);
    EXPECT_EQ(dtmf.find_first_not_of("0123456789*#"), std::string::npos) << "case " << c << ": " << dtmf;
    // Read back, the tones give the typed number's dialable keys in their order, no more.
    EXPECT_EQ(DialledKeys(dtmf), DialableKeys(typed)) << "case " << c << ": " << dtmf;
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
