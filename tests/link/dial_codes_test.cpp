/*
 * Tests the writers that turn a dialled string into parameter bytes and the readers that turn
 * bytes back into characters. Each writer test starts from an array filled with a sentinel and
 * then checks both the written span and the elements just outside it, so a write that is too long
 * or too short shows up. The writers use different encodings: one code per element with an
 * optional flag on the first element, one code per element without the flag, or two characters per
 * byte with the low nibble first. The last test writes each form and reads it back through the
 * matching reader.
 */
#include "link/dial_codes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSentinel = 77;  // marks elements a writer must not touch

// A parameter array whose every element starts at the sentinel.
ParameterArray Fresh() {
  ParameterArray array;
  array.Fill(kSentinel);
  return array;
}

// Returns `count` values starting at index `first`, so the expected vectors line up with array
// indices rather than starting from 0.
std::vector<int> Elements(const ParameterArray& array, int first, int count) {
  std::vector<int> values;
  for (int i = first; i < first + count; ++i) values.push_back(array[i]);
  return values;
}

// Pads `head` with `value` up to `total` elements. For example, Repeat({129}, 255, 16) gives 129
// followed by fifteen 255s.
std::vector<int> Repeat(std::vector<int> head, int value, int total) {
  head.resize(total, value);
  return head;
}

// Only indices 1 through 436 hold values. Set and Add outside that range change nothing, and
// reading outside it returns 0.
TEST(ParameterArray, IgnoresElementsOutsideTheImage) {
  ParameterArray array;
  array.Set(0, 5);
  array.Set(437, 5);
  array.Add(-3, 5);
  EXPECT_EQ(array[0], 0);
  EXPECT_EQ(array[437], 0);
  array.Set(1, 9);
  array.Set(436, 8);
  EXPECT_EQ(array[1], 9);
  EXPECT_EQ(array[436], 8);
}

TEST(DialStringToCodes, WritesTelephoneNumberRecords) {
  struct Case {
    const char* text;
    bool flag;
    std::vector<int> bytes;
  } cases[] = {
      {"", false, Repeat({127}, 255, 16)},
      {"", true, Repeat({255}, 255, 16)},
      {"1", true, Repeat({129}, 255, 16)},
      {"D", true, Repeat({128}, 255, 16)},
      {"D", false, Repeat({0}, 255, 16)},
      {"1234567890*#PRFD", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 0}},
      {"0P12", true, Repeat({138, 13, 1, 2}, 255, 16)},
      {"12345678901234567890", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}},
  };
  // The flag adds 128 to the first element: "1" gives 1 + 128 = 129, and "D" gives 0 + 128 = 128.
  // An empty string's first element is 127, or 255 with the flag. Unused places are filled with
  // 255, text longer than the count is cut off, and "F" is written as 14, the same code as "R".
  for (const auto& c : cases) {
    ParameterArray array = Fresh();
    DialStringToCodes(c.text, 16, 100, c.flag, array);
    EXPECT_EQ(Elements(array, 100, 16), c.bytes) << '"' << c.text << "\" flag " << c.flag;
    EXPECT_EQ(array[99], kSentinel);
    EXPECT_EQ(array[116], kSentinel);
  }
}

TEST(DialStringToCodes, WritesNothingForACountBelowOne) {
  ParameterArray array = Fresh();
  DialStringToCodes("", 0, 10, false, array);
  DialStringToCodes("12", -1, 10, true, array);
  EXPECT_EQ(array[10], kSentinel);
}

TEST(DialStringToCodes, LeavesElementsOfForeignCharactersAsTheyWere) {
  ParameterArray array = Fresh();
  // The "x" is skipped but still uses up its place, so the "3" lands in element 3. Element 4 is
  // filled with 255.
  DialStringToCodes("1x3", 4, 1, false, array);
  EXPECT_EQ(Elements(array, 1, 4), (std::vector<int>{1, kSentinel, 3, 255}));
  // The flag is not added onto an element that was not written, so it can never pile up.
  DialStringToCodes("a", 2, 1, true, array);
  EXPECT_EQ(Elements(array, 1, 2), (std::vector<int>{1, 255}));
}

