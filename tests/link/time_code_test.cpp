/*
 * Checks that the twelve time-list items write known codes and read back to themselves, and that
 * every byte maps either to an item or to the given fallback.
 */
#include "link/time_code.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeCode, WritesTheCodeOfEveryListItem) {
  const int expected[] = {0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 29, 59};
  for (int index = 0; index < 12; ++index) EXPECT_EQ(TimeIndexToCode(index), expected[index]);
  EXPECT_EQ(TimeIndexToCode(-1), 1);
  EXPECT_EQ(TimeIndexToCode(12), 59);
}

TEST(TimeCode, EveryWrittenCodeReadsBackToItsItem) {
  for (int index = 0; index < 12; ++index) {
    EXPECT_EQ(TimeCodeToIndex(TimeIndexToCode(index), 5), index) << index;
  }
}

TEST(TimeCode, ReadsEveryByte) {
  for (int code = 0; code < 256; ++code) {
    int expected = 7;  // the list keeps its selection
    // An even code reads like the odd code just below it: 4 gives (4+1)/2 = 2, the item written as
    // 3.
    if (code <= 1) expected = code;
    else if (code <= 17) expected = (code + 1) / 2;
    else if (code <= 29) expected = 10;
    else if (code <= 60) expected = 11;
    EXPECT_EQ(TimeCodeToIndex(code, 7), expected) << code;
  }
  EXPECT_EQ(TimeCodeToIndex(2, -1), 1);
  EXPECT_EQ(TimeCodeToIndex(18, -1), 10);
  EXPECT_EQ(TimeCodeToIndex(61, -1), -1);
}

}  // namespace
