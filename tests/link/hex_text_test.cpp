/*
 * Checks the text helpers that turn a byte between one-character, decimal-text and two-digit hex
 * forms. All 256 values must convert the same way in each direction, including chained through
 * several helpers. Bad input gets a fixed answer instead of a guess: "" from the text helpers, -1
 * from DecimalTextToByte and 127 from HexToByte.
 */
#include "link/hex_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

namespace {

std::string Char(int code) { return std::string(1, static_cast<char>(code)); }

std::string Hex(int value) {
  // Two hex digits plus the terminator; every value from 0 to 255 fits.
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

TEST(HexText, EveryByteHasOneCanonicalFormEachWay) {
  for (int v = 0; v < 256; ++v) {
    SCOPED_TRACE(v);
    const std::string decimal = std::to_string(v);
    EXPECT_EQ(CharToDecimalText(Char(v)), decimal);
    EXPECT_EQ(DecimalTextToByte(decimal), v);
    EXPECT_EQ(DecToHex2(decimal), Hex(v));
    EXPECT_EQ(CharToHex2(Char(v)), Hex(v));
    EXPECT_EQ(HexToByte(Hex(v)), v);
    // Chains three helpers, so a change to any one of them shows up here as well as in its own
    // check.
    EXPECT_EQ(HexToByte(DecToHex2(CharToDecimalText(Char(v)))), v);
  }
}

TEST(HexText, KnownValues) {
  EXPECT_EQ(CharToDecimalText(std::string(1, '\0')), "0");
  EXPECT_EQ(CharToDecimalText("\xFF"), "255");
  EXPECT_EQ(DecToHex2("10"), "0A");
  EXPECT_EQ(DecToHex2("255"), "FF");
  EXPECT_EQ(CharToHex2("A"), "41");
  EXPECT_EQ(HexToByte("0A"), 10);
  EXPECT_EQ(HexToByte("7F"), 127);
}

TEST(HexText, NonCanonicalTextsGetTheFixedFallback) {
  // Only a string of exactly one character converts; an empty or two-character string gives "".
  for (const char* bad : {"", "AB", "12", "\x01\x02"}) {
    EXPECT_EQ(CharToDecimalText(bad), "") << bad;
    EXPECT_EQ(CharToHex2(bad), "") << bad;
  }
  // Only plain decimal text from 0 to 255 is accepted: no leading zero, sign, space, prefix or
  // fourth digit.
  for (const char* bad : {"", "256", "010", "007", "00", "+5", " 5", "5 ", "-1", "1000", "A",
                          "0x1", "2555"}) {
    EXPECT_EQ(DecToHex2(bad), "") << bad;
    EXPECT_EQ(DecimalTextToByte(bad), -1) << bad;
  }
  // HexToByte needs exactly two uppercase hex digits; one digit, three digits, a space or
  // lowercase letters all give 127.
  for (const char* bad : {"", "0", "F", "ff", "7f", "0a", "1G", "100", " 0A", "0A ", "G0", "-1"}) {
    EXPECT_EQ(HexToByte(bad), 127) << bad;
  }
}

TEST(HexText, LowerCaseHexIsNeverRecognised) {
  for (int v = 0; v < 256; ++v) {
    std::string lower = Hex(v);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != Hex(v)) {
      EXPECT_EQ(HexToByte(lower), 127) << lower;
    }
  }
}

TEST(HexText, HexDigitsJoinEveryPairAndCountOtherDigitsAsZero) {
  const std::string digits = "0123456789ABCDEF";
  for (int high = 0; high < 16; ++high) {
    for (int low = 0; low < 16; ++low) {
      EXPECT_EQ(HexDigitsToByte(std::string(1, digits[high]), std::string(1, digits[low])),
                high * 16 + low);
    }
  }
  EXPECT_EQ(HexDigitsToByte("F", "F"), 255);
  EXPECT_EQ(HexDigitsToByte("0", "A"), 10);
  // A digit outside 0-9 and uppercase A-F counts as zero: "f","1" gives 0*16+1 = 1, and "1","G"
  // gives 1*16+0 = 16.
  EXPECT_EQ(HexDigitsToByte("f", "1"), 1);
  EXPECT_EQ(HexDigitsToByte("1", "G"), 16);
  // An empty high digit and a two-character low digit both count as zero.
  EXPECT_EQ(HexDigitsToByte("", "12"), 0);
}

}  // namespace
