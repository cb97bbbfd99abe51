/*
 * Tests the number texts the window exchanges with the device. ParseTenths reads a voltage into
 * tenths, taking a comma or a point as the decimal mark whatever the C locale. ParseWholeNumber
 * reads a plain integer with surrounding spaces. TenthsText writes tenths back with a comma, with
 * a leading space below one volt.
 */
#include "link/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(NumberText, VoltagesTakeCommaOrPointWhateverTheLocale) {
  std::setlocale(LC_NUMERIC, "C");  // the point locale; a comma text must still convert
  struct Case {
    const char* text;
    int tenths;
  } cases[] = {{"12,0", 120}, {"12.0", 120}, {"12", 120},    {" 0,5", 5},   {"12,50", 125},
               {"0,0", 0},    {"25,5", 255}, {",5", 5},      {"10,", 100},  {"7,000", 70}};
  // Zeros past the tenths are accepted: "12,50" gives 125 and "7,000" gives 70. A nonzero digit
  // there is refused.
  for (const Case& c : cases) EXPECT_EQ(ParseTenths(c.text), c.tenths) << c.text;
  for (const char* bad : {"", " ", ",", "abc", "12,a", "1 2,0", "12,0V", "1,2,3"})
    EXPECT_FALSE(ParseTenths(bad).has_value()) << bad;
}

// The device holds tenths: a text with a digit beyond them would go out cut short.
TEST(NumberText, VoltagesRefuseADigitBeyondTheTenths) {
  for (const char* bad : {"25,59", "7,05", "12,01", "0,001", "12.55", ",05"})
    EXPECT_FALSE(ParseTenths(bad).has_value()) << bad;
}

TEST(NumberText, WholeNumbersRefuseWhatIsNoNumber) {
  EXPECT_EQ(ParseWholeNumber("42"), 42);
  EXPECT_EQ(ParseWholeNumber(" 7 "), 7);
  EXPECT_EQ(ParseWholeNumber("-3"), -3);
  for (const char* bad : {"", "x", "4 2", "1,5", "99999999999"})
    EXPECT_FALSE(ParseWholeNumber(bad).has_value()) << bad;
}

TEST(NumberText, TenthsShowAsTheDeviceImageDoes) {
  EXPECT_EQ(TenthsText(5), " 0,5");
  EXPECT_EQ(TenthsText(0), " 0,0");
  EXPECT_EQ(TenthsText(70), "7,0");
  EXPECT_EQ(TenthsText(120), "12,0");
}
