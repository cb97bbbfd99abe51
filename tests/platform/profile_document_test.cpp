#include <gtest/gtest.h>

#include <string>

#include "platform/profile_document.h"

using platform::profile::ParseInteger;
using platform::profile::ProfileDocument;

TEST(ProfileDocument, ReadsByTheProfileRules) {
  const ProfileDocument doc(
      "top=before any section\r\n"
      "[Setup]\r\n"
      "Lang=English.lng\r\n"
      "  LOGFILE  =  1  \r\n"
      "Empty=\r\n"
      "Quoted=\"  a b  \"\r\n"
      "Single='x'\r\n"
      "Mixed=\"x'\r\n"
      "Inner=say \"hi\"\r\n"
      "Twice=\"\"x\"\"\r\n"
      "Lonely=\"\r\n"
      "Eq=a=b\r\n"
      "Lang=second\r\n"
      ";Hidden=comment\r\n"
      "no equals sign\r\n"
      "\r\n"
      "[ setup ]\r\n"
      "Lang=later section\r\n"
      "Extra=in a repeated section\r\n"
      "[I/O]\n"
      "14=Output\n"
      "[Menu]\n"
      "1=last line without end");
  struct Case { const char* section; const char* key; const char* def; const char* expected; };
  const Case cases[] = {
      {"Setup", "Lang", "d", "English.lng"},
      {"SETUP", "lang", "d", "English.lng"},       // names ignore case
      {" Setup ", " Lang ", "d", "English.lng"},   // and surrounding blanks
      {"Setup", "LOGFILE", "d", "1"},              // value trimmed
      {"Setup", "Empty", "d", ""},                 // present but empty: not the default
      {"Setup", "Quoted", "d", "  a b  "},         // one pair of quotes removed, inside kept
      {"Setup", "Single", "d", "x"},
      {"Setup", "Mixed", "d", "\"x'"},             // quotes must match
      {"Setup", "Inner", "d", "say \"hi\""},
      {"Setup", "Twice", "d", "\"x\""},            // only one pair
      {"Setup", "Lonely", "d", "\""},
      {"Setup", "Eq", "d", "a=b"},                 // split at the first '='
      {"Setup", "Hidden", "d", "d"},               // comments are no keys
      {";Hidden", "x", "d", "d"},
      {"Setup", "Extra", "d", "d"},                // the first matching section wins
      {"Setup", "top", "d", "d"},                  // lines before any section belong nowhere
      {"I/O", "14", "d", "Output"},                // LF line ends read as well
      {"Menu", "1", "d", "last line without end"},
      {"Setup", "Missing", "default  ", "default"},  // default loses trailing blanks
      {"Nowhere", "Lang", "  both ends ", "  both ends"},
      {"Setup", "", "d", "d"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.Read(c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST(ProfileDocument, ValuesAreCutTo2047Characters) {
  std::string longValue(3000, 'v');
  std::string accented;
  for (int i = 0; i < 2100; ++i) accented += "é";
  const ProfileDocument doc("[S]\nA=" + longValue + "\nB=\"" + longValue + "\"\nC=" + accented + "\n");
  EXPECT_EQ(doc.Read("S", "A", ""), std::string(2047, 'v'));
  EXPECT_EQ(doc.Read("S", "B", ""), std::string(2047, 'v'));  // quotes go first
  std::string c = doc.Read("S", "C", "");
  EXPECT_EQ(c.size(), 2047u * 2);  // characters, not bytes
  EXPECT_EQ(doc.Read("S", "D", longValue), std::string(2047, 'v'));
}

TEST(ProfileDocument, WritesInPlaceAndKeepsEveryOtherLineExactly) {
  struct Case { std::string before, section, key, value, after; };
  const Case cases[] = {
      // update in place, keeping the file's spelling of the key and its line end
      {"; note\n[Setup]\nlang = Old.lng \nUSB=1\n", "SETUP", "Lang", "English.lng",
       "; note\n[Setup]\nlang=English.lng\nUSB=1\n"},
      // a missing key goes after the last key of its section, before blank lines and comments
      {"[Setup]\r\nUSB=1\r\n\r\n; sizes\r\n[SIZE]\r\nLeft=5\r\n", "setup", "Lang", "x",
       "[Setup]\r\nUSB=1\r\nLang=x\r\n\r\n; sizes\r\n[SIZE]\r\nLeft=5\r\n"},
      // a section without keys takes the key right after its header
      {"[PATH]\r\n[SIZE]\r\n", "PATH", "FIRM", "/f", "[PATH]\r\nFIRM=/f\r\n[SIZE]\r\n"},
      // a missing section goes to the end; a last line without line end gets one
      {"[Info]\r\nA=OK", "SIZE", "Left", "5", "[Info]\r\nA=OK\r\n[SIZE]\r\nLeft=5\r\n"},
      {"", "Info", "K", "OK", "[Info]\r\nK=OK\r\n"},
      // the first of two keys and the first of two sections are the ones written
      {"[S]\nK=1\nK=2\n[S]\nK=3\n", "S", "k", "9", "[S]\nK=9\nK=2\n[S]\nK=3\n"},
      // a byte-order mark stays in front
      {"\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "2", "\xEF\xBB\xBF[S]\nK=2\n"},
      // an empty value is written as such
      {"[S]\nK=1\n", "S", "K", "", "[S]\nK=\n"},
  };
  for (const auto& c : cases) {
    ProfileDocument doc(c.before);
    EXPECT_TRUE(doc.Write(c.section, c.key, c.value));
    EXPECT_EQ(doc.Text(), c.after) << c.before;
    EXPECT_EQ(doc.Read(c.section, c.key, "default"), c.value.empty() ? "" : c.value);
  }
}

// Every line end a file may have (LF, CR LF, a lone CR, a mix) ends a line for the reader and
// the writer alike, and stays as it was; names compare with ASCII letters folded only, so a
// look-alike letter is another name.
TEST(ProfileDocument, LineEndsAndLookAlikeNames) {
  struct Case {
    std::string text, section, key, read;
  };
  const Case cases[] = {
      {"[S]\rK=1\rL=2\r", "s", "L", "2"},
      {"[S]\nK=1\rL=2", "S", "l", "2"},
      {"[S]\r\nK=1\r\rL=2\n", "S", "L", "2"},
      {"[A]\rK=1\r[S]\rK=3\r", "S", "K", "3"},
      {"[S]\rKELVIN=1\r", "S", "kelvin", "1"},
      {"[S]\r\xE2\x84\xAA" "ELVIN=1\r", "S", "KELVIN", "none"},     // Kelvin sign
      {"[S]\rLONG\xC5\xBF=1\r", "S", "LONGS", "none"},               // long s
      {"[\xC4\xB0NFO]\rK=1\r", "INFO", "K", "none"},                  // dotted capital I
      {"[\xC3\x84]\rK=1\r", "\xC3\xA4", "K", "none"},                   // no folding beyond ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    ProfileDocument doc(c.text);
    EXPECT_EQ(doc.Text(), c.text);
    EXPECT_EQ(doc.Read(c.section, c.key, "none"), c.read);
    ASSERT_TRUE(doc.Write(c.section, c.key, "9"));
    EXPECT_EQ(doc.Read(c.section, c.key, "none"), "9");
    // Written in place where the reader found the key; else a line of its own, every other
    // byte kept.
    const std::string text = doc.Text();
    if (c.read != "none") {
      EXPECT_EQ(text.size(), c.text.size());
    } else {
      EXPECT_NE(text.find(c.text.substr(c.text.find(']') + 1)), std::string::npos);
    }
  }
}

TEST(ProfileDocument, RefusesNamesAndValuesAFileCannotHold) {
  ProfileDocument doc("[S]\nK=1\n");
  for (auto [s, k, v] : {std::tuple{"", "K", "v"}, {"S", "", "v"}, {"S", "K", "a\nb"},
                         {"S", "K", "a\rb"}, {"S]", "K", "v"}, {"S", "K=", "v"},
                         {"S", ";K", "v"}, {"S", "[K", "v"}, {"S\n", "K", "v"}})
    EXPECT_FALSE(doc.Write(s, k, v)) << s << "/" << k << "/" << v;
  EXPECT_EQ(doc.Text(), "[S]\nK=1\n");
}

TEST(ProfileDocument, ParsesWholeNumbersOnly) {
  struct Case { const char* text; std::optional<int> value; };
  const Case cases[] = {
      {"1", 1}, {"0", 0}, {"-5", -5}, {"+7", 7}, {" 12 ", 12}, {"765", 765},
      {"0x1F", 31}, {"$ff", 255}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"", std::nullopt}, {"yes", std::nullopt}, {"12abc", std::nullopt}, {"1.5", std::nullopt},
      {"--1", std::nullopt}, {"+-1", std::nullopt}, {"0x", std::nullopt}, {"$", std::nullopt},
      {"2147483648", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}
