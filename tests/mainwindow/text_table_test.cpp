/*
 * Checks the table of texts that names every translatable string: which keys each section holds
 * and in what order the sections come, that each window field and each lower-layer text starts
 * with its English text, and that the shipped "English.lng" matches the file made from the table.
 * Each test walks TextTable() from the start and compares against literal expectations. One test
 * also swaps the Form8 global for a local window and restores it afterwards.
 */
#include "mainwindow/text_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/atomic_file.h"
#include "voice/form8.h"

namespace {

// Turns a space-separated list of keys and ranges into the set it covers, so "1 3-9" gives {1, 3,
// 4, 5, 6, 7, 8, 9}. A piece with no dash is one key, because substr up to npos takes the whole
// piece.
std::set<int> KeysOf(const std::string& ranges) {
  std::set<int> keys;
  std::istringstream in(ranges);
  for (std::string range; in >> range;) {
    const size_t dash = range.find('-');
    const int first = std::stoi(range.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
    for (int k = first; k <= last; ++k) keys.insert(k);
  }
  return keys;
}

}  // namespace

TEST(TextTable, ReadsEveryKeyOfEverySectionInLoadOrder) {
  const std::pair<const char*, const char*> expected[] = {
      {"Info", "1-17"},
      {"Menu", "1-9 12-13 15-16 18-21 23 28-34 44-52 60-68"},
      {"Tree", "1-11 14-16 20-24"},
      {"Main", "1-15 19"},
      {"Page1", "1-5 7-9 13-18"},
      {"Page2", "1-15"},
      {"Page3", "1-13"},
      {"Page4", "1-17"},
      {"Page5", "1-16 19-21"},
      {"Page6", "1-10"},
      {"Page7", "1-12"},
      {"Page8", "1-12"},
      {"Page9", "1-14"},
      {"Page10", "1-6"},
      {"Page11", "1-3 13 15 21-30 40"},
      {"Page12", "5-16"},
      {"Page13", "1-8 15-16 20"},
      {"Page14", "1 3-9"},
      {"Firmware", "1-6"},
      {"Hint", "1-11"},
      {"Message", "1-45 48-56 63-91"},
      {"Help", "1-4"},
      {"Audio", "1-15"},
      {"Remote", "1-54"},
      {"Compare", "1-10"},
      {"New2017", "1-4 14-47"},
      {"Dozozu", "1-12 14-26"},
      {"Power", "1-12"},
      {"I/O", "1-18 20-27 30-31"},
      {"Device", "1-20"},
      {"Voice", "1-21"},
      {"PhoneDB", "1-17"},
      {"Added", "1-67 72-95 100-101 120-121 130-132 180-191"},
  };
  // order lists each section once per run of its rows. A section whose rows are split shows up
  // twice, so the size check below fails.
  std::vector<std::string> order;
  std::map<std::string, std::set<int>> found;
  std::set<std::tuple<std::string, std::string, int, std::string>> targets;
  for (const TextRow& row : TextTable()) {
    if (order.empty() || order.back() != row.section) order.push_back(row.section);
    found[row.section].insert(row.key);
    const TextTarget& t = row.target;
    // emplace is evaluated first, so every target is recorded. A repeated window, name, kind and
    // tree-node text is allowed only for Items and Append rows, which may be set by more than one
    // row.
    EXPECT_TRUE(targets.emplace(t.window, t.name, static_cast<int>(t.kind),
                                t.kind == TextTargetKind::TreeNode ? std::to_string(t.node) : "")
                    .second ||
                t.kind == TextTargetKind::Items || t.kind == TextTargetKind::Append)
        << "two rows set " << t.window << "." << t.name;
  }
  // An assertion rather than an expectation, because the loop below indexes order by the positions
  // of expected.
  ASSERT_EQ(order.size(), std::size(expected)) << "a section's rows are not together";
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(order[i], expected[i].first);
    EXPECT_EQ(found[expected[i].first], KeysOf(expected[i].second)) << expected[i].first;
  }
}

