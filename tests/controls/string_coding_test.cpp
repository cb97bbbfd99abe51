// The library's text routines: fixed outputs worked out by hand from the coding rules, and
// round trips over random bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "controls/string_coding.h"
#include "controls/text_helpers.h"

using namespace controls;
using namespace std::string_literals;

namespace {

std::string RandomBytes(std::mt19937& rng, size_t length) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(length, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(rng));
  return bytes;
}

TEST(BytesToText, FixedOutputs) {
  const struct { std::string bytes, text; } cases[] = {
      {"", "0:"},
      {"A", "1:@B0P"},                     // one byte padded with two blanks
      {"Lux!", "4:C7Eh8B0P"},              // four bytes: length 4 and eight characters
      {"\x00\xff\x80"s, "3:0?n0"},          // every bit position of a full group
      {"Quendra", "7:DGEUKVAbHB0P"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BytesToText(c.bytes), c.text);
    EXPECT_EQ(TextToBytes(c.text), c.bytes) << c.text;
  }
}

TEST(BytesToText, RoundTripsRandomBytesOfEveryPadding) {
  std::mt19937 rng(12);
  for (size_t length : {1u, 2u, 3u, 4u, 5u, 64u, 1000u}) {
    const std::string bytes = RandomBytes(rng, length);
    const std::string text = BytesToText(bytes);
    EXPECT_EQ(text.size(), std::to_string(length).size() + 1 + (length + 2) / 3 * 4);
    for (char c : text.substr(text.find(':') + 1)) EXPECT_TRUE(c >= '0' && c <= 'o') << c;
    EXPECT_EQ(TextToBytes(text), bytes) << length;
  }
}

TEST(TextToBytes, UnreadableTextGivesOnlyWhatIsThere) {
  const struct { std::string text, bytes; } cases[] = {
      {"", ""},
      {"C7Eh8B0P", ""},                 // no length
      {"x:C7Eh", ""},                   // no number before ':'
      {"-4:C7Eh", ""},
      {"4:C7Eh8B", "Lux"},              // a last group cut short is left out
      {"4000000000:C7Eh", "Lux"},       // a length beyond the groups allocates nothing more
      {"2:C7Eh8B0P", "Lu"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToBytes(c.text), c.bytes) << c.text;
}

TEST(KeyEncode, FixedOutputsAndTheirDecoding) {
  const struct { std::string text; uint32_t key; std::string coded; } cases[] = {
      {"AB", 0x1234, "\x53\x9c"s},                          // 'A' ^ 0x12, then the key moves on
      {"Quendra", 0x2E71, "\x7f\x01\x27\xf3\xe1\xc4\x02"s},
      {"Quendra", 0, "\x51\xdc\x71\x48\x5e\xae\xdb"s},
      {"\0\0\0\0"s, 0xFFFF, "\xff\x28\x49\x59"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyEncode(c.text, c.key), c.coded) << c.text;
    EXPECT_EQ(KeyDecode(c.coded, c.key), c.text) << c.text;
  }
}

TEST(KeyEncode, RoundTripsAnyTextAndKey) {
  std::mt19937 rng(7);
  for (int i = 0; i < 50; ++i) {
    const std::string text = RandomBytes(rng, i * 7);
    const uint32_t key = rng();
    const std::string coded = KeyEncode(text, key);
    EXPECT_EQ(coded.size(), text.size());
    EXPECT_EQ(KeyDecode(coded, key), text);
  }
}

TEST(TextHelpers, BlanksBackslashesAndTrimming) {
  const struct { std::string in; bool blank; std::string with, without, trimmed; } cases[] = {
      {"", true, "\\", "", ""},
      {"   ", true, "   \\", "   ", ""},
      {"a\\", false, "a\\", "a", "a\\"},
      {"C:\\Lux", false, "C:\\Lux\\", "C:\\Lux", "C:\\Lux"},
      {" \t x \r\n", false, " \t x \r\n\\", " \t x \r\n", "x"},
      {"\\", false, "\\", "", "\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsBlank(c.in), c.blank) << c.in;
    EXPECT_EQ(IncludeBackslash(c.in), c.with) << c.in;
    EXPECT_EQ(ExcludeBackslash(c.in), c.without) << c.in;
    EXPECT_EQ(TrimText(c.in), c.trimmed) << c.in;
  }
}

}  // namespace
