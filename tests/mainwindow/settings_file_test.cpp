#include "mainwindow/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/settings_records.h"
#include "platform/atomic_file.h"
#include "support/scripted_dialogs.h"

namespace {

using settings_file::Kind;

std::string Zeros(size_t n) { return std::string(n, '\0'); }
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Len(int n) { return std::string(1, static_cast<char>(n)); }

std::unique_ptr<TForm1> DefaultForm() {
  auto f = std::make_unique<TForm1>();
  f->SetDefaultParameters();
  return f;
}

// Every control the file holds, as text, in record order.
std::vector<std::string> ControlStates(const TForm1& f) {
  std::vector<std::string> states;
  for (const settings_file::Record& r : settings_file::Records()) {
    std::string s = r.key;
    if (r.box) s += (f.*r.box).Checked() ? " on" : " off";
    if (r.list) s += " #" + std::to_string((f.*r.list).ItemIndex());
    if (r.edit) s += " '" + (f.*r.edit).Text() + "'";
    for (auto b : r.buttons) s += (f.*b).Checked() ? " X" : " .";
    for (auto b : r.boxes) s += (f.*b).Checked() ? " 1" : " 0";
    states.push_back(s);
  }
  return states;
}

// A different value in every control of the file.
void FillVaried(TForm1& f) {
  int n = 0;
  for (const settings_file::Record& r : settings_file::Records()) {
    ++n;
    switch (r.kind) {
      case Kind::Check:
      case Kind::CheckStrict:
        (f.*r.box).SetChecked(n % 3 != 0);
        break;
      case Kind::Radio:
        (f.*r.buttons[static_cast<size_t>(n) % r.buttons.size()]).SetChecked(true);
        break;
      case Kind::Index: {
        ui::ComboBox& list = f.*r.list;
        list.SetItemIndex(list.Count() > 0 ? (n * 7) % list.Count() : -1);
        break;
      }
      case Kind::Text:
        (f.*r.edit).SetText("t" + std::to_string(n) + "*#,5");
        break;
      case Kind::Mask:
        for (size_t bit = 0; bit < r.boxes.size(); ++bit)
          (f.*r.boxes[bit]).SetChecked(bit % 3 == 0);
        break;
      case Kind::Generation:
      case Kind::Fixed:
        break;
    }
  }
  f.Edit2.SetText("é and 32 characters, not more!");  // é is one byte in the file
  f.Edit1.SetText("");
  f.ComboBox45.SetItemIndex(-1);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) { return dir_.path().toStdString() + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = PathOf(name);
    EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
    return path;
  }
  // Loads `bytes` into `f`; the error text, or empty when it loaded.
  std::string Load(TForm1& f, const std::string& bytes) {
    f.SettingsFileName = Write("Load.GDL", bytes);
    try {
      LoadSettingsFile(f);
    } catch (const settings_file::Error& e) {
      return e.what();
    }
    return {};
  }
  QTemporaryDir dir_;
};

}  // namespace

TEST(SettingsRecords, TheTableHoldsEveryRecordWithItsControls) {
  const auto& records = settings_file::Records();
  ASSERT_EQ(records.size(), 205u);
  for (const auto& r : records) {
    EXPECT_GE(r.key.size(), 6u) << r.key;
    EXPECT_LE(r.key.size(), 8u) << r.key;
    EXPECT_EQ(r.key.substr(r.key.size() - 2), ": ") << r.key;
    const bool needsBox =
        r.kind == Kind::Check || r.kind == Kind::CheckStrict || r.kind == Kind::Generation;
    EXPECT_EQ(r.box != nullptr, needsBox) << r.key;
    EXPECT_EQ(r.list != nullptr, r.kind == Kind::Index) << r.key;
    EXPECT_EQ(r.edit != nullptr, r.kind == Kind::Text) << r.key;
    EXPECT_EQ(!r.buttons.empty(), r.kind == Kind::Radio) << r.key;
    EXPECT_EQ(r.boxes.size(), r.kind == Kind::Mask ? 8u : 0u) << r.key;
  }
  EXPECT_EQ(records[120].kind, Kind::Generation);
  EXPECT_EQ(records[73].kind, Kind::Fixed);
  EXPECT_EQ(records[204].list, &TForm1Parameters::ComboBox60);
  EXPECT_EQ(records[113].list, &TForm1Parameters::ComboBox60);
}