TEST(TextTable, EveryFieldStartsWithItsEnglishTextAndItsCodeAround) {
  TForm1 form;
  for (const TextRow& row : TextTable()) {
    if (row.target.kind != TextTargetKind::Field || std::string(row.target.window) != "TForm1")
      continue;
    // Each TForm1 field must hold ComposeText of its English text, meaning the text with its code
    // around it, straight after construction.
    EXPECT_EQ(*row.target.field(form), ComposeText(row, row.english)) << row.target.name;
  }
  const std::pair<const std::string*, const char*> samples[] = {
      {&form.TitleText, "KALO  ORVEK  Quendra  "},
      {&form.TxtAndPower, " and Power"},
      {&form.TxtInterfaceBox, "Vantrelo: "},
      {&form.TxtDialCode41, "41 Dial"},
      {&form.CheckBox144Caption, "011 EN81-28 mode"},
      {&form.MsgDefaultData, "      - default data -"},
      {&form.MsgAndCpu, " and CPU "},
      {&form.TxtTimeSwitchOutputCode051, "051 Time to switch ON the output:"},
      {&form.MsgMessage11, ""},
  };
  // The samples pin the composed results to literal strings, so a change in ComposeText itself is
  // caught, including an empty text.
  for (auto [field, text] : samples) {
    EXPECT_EQ(*field, text);
  }

  TForm8 voice;
  // For this loop Form8 points at a local window. The previous value is put back afterwards so
  // other tests find the global as it was.
  TForm8* const previous = std::exchange(Form8, &voice);
  for (const TextRow& row : TextTable()) {
    if (std::string(row.target.window) == "TForm8" && row.target.kind == TextTargetKind::Field) {
      EXPECT_EQ(*row.target.field(form), row.english) << row.target.name;
    }
  }
  Form8 = previous;
}

// Every text of the layers below the windows has one row of the [Added] section, whose
// English is the text's own default.
TEST(TextTable, EveryAddedTextOfTheLowerLayersHasItsRowWithItsEnglish) {
  // Resetting first makes every added text hold its default before it is compared.
  platform::ResetAddedTexts();
  std::set<const std::string*> covered;
  TForm1Texts texts;
  for (const TextRow& row : TextTable()) {
    if (row.target.kind != TextTargetKind::Field || std::string(row.target.window) != "") continue;
    const std::string* field = row.target.field(texts);
    // A field belongs to platform::AddedTexts exactly when its address falls inside the bytes of
    // the platform::Added() object. Rows that point elsewhere are skipped.
    const auto* first = reinterpret_cast<const char*>(&platform::Added());
    const auto* at = reinterpret_cast<const char*>(field);
    if (at < first || at >= first + sizeof(platform::AddedTexts)) continue;  // not one of them
    EXPECT_EQ(std::string(row.section), "Added") << row.target.name;
    EXPECT_EQ(*field, ComposeText(row, row.english)) << row.target.name;
    EXPECT_TRUE(covered.insert(field).second) << "two rows for " << row.target.name;
  }
  // The member count is the struct's size divided by sizeof(std::string). This holds only while
  // AddedTexts consists of std::string fields alone.
  EXPECT_EQ(covered.size(), sizeof(platform::AddedTexts) / sizeof(std::string))
      << "a text of platform::AddedTexts has no row";
}

// The shipped "English.lng" is the table's English texts. After a change of the table, write it
// again with QUENDRA_WRITE_ENGLISH_LNG=<source>/resources/English.lng set for this test.
TEST(EnglishLanguageFile, ShippedFileEqualsTheTable) {
  const std::string text = EnglishLanguageFileText();
  // With the variable set, the table's text is written to the given path first. The comparison
  // below still reads the copy in the working folder.
  if (const char* target = std::getenv("QUENDRA_WRITE_ENGLISH_LNG")) {
    ASSERT_TRUE(platform::WriteFileAtomically(target, text));
  }
  // The build copies the resources beside the programs, into the tests' working folder.
  const std::optional<std::string> shipped = platform::ReadWholeFile("English.lng");
  ASSERT_TRUE(shipped.has_value()) << "English.lng is not beside the tests";
  EXPECT_EQ(*shipped, text) << "resources/English.lng differs from the table of texts";
}

TEST(EnglishLanguageFile, QuotesWhatTheReaderWouldChangeAndLeavesOutKeysWithTwoTexts) {
  const std::string text = EnglishLanguageFileText();
  // Each sample includes its surrounding CR LF, so it matches whole lines: quoted values, an empty
  // value, and a section header followed by its first key.
  for (const char* line : {"\r\n33=\"Isn't possible connect the communicator \"\r\n",
                           "\r\n2=\" Tessarin - Rezi ruvuzazezodo\"\r\n",
                           "\r\n4=\"\"Please wait for connection\"\"\r\n", "\r\n11=\r\n",
                           "\r\n[I/O]\r\n1=Output\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // [Main] 3 is "Hrs" on one label and "hrs" on another.
  const size_t main = text.find("[Main]");
  // The first "3=" line after [Main] must be the one inside [Page1]. That proves [Main] leaves key
  // 3 out.
  EXPECT_EQ(text.find("\r\n3=", main), text.find("\r\n3=", text.find("[Page1]")));
}
