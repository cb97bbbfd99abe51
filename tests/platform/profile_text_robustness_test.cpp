// Damaged INI files and arbitrary bytes fed to the profile reader and the text encodings:
// nothing crashes, values keep their limits, and what is written can be read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "platform/profile_document.h"
#include "platform/text_encoding.h"
#include "support/fuzz_input.h"

namespace {

using platform::profile::ProfileDocument;

// Characters that carry meaning in a profile (brackets, '=', comment and quote marks, blanks, line
// ends, and the '$' and 'x' of hex numbers) plus a few letters, so random text often forms
// sections, keys and values.
const std::string kIniAlphabet = "[]=;\"' \t\r\nabcAB01xX$-";
// Names drawn from these include blanks and both cases, so lookups exercise the trimming and case
// folding of names.
const std::string kNames = "abAB ";

// Holds a comment, trimmed and quoted values, LF and CR LF lines, a repeated section in another
// case and a last line without a line end, for Mutate to damage.
std::string ValidIni() {
  return "\xEF\xBB\xBF; comment\r\n[Setup]\r\nLanguage=English.lng\r\nPort = 3 \r\n\r\n"
         "[Size]\nWidth=\"800\"\nHeight='600'\n[setup]\nLanguage=Other.lng";
}

// A document's text is given back unchanged whatever it holds.
TEST(ProfileRobustness, AnyTextComesBackUnchangedAndReadsWithinLimits) {
  fuzz::Input in(4711);
  for (int c = 0; c < 400; ++c) {
    std::string text;
    switch (c % 3) {
      case 0: text = in.Bytes(in.Size(0, 300)); break;
      case 1: text = in.From(kIniAlphabet, in.Size(0, 300)); break;
      default: text = in.Mutate(ValidIni(), kIniAlphabet);
    }
    // Sometimes appends a value of 2000 to 3000 characters so the length cut applied on reading is
    // exercised.
    if (in.Chance(10)) text += "[s]\nk=" + std::string(in.Size(2000, 3000), 'v');
    const ProfileDocument doc(text);
    EXPECT_EQ(doc.Text(), text) << "case " << c;
    for (int r = 0; r < 5; ++r) {
      const std::string value =
          doc.Read(in.From(kNames + "Setup", in.Size(0, 6)), in.From(kNames + "k", in.Size(0, 6)), "d ");
      EXPECT_LE(value.size(), platform::profile::kMaxValueLength) << "case " << c;
    }
  }
}

// Whatever the document held, a value written is the value read, and the lines around stay.
TEST(ProfileRobustness, AWrittenValueReadsBackInAnyDocument) {
  fuzz::Input in(815);
  for (int c = 0; c < 300; ++c) {
    const std::string text = c % 2 ? in.From(kIniAlphabet, in.Size(0, 200))
                                    : in.Mutate(ValidIni(), kIniAlphabet);
    ProfileDocument doc(text);
    const std::string section = in.From("abAB", in.Size(1, 3));
    const std::string key = in.From("abAB", in.Size(1, 3));
    const std::string value = in.From("xyz019", in.Size(0, 10));
    // Names from "abAB" and values from "xyz019" hold nothing a file cannot store, so every write
    // must succeed whatever the document around it.
    ASSERT_TRUE(doc.Write(section, key, value)) << "case " << c;
    EXPECT_EQ(doc.Read(section, key, "default"), value) << "case " << c << " text " << text;
    // Parsing the written text afresh shows the value is in the text itself, not only in the
    // object.
    EXPECT_EQ(ProfileDocument(doc.Text()).Read(section, key, "default"), value) << "case " << c;
  }
}

TEST(ProfileRobustness, WritesOfUnstorableNamesAreRefusedAndChangeNothing) {
  fuzz::Input in(99);
  for (int c = 0; c < 300; ++c) {
    ProfileDocument doc(ValidIni());
    const std::string section = in.From(kIniAlphabet, in.Size(0, 4));
    const std::string key = in.From(kIniAlphabet, in.Size(0, 4));
    const std::string value = in.From(kIniAlphabet, in.Size(0, 8));
    // Random names are often empty or contain brackets, '=', ';' or line ends, which Write
    // refuses; a refused write must leave the text byte for byte, and an accepted one must parse
    // back to the same text.
    if (!doc.Write(section, key, value)) {
      EXPECT_EQ(doc.Text(), ValidIni()) << "case " << c;
    } else {
      ProfileDocument again(doc.Text());
      EXPECT_EQ(again.Text(), doc.Text());
    }
  }
}

TEST(ProfileRobustness, IntegersOfAnyTextAreNumbersOrNothing) {
  fuzz::Input in(12);
  for (int c = 0; c < 600; ++c) {
    const std::string t = c % 2 ? in.Bytes(in.Size(0, 14)) : in.From("+-0123456789xX$aFfG ", in.Size(0, 14));
    const auto n = platform::profile::ParseInteger(t);
    // Only plain decimal text is compared with std::stoll; hex, '$' and other forms are only
    // checked for not crashing.
    const bool decimal = t.find_first_not_of("+-0123456789") == std::string::npos;
    if (n && decimal) {
      EXPECT_EQ(std::to_string(*n), std::to_string(std::stoll(t))) << t;
    }
  }
}

// A profile file of damaged bytes on disk: reading gives the defaults or its values, a write
// succeeds and can be read back by a fresh reader.
TEST(ProfileRobustness, DamagedFilesOnDiskReadAndWriteBack) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/Config.ini";
  fuzz::Input in(31337);
  for (int c = 0; c < 60; ++c) {
    const std::string bytes = c % 2 ? in.Bytes(in.Size(0, 200)) : in.Mutate(ValidIni());
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    platform::profile::ProfileFile file(path);
    file.ReadString("Setup", "Language", "English.lng");
    EXPECT_EQ(file.ReadInteger("None", "Port", -5), -5);
    ASSERT_TRUE(file.WriteInteger("Setup", "Port", c)) << "case " << c;
    EXPECT_EQ(platform::profile::ProfileFile(path).ReadInteger("Setup", "Port", -1), c) << "case " << c;
  }
}