TEST(DialStringToCodes, StaysInsideTheArrayAtItsEnd) {
  ParameterArray array = Fresh();
  // Sixteen elements from index 430 would run past 436. The write stops at 436, and element 437
  // still reads 0.
  DialStringToCodes("123", 16, 430, false, array);
  EXPECT_EQ(Elements(array, 430, 7), (std::vector<int>{1, 2, 3, 255, 255, 255, 255}));
  EXPECT_EQ(array[437], 0);
}

TEST(DialStringToCodesShort, WritesOneCodePerByteWithoutFlagOrF) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> bytes;
  } cases[] = {
      {"12", 4, {1, 2, 255, 255}},
      {"", 4, {255, 255, 255, 255}},
      {"5", 2, {5, 255}},
      {"*", 2, {11, 255}},
      {"D0", 2, {0, 10}},
      {"#P", 2, {12, 13}},
      {"F", 2, {kSentinel, 255}},  // no dial character here
      {"R123", 2, {14, 1}},
  };
  for (const auto& c : cases) {
    ParameterArray array = Fresh();
    // This form has no flag and does not accept "F". The "F" keeps its place but is left
    // unwritten, as the sentinel shows.
    DialStringToCodesShort(c.text, c.count, 5, array);
    EXPECT_EQ(Elements(array, 5, c.count), c.bytes) << '"' << c.text << '"';
    EXPECT_EQ(array[5 + c.count], kSentinel);
  }
}

TEST(DialStringToPacked, PacksTwoCharactersPerByteLowNibbleFirst) {
  struct Case {
    const char* text;
    int byteCount;
    std::vector<int> bytes;
  } cases[] = {
      {"12", 1, {33}},
      {"1", 1, {241}},
      {"", 1, {255}},
      {"0*", 1, {10 + 16 * 11}},
      {"#PR", 2, {12 + 16 * 13, 14 + 240}},
      {"12345678", 8, {33, 67, 101, 135, 255, 255, 255, 255}},
      {"1234567890*#PR1234", 9, {33, 67, 101, 135, 9 + 16 * 10, 11 + 16 * 12, 13 + 16 * 14,
                                  33, 67}},
      {"D1", 1, {kSentinel}},  // no "D" in this form
      {"1F", 1, {kSentinel}},  // nor "F"
      {"121", 2, {33, 241}},
  };
  for (const auto& c : cases) {
    ParameterArray array = Fresh();
    // "12" packs to 1 + 16 × 2 = 33. An odd trailing character gets 15 in its high nibble, so "1"
    // packs to 1 + 240 = 241. A "D" or "F" anywhere in a byte's pair leaves that whole byte
    // unwritten.
    DialStringToPacked(c.text, 20, c.byteCount, array);
    EXPECT_EQ(Elements(array, 20, c.byteCount), c.bytes) << '"' << c.text << '"';
    EXPECT_EQ(array[20 + c.byteCount], kSentinel);
  }
}

TEST(DialStringToPacked, FieldsAreAtMostNineBytes) {
  ParameterArray array = Fresh();
  // Asking for 12 bytes writes only 9, so element 10 keeps the sentinel.
  DialStringToPacked("", 1, 12, array);
  EXPECT_EQ(Elements(array, 1, 9), Repeat({}, 255, 9));
  EXPECT_EQ(array[10], kSentinel);
}

