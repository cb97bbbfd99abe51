#include <gtest/gtest.h>

#include "platform/version.h"

TEST(Version, HasFourFieldsFromTheProjectVersion) {
  const std::string text = platform::version::ProductText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '.'), 3) << text;
  auto f = platform::version::Product();
  EXPECT_EQ(text, std::to_string(f.major) + "." + std::to_string(f.minor) + "." +
                      std::to_string(f.release) + "." + std::to_string(f.build));
  EXPECT_EQ(platform::version::Parse(QUENDRA_VERSION).major, f.major);
}

TEST(Version, ParsesDottedTextFillingMissingFieldsWithZero) {
  struct Case { const char* text; int a, b, c, d; };
  for (Case c : {Case{"1.0.0", 1, 0, 0, 0}, Case{"10.1.0.7", 10, 1, 0, 7}, Case{"2", 2, 0, 0, 0},
                 Case{"", 0, 0, 0, 0}, Case{"x.3", 0, 3, 0, 0}}) {
    auto f = platform::version::Parse(c.text);
    EXPECT_EQ(std::tie(f.major, f.minor, f.release, f.build), std::tie(c.a, c.b, c.c, c.d)) << c.text;
  }
}