TEST(TextEncodingRobustness, AnyBytesSurviveTheWindows1252RoundTrip) {
  namespace text = platform::text;
  fuzz::Input in(1252);
  for (int c = 0; c < 600; ++c) {
    const std::string bytes = c % 3 == 0 ? in.Mutate("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC") : in.Bytes(in.Size(0, 64));
    const std::string utf8 = text::Windows1252ToUtf8(bytes);
    EXPECT_TRUE(text::IsValidUtf8(utf8)) << "case " << c;
    // Both encoders must give back the exact input bytes, so decoding to UTF-8 loses nothing for
    // any byte.
    EXPECT_EQ(text::Encode(utf8, text::Encoding::Windows1252), bytes) << "case " << c;
    EXPECT_EQ(text::EncodeSingleByte(utf8), bytes) << "case " << c;
    const std::string decoded = text::DecodeSingleByte(bytes);
    EXPECT_TRUE(text::IsValidUtf8(decoded)) << "case " << c;
    // Bytes detected as UTF-8 pass through DecodeSingleByte unchanged; other bytes must still
    // decode to valid UTF-8.
    if (text::Detect(bytes) == text::Encoding::Utf8) { EXPECT_EQ(decoded, bytes); }
    // Bytes that are not UTF-8 have no Windows-1252 form as text.
    const auto back = text::Utf8ToWindows1252(bytes);
    if (!text::IsValidUtf8(bytes)) { EXPECT_FALSE(back.has_value()) << "case " << c; }
    // Called on arbitrary, possibly invalid UTF-8 only to check that it does not crash; the result
    // is not checked.
    text::EncodeSingleByte(bytes);
  }
}

}  // namespace
