/*
 * Tests that the password masks star out items four to seven of an image and of a dash-separated
 * trace, as far as the input reaches.
 */
#include "link/password_mask.h"

#include <gtest/gtest.h>

TEST(PasswordMask, HidesItemsFourToSevenOfAnImage) {
  std::string image = "\x01\x02\x03\x06\x09\x03\x07\x08";
  EXPECT_EQ(MaskImagePassword(image), std::string("\x01\x02\x03****\x08"));
  EXPECT_EQ(MaskImagePassword("abcde"), "abc**");
  // Two items end before the password, so nothing is hidden.
  EXPECT_EQ(MaskImagePassword("ab"), "ab");
}

TEST(PasswordMask, HidesElementsFourToSevenOfATrace) {
  EXPECT_EQ(MaskTracePassword("-1-2-3-6-9-3-7-255-85"), "-1-2-3-*-*-*-*-255-85");
  EXPECT_EQ(MaskTracePassword("-1-2-3-6"), "-1-2-3-*");
  EXPECT_EQ(MaskTracePassword(""), "");
}