// Bytes of the factory defaults, written out from the record layout: the single record buffer
// leaves blanks in the value field, zeros or earlier keys' characters in the key field.
TEST(SettingsFile, TheDefaultsAreWrittenByteForByte) {
  auto f = DefaultForm();
  const std::string bytes = EncodeSettingsFile(*f);
  ASSERT_EQ(bytes.size(), 10250u);
  const std::string expected =
      Len(6) + "Dial: " + Zeros(10) + Len(1) + "0" + Blanks(30) + Zeros(1) +     //
      Len(6) + "Khg1: " + Zeros(10) + Len(2) + "44" + Blanks(29) + Zeros(1) +    //
      Len(6) + "Prol: " + Zeros(10) + Len(1) + "0" + Blanks(30) + Zeros(1) +     //
      Len(6) + "Pass: " + Zeros(10) + Len(4) + "6937" + Blanks(27) + Zeros(1) +  //
      Len(6) + "Para: " + Zeros(10) + Len(1) + "0" + Blanks(30) + Zeros(1) +     //
      Len(6) + "Park: " + Zeros(10) + Len(1) + "1" + Blanks(30) + Zeros(1) +     //
      Len(6) + "Pard: " + Zeros(10) + Len(2) + "25" + Blanks(29) + Zeros(1) +    //
      Len(6) + "Cfk1: " + Zeros(10) + Len(2) + "66" + Blanks(29) + Zeros(1);
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);

  auto record = [&](int no) { return bytes.substr((no - 1) * 50, 50); };
  // "Optc: " has no value: length 31 and 31 blanks.
  EXPECT_EQ(record(74), Len(6) + "Optc: " + Zeros(10) + Len(31) + Blanks(31) + Zeros(1));
  EXPECT_EQ(record(121), Len(6) + "NewV: " + Zeros(10) + Len(1) + "0" + Blanks(30) + Zeros(1));
  // "Ftc21: " follows "Fena22: ": its key field keeps that key's eighth character.
  EXPECT_EQ(record(161).substr(0, 17), Len(7) + "Ftc21: " + " " + Zeros(8));
  // "Fen8: " follows "Fena10: ".
  EXPECT_EQ(record(200),
            Len(6) + "Fen8: " + ": " + Zeros(8) + Len(1) + "0" + Blanks(30) + Zeros(1));
}

TEST(SettingsFile, AThirtyTwoCharacterValueLeavesItsLastCharacterInTheFollowingRecords) {
  auto f = DefaultForm();
  f->Edit2.SetText(std::string(40, 'x'));  // record 2, cut to 32
  const std::string bytes = EncodeSettingsFile(*f);
  EXPECT_EQ(bytes.substr(50, 50), Len(6) + "Khg1: " + Zeros(10) + Len(32) + std::string(32, 'x'));
  EXPECT_EQ(bytes.substr(100, 50), Len(6) + "Prol: " + Zeros(10) + Len(1) + "0" + Blanks(30) + "x");
}

TEST_F(SettingsFileTest, SavedAndLoadedEveryControlComesBack) {
  auto saved = DefaultForm();
  FillVaried(*saved);
  saved->SettingsFileName = PathOf("Varied.GDL");
  SaveSettingsFile(*saved);

  const std::string bytes = platform::ReadWholeFile(saved->SettingsFileName).value();
  EXPECT_NE(bytes.find("\x1e\xe9 and 32 characters"), std::string::npos);  // single-byte text

  auto loaded = DefaultForm();
  loaded->SettingsFileName = saved->SettingsFileName;
  LoadSettingsFile(*loaded);
  EXPECT_EQ(ControlStates(*loaded), ControlStates(*saved));
  EXPECT_EQ(loaded->Edit2.Text(), "é and 32 characters, not more!");
}

TEST_F(SettingsFileTest, EditTextsLoseOuterBlanksAndAreCutTo32Characters) {
  auto f = DefaultForm();
  f->Edit3.SetText("  12  ");
  f->Edit4.SetText(std::string(33, '7'));
  const std::string bytes = EncodeSettingsFile(*f);
  auto g = DefaultForm();
  ASSERT_EQ(Load(*g, bytes), "");
  EXPECT_EQ(g->Edit3.Text(), "12");
  EXPECT_EQ(g->Edit4.Text(), std::string(32, '7'));
}