TEST(PackNibblePairs, PacksTheFirstFourTrimmedCharacters) {
  struct Case {
    const char* text;
    std::vector<int> bytes;
  } cases[] = {
      {"12", {33, 255}},
      {" 12", {33, 255}},
      {"\t12 \r\n", {33, 255}},
      {"1234", {33, 67}},
      {"123456", {33, 67}},
      {"D0D0", {16 * 10, 16 * 10}},
      {"", {255, 255}},
      {"*#PR", {11 + 16 * 12, 13 + 16 * 14}},
      {"1x34", {kSentinel, 3 + 16 * 4}},
      {"F", {kSentinel, 255}},
  };
  for (const auto& c : cases) {
    ParameterArray array = Fresh();
    // The text is trimmed, and only its first four characters fill two bytes. In this form "D" is
    // nibble 0 and "0" is nibble 10, so "D0" packs to 16 × 10.
    PackNibblePairs(c.text, 50, array);
    EXPECT_EQ(Elements(array, 50, 2), c.bytes) << '"' << c.text << '"';
    EXPECT_EQ(array[52], kSentinel);
  }
}

TEST(DialCodeToChar, ReadsEveryCode) {
  for (int code = 0; code < 256; ++code) {
    std::string expected;
    if (code >= 1 && code <= 9) expected = std::to_string(code);
    const char* named[] = {"D", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, "0", "*", "#", "P", "R", "", "-"};
    // Code 0 reads as "D", code 10 reads as "0", 15 reads as empty and 16 reads as "-". Any text
    // that is not the plain decimal form of a code, such as "01", reads as empty.
    if (code < 17 && named[code]) expected = named[code];
    EXPECT_EQ(DialCodeToChar(std::to_string(code)), expected) << code;
  }
  for (const char* bad : {"", "00", "01", "256", "x"}) EXPECT_EQ(DialCodeToChar(bad), "") << bad;
}

TEST(PackedDialReaders, ReadEveryByteNibbleByNibble) {
  const char* nibble[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                            "8", "9", "0", "*", "#", "P", "R", ""};
  for (int v = 0; v < 256; ++v) {
    const std::string t = std::to_string(v);
    // Nibbles 0 and 10 both read as "0", and 15 reads as empty. ByteToDialPair reads the low
    // nibble first.
    EXPECT_EQ(NibbleToDialChar(t), nibble[v % 16]) << v;
    EXPECT_EQ(ByteToDialPair(t), std::string(nibble[v % 16]) + nibble[v / 16]) << v;
  }
  EXPECT_EQ(ByteToDialPair("33"), "12");
  EXPECT_EQ(ByteToDialPair("241"), "1");
  EXPECT_EQ(ByteToDialPair("255"), "");
  EXPECT_EQ(ByteToDialPair("10"), "00");
  EXPECT_EQ(ByteToDialPair("abc"), "");
  EXPECT_EQ(NibbleToDialChar(""), "");
}

TEST(DialCodes, WrittenFieldsReadBack) {
  // A telephone number record reads back through the low nibble of byte 1 and the codes after.
  ParameterArray array;
  DialStringToCodes("0123456789*#PRD", 16, 1, true, array);
  EXPECT_GT(array[1], 127);
  // Subtracting the 128 flag from the first element leaves the code 10, which the nibble reader
  // turns into "0".
  std::string number = NibbleToDialChar(std::to_string(array[1] - 128));
  for (int i = 2; i <= 16; ++i) number += DialCodeToChar(std::to_string(array[i]));
  EXPECT_EQ(number, "0123456789*#PRD");

  // "F" is stored as "R".
  DialStringToCodes("1F", 16, 1, false, array);
  EXPECT_EQ(DialCodeToChar(std::to_string(array[2])), "R");

  // The four-character pair fields read nibble by nibble as codes, so "D" survives.
  PackNibblePairs("D12", 1, array);
  std::string pairs;
  for (int i = 1; i <= 2; ++i) {
    // Reading the nibbles as codes turns 0 back into "D". A nibble reader would return "0"
    // instead.
    pairs += DialCodeToChar(std::to_string(array[i] % 16));
    pairs += DialCodeToChar(std::to_string(array[i] / 16));
  }
  EXPECT_EQ(pairs, "D12");
}

}  // namespace
