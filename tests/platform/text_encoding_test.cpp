#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace text = platform::text;

TEST(TextEncoding, ValidUtf8IsKeptAndAnythingElseIsWindows1252) {
  struct Case { std::string bytes; std::string utf8; };
  const Case cases[] = {
      {"plain", "plain"},
      {"Gr\xC3\xBC\xC3\x9F" "e", "Grüße"},                 // valid UTF-8 stays as it is
      {"Gr\xFC\xDF" "e", "Grüße"},                         // Windows-1252
      {"\x80 \x85 \x99 \x9F", "€ … ™ Ÿ"},                  // the 0x80..0x9F block
      {"\xC3", "Ã"},                                       // a cut UTF-8 sequence
      {"\xC0\xAF", "À¯"},                                  // an overlong form is not UTF-8
      {"\xED\xA0\x80", "í\xC2\xA0€"},                      // nor is a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(text::DecodeSingleByte(c.bytes), c.utf8) << c.bytes;
}

// Plain ASCII is passed over in words: a character or a fault is found wherever it falls.
TEST(TextEncoding, AnyPlaceAfterPlainTextIsLookedAt) {
  struct Case { std::string tail; bool utf8; };
  const Case cases[] = {
      {"\xC3\xBC", true},          // a two-byte character
      {"\xE2\x82\xAC" "abc", true},  // a three-byte one, more text after it
      {"\xFC", false},              // a Windows-1252 byte
      {"\xC3", false},              // a sequence the file's end cuts
      {"\xC3" "abcdefgh", false},   // one that plain text cuts
      {"\x80" "abcdefgh", false},   // a stray continuation byte
  };
  for (const auto& c : cases)
    for (size_t before = 0; before < 20; ++before) {
      const std::string bytes = std::string(before, 'a') + c.tail + std::string(before % 9, 'z');
      EXPECT_EQ(text::IsValidUtf8(bytes), c.utf8) << before << " " << c.tail;
      EXPECT_EQ(text::Detect(bytes), c.utf8 ? text::Encoding::Utf8 : text::Encoding::Windows1252);
    }
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTripThroughWindows1252) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = text::Windows1252ToUtf8(all);
  EXPECT_TRUE(text::IsValidUtf8(utf8));
  EXPECT_EQ(text::Utf8ToWindows1252(utf8), all);
  EXPECT_EQ(text::EncodeSingleByte(utf8), all);
}

TEST(TextEncoding, CharactersWithoutAWindows1252ByteAreRefusedOrReplaced) {
  EXPECT_EQ(text::Utf8ToWindows1252("Привет"), std::nullopt);
  EXPECT_EQ(text::EncodeSingleByte("aПb€"), "a?b\x80");
  EXPECT_EQ(text::EncodeSingleByte("x\xFFy"), "x?y");  // a stray byte
  EXPECT_EQ(text::Encode("Привет", text::Encoding::Utf8), "Привет");
  EXPECT_EQ(text::Encode("\xFF", text::Encoding::Utf8), std::nullopt);
  EXPECT_EQ(text::Detect("ascii"), text::Encoding::Utf8);
  EXPECT_EQ(text::Detect("\xE9t\xE9"), text::Encoding::Windows1252);
}