// Check boxes and radio buttons run their click handlers as a user's click would; list
// indexes and edit texts run nothing.
TEST_F(SettingsFileTest, LoadingRunsClickHandlersOnlyForStateChanges) {
  auto saved = DefaultForm();
  saved->CheckBox140.SetChecked(true);   // its handler copies it to CheckBox92 and CheckBox118
  saved->CheckBox118.SetChecked(false);  // record 187 comes later and decides
  saved->ComboBox45.SetItemIndex(3);
  saved->Edit36.SetText("123");
  const std::string bytes = EncodeSettingsFile(*saved);

  auto f = DefaultForm();
  int listChanges = 0, editChanges = 0, radioClicks = 0;
  f->ComboBox45.OnChange = [&] { ++listChanges; };
  f->Edit36.OnChange = [&] { ++editChanges; };
  f->RadioButton2.OnClick = [&] { ++radioClicks; };
  f->CheckBox92.SetChecked(false);
  ASSERT_EQ(Load(*f, bytes), "");
  EXPECT_TRUE(f->CheckBox140.Checked());
  EXPECT_TRUE(f->CheckBox92.Checked());    // only the handler sets it
  EXPECT_FALSE(f->CheckBox118.Checked());  // the later record overrides the handler
  EXPECT_EQ(f->ComboBox45.ItemIndex(), 3);
  EXPECT_EQ(listChanges, 0);
  EXPECT_EQ(editChanges, 0);
  EXPECT_EQ(radioClicks, 0);  // "0" in record 1 keeps RadioButton1

  std::string second = bytes;
  second[18] = '1';  // record 1: pulse dialling
  ASSERT_EQ(Load(*f, second), "");
  EXPECT_TRUE(f->RadioButton2.Checked());
  EXPECT_FALSE(f->RadioButton1.Checked());
  EXPECT_EQ(radioClicks, 1);
}

// The generation is set before the lists it rebuilds: an index valid only in the file's
// generation survives a load into a window showing the other one.
TEST_F(SettingsFileTest, ListsOfTheFilesGenerationKeepTheirIndexes) {
  auto older = DefaultForm();
  older->CheckBox38.SetChecked(true);
  older->CheckBox38.SetChecked(false);  // the older generation's lists
  older->ComboBox22.SetItemIndex(35);   // 40 press times on the older generation, 31 on the newer
  older->ComboBox60.SetItemIndex(30);   // 34 filter times on the older, 28 on the newer
  const std::string bytes = EncodeSettingsFile(*older);

  auto f = DefaultForm();
  f->CheckBox38.SetChecked(true);
  ASSERT_EQ(Load(*f, bytes), "");
  EXPECT_FALSE(f->CheckBox38.Checked());
  EXPECT_EQ(f->ComboBox22.ItemIndex(), 35);
  EXPECT_EQ(f->ComboBox60.ItemIndex(), 30);

  auto newer = DefaultForm();
  newer->CheckBox38.SetChecked(true);
  ASSERT_EQ(Load(*f, EncodeSettingsFile(*newer)), "");
  EXPECT_TRUE(f->CheckBox38.Checked());
  EXPECT_EQ(f->ComboBox60.Count(), 28);
}

TEST_F(SettingsFileTest, ValuesAreReadAsTheRecordKindsSay) {
  auto base = DefaultForm();
  base->CheckBox1.SetChecked(true);
  base->CheckBox138.SetChecked(true);
  base->RadioButton7.SetChecked(true);
  std::string bytes = EncodeSettingsFile(*base);
  auto setValue = [&](int no, const std::string& value) {
    std::string field = std::string(1, static_cast<char>(value.size())) + value;
    bytes.replace((no - 1) * 50 + 17, field.size(), field);
  };
  setValue(5, "yes");   // check: anything but "1" unchecks
  setValue(122, "2");   // check-strict: anything but "0"/"1" leaves it
  setValue(20, "3");    // radio past the group: nothing changes
  setValue(138, "5");   // mask: CheckBox129 and CheckBox131
  setValue(6, " 99 ");  // index past the list: no selection
  for (int no = 1; no <= 205; ++no) bytes[(no - 1) * 50] = 0;  // keys are never compared

  auto f = DefaultForm();
  f->CheckBox1.SetChecked(true);
  f->CheckBox138.SetChecked(true);
  f->RadioButton7.SetChecked(true);
  ASSERT_EQ(Load(*f, bytes), "");
  EXPECT_FALSE(f->CheckBox1.Checked());
  EXPECT_TRUE(f->CheckBox138.Checked());
  EXPECT_TRUE(f->RadioButton7.Checked());
  EXPECT_EQ(f->ComboBox16.ItemIndex(), -1);
  std::vector<bool> mask;
  for (auto* b : {&f->CheckBox129, &f->CheckBox130, &f->CheckBox131, &f->CheckBox132,
                  &f->CheckBox133, &f->CheckBox134, &f->CheckBox135, &f->CheckBox136})
    mask.push_back(b->Checked());
  EXPECT_EQ(mask, std::vector<bool>({true, false, true, false, false, false, false, false}));
}

