#include <gtest/gtest.h>

#include "platform/version.h"

// The text the About window and the title bar show is the project version, in four fields.
TEST(Version, HasFourFieldsFromTheProjectVersion) {
  EXPECT_EQ(platform::version::ProductText(), QUENDRA_EXPECTED_VERSION_TEXT);
}

TEST(Version, ParsesDottedTextFillingMissingFieldsWithZero) {
  struct Case { const char* text; int a, b, c, d; };
  for (Case c : {Case{"1.0.0", 1, 0, 0, 0}, Case{"10.1.0.7", 10, 1, 0, 7}, Case{"2", 2, 0, 0, 0},
                 Case{"", 0, 0, 0, 0}, Case{"x.3", 0, 3, 0, 0}}) {
    auto f = platform::version::Parse(c.text);
    EXPECT_EQ(std::tie(f.major, f.minor, f.release, f.build), std::tie(c.a, c.b, c.c, c.d)) << c.text;
  }
}