TEST_F(SettingsFileTest, AShortFileOfEarlierVersionsLoadsWhatItHolds) {
  auto saved = DefaultForm();
  saved->Edit17.SetText("9");          // record 75
  saved->CheckBox18.SetChecked(true);  // record 93: not in the file
  saved->CheckBox38.SetChecked(true);
  const std::string full = EncodeSettingsFile(*saved);

  auto f = DefaultForm();
  f->CheckBox38.SetChecked(true);
  f->CheckBox18.SetChecked(false);
  ASSERT_EQ(Load(*f, full.substr(0, 90 * 50 + 30)), "");  // a trailing piece is no record
  EXPECT_EQ(f->Edit17.Text(), "9");
  EXPECT_FALSE(f->CheckBox18.Checked());
  EXPECT_FALSE(f->CheckBox38.Checked());  // no generation record: the older one

  ASSERT_EQ(Load(*f, full + std::string(77, 'z')),
            "");  // more than 205 records: the rest is ignored
  EXPECT_TRUE(f->CheckBox18.Checked());
  EXPECT_TRUE(f->CheckBox38.Checked());
}

// A file that is not a whole settings file is refused before any control changes.
TEST_F(SettingsFileTest, ADamagedOrForeignFileChangesNothing) {
  auto varied = DefaultForm();
  FillVaried(*varied);
  const std::string good = EncodeSettingsFile(*varied);
  auto with = [&](size_t offset, const std::string& piece) {
    std::string bytes = good;
    bytes.replace(offset, piece.size(), piece);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"empty", "", "too short"},
      {"89 records", good.substr(0, 89 * 50 + 49), "too short"},
      {"key length 17", with(4 * 50, Len(17)), "Record 5 "},
      {"value length 33", with(99 * 50 + 17, Len(33)), "Record 100 "},
      {"text in an index record", with(5 * 50 + 17, Len(3) + "abc"), "\"abc\""},
      {"empty mask", with(137 * 50 + 17, Len(0)), "Record 138 "},
      {"number too large", with(5 * 50 + 17, Len(11) + "99999999999"), "99999999999"},
      {"a text file", std::string(10250, 'a'), "Record 1 "},
  };
  for (const Case& c : cases) {
    auto f = DefaultForm();
    f->CheckBox38.SetChecked(true);
    const auto before = ControlStates(*f);
    const std::string text = Load(*f, c.bytes);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find("Load.GDL"), std::string::npos) << c.what;
    EXPECT_EQ(ControlStates(*f), before) << c.what;
    EXPECT_TRUE(f->CheckBox38.Checked()) << c.what;
  }
}

TEST_F(SettingsFileTest, AMissingFileIsNamedInTheMessage) {
  auto f = DefaultForm();
  f->SettingsFileName = PathOf("Missing.GDL");
  try {
    LoadSettingsFile(*f);
    FAIL() << "loaded";
  } catch (const settings_file::Error& e) {
    EXPECT_NE(std::string(e.what()).find("Missing.GDL"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("File not found"), std::string::npos);
  }
}

// A write that fails half-way (here: the file-size limit) leaves the old file as it was.
TEST_F(SettingsFileTest, AFailedSaveKeepsTheOldFile) {
  const std::string path = Write("Old.GDL", "old contents");
  auto f = DefaultForm();
  f->SettingsFileName = path;

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string text;
  try {
    SaveSettingsFile(*f);
  } catch (const settings_file::Error& e) {
    text = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);

  EXPECT_NE(text.find("Old.GDL"), std::string::npos) << text;
  EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), "old contents");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}
