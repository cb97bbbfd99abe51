// Damaged settings and language files: a settings file is taken whole or refused with a text
// naming the file, and a refused file changes none of the user's controls; a language file of
// any content loads without a crash.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/settings_argument.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/settings_file_format.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "support/fuzz_input.h"
#include "support/scripted_dialogs.h"

namespace {

using settings_file::kRecordSize;

TEST(SettingsFileRobustness, RecordReaderTakesAnyBytes) {
  fuzz::Input in(205);
  for (int c = 0; c < 500; ++c) {
    std::string bytes = in.Bytes(in.Size(0, 12 * kRecordSize));
    if (c % 2) {  // length bytes within their fields, so more files get past the first check
      for (size_t r = 0; r + kRecordSize <= bytes.size(); r += kRecordSize) {
        bytes[r] = static_cast<char>(in.Int(0, 16));
        bytes[r + 17] = static_cast<char>(in.Int(0, 32));
      }
    }
    const size_t minRecords = in.Size(0, 8);
    const size_t maxRecords = in.Size(minRecords, 12);
    try {
      const auto values = settings_file::ReadRecordValues(bytes, minRecords, maxRecords);
      EXPECT_GE(values.size(), minRecords) << "case " << c;
      EXPECT_LE(values.size(), maxRecords) << "case " << c;
      EXPECT_LE(values.size(), bytes.size() / kRecordSize) << "case " << c;
      for (const std::string& v : values) EXPECT_LE(v.size(), settings_file::kValueCapacity);
    } catch (const settings_file::Error& e) {
      EXPECT_NE(std::string(e.what()), "") << "case " << c;
    }
  }
}

class SettingsFileLoadRobustness : public ::testing::Test {
 protected:
  SettingsFileLoadRobustness() {
    form_->SetDefaultParameters();
    valid_ = EncodeSettingsFile(*form_);
  }
  // Loads `bytes`; the error text, or empty when the file was taken.
  std::string Load(const std::string& bytes) {
    EXPECT_TRUE(platform::WriteFileAtomically(path_, bytes));
    form_->SettingsFileName = path_;
    try {
      LoadSettingsFile(*form_);
    } catch (const settings_file::Error& e) {
      return e.what();
    }
    return {};
  }
  // A refused file leaves every control as it was and names itself in the message.
  void LoadDamaged(const std::string& bytes, int c) {
    const std::string before = EncodeSettingsFile(*form_);
    const std::string error = Load(bytes);
    ++(error.empty() ? taken_ : refused_);
    if (error.empty()) return;
    EXPECT_EQ(EncodeSettingsFile(*form_), before) << "case " << c << ": " << error;
    EXPECT_NE(error.find("Damaged.GDL"), std::string::npos) << "case " << c << ": " << error;
  }

  QTemporaryDir dir_;
  const std::string path_ = dir_.path().toStdString() + "/Damaged.GDL";
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
  std::string valid_;
  fuzz::Input in_{1999};
  int taken_ = 0, refused_ = 0;  // the damages reach both outcomes
};

TEST_F(SettingsFileLoadRobustness, RandomAndTruncatedFilesAreTakenOrRefusedWhole) {
  ASSERT_EQ(Load(valid_), "");
  for (int c = 0; c < 120; ++c) {
    switch (c % 3) {
      case 0: LoadDamaged(in_.Bytes(in_.Size(0, valid_.size() + 100)), c); break;
      case 1: LoadDamaged(valid_.substr(0, in_.Size(0, valid_.size())), c); break;
      default: LoadDamaged(in_.Mutate(valid_), c);
    }
  }
  EXPECT_GT(taken_, 0);
  EXPECT_GT(refused_, 0);
}

// A length byte past its field rejects the whole file, wherever the record stands.
TEST_F(SettingsFileLoadRobustness, BadLengthBytesRefuseTheFile) {
  const size_t records = valid_.size() / kRecordSize;
  for (int c = 0; c < 80; ++c) {
    std::string bytes = valid_;
    const size_t record = in_.Size(0, records - 1);
    const bool key = c % 2 == 0;
    bytes[record * kRecordSize + (key ? 0 : 17)] =
        static_cast<char>(key ? in_.Int(17, 255) : in_.Int(33, 255));
    const std::string before = EncodeSettingsFile(*form_);
    EXPECT_NE(Load(bytes), "") << "case " << c << " record " << record;
    EXPECT_EQ(EncodeSettingsFile(*form_), before) << "case " << c;
  }
}

// Values the format allows but the controls cannot show (any text in a number record, any
// index) are refused or taken without a crash.
TEST_F(SettingsFileLoadRobustness, AnyValuesInValidRecordsLoadOrAreRefused) {
  const size_t records = valid_.size() / kRecordSize;
  const std::string texts = "0123456789-+ ,.aZ";
  for (int c = 0; c < 100; ++c) {
    std::string bytes = valid_;
    for (int k = in_.Int(1, 20); k > 0; --k) {
      const size_t at = in_.Size(0, records - 1) * kRecordSize + 17;
      const std::string value = c % 2 ? in_.From(texts, in_.Size(0, 6)) : in_.Bytes(in_.Size(0, 32));
      bytes[at] = static_cast<char>(value.size());
      bytes.replace(at + 1, value.size(), value);
    }
    LoadDamaged(bytes, c);
  }
  EXPECT_GT(taken_, 0);
  EXPECT_GT(refused_, 0);
}

class LanguageFileRobustness : public ::testing::Test {
 protected:
  LanguageFileRobustness() { platform::SetProgramDir(dir_.path().toStdString()); }
  ~LanguageFileRobustness() override { platform::SetProgramDir(""); }

  void Load(const std::string& bytes) {
    const std::string path = platform::ProgramDir() + "Damaged.lng";
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    Form1->LanguageFile = path;
    Form1->LoadLanguage();
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  ProgramWindows windows_;
};

TEST_F(LanguageFileRobustness, AnyContentLoads) {
  fuzz::Input in(1252);
  const std::string english = EnglishLanguageFileText();
  const std::string iniAlphabet = "[]=;\"' \r\nMenuPage1%s0123456789\x9a\xe8";
  for (int c = 0; c < 24; ++c) {
    switch (c % 3) {
      case 0: Load(in.Bytes(in.Size(0, 2000))); break;
      case 1: Load(in.Mutate(english, iniAlphabet)); break;
      default: {  // every value of the English file replaced by garbage of any length
        std::string text;
        size_t start = 0;
        for (size_t end = english.find('\n'); end != std::string::npos; end = english.find('\n', start)) {
          std::string line = english.substr(start, end - start);
          const size_t eq = line.find('=');
          if (eq != std::string::npos && in.Chance(30))
            line = line.substr(0, eq + 1) + in.From(iniAlphabet + "|,", in.Size(0, 80));
          text += line + "\n";
          start = end + 1;
        }
        Load(text);
      }
    }
    EXPECT_FALSE(Form1->LanguageFile.empty()) << "case " << c;
  }
}

// A damaged "Config.ini" gives usable start-up settings, and the shut-down write then stores
// what it is given.
TEST(ConfigIniRobustness, DamagedFilesReadAndTakeTheNextWrite) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/Config.ini";
  const std::string valid =
      "[Setup]\r\nLanguage=Deutsch.lng\r\nLOGFILE=0\r\nNEW-QRT=1\r\n"
      "[SIZE]\r\nTop=5\r\nLeft=7\r\nHeight=700\r\nWidth=1200\r\n";
  fuzz::Input in(1275);
  for (int c = 0; c < 60; ++c) {
    const std::string bytes =
        c % 2 ? in.Bytes(in.Size(0, 200)) : in.Mutate(valid, "[]=;\"' \r\n0123456789-x");
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    platform::profile::ProfileFile file(path);
    config_ini::ReadSetup(file);
    const config_ini::SizeTexts size = config_ini::ReadSize(file, config_ini::kStartUpSizeDefaults);
    for (const std::string& text : {size.top, size.left, size.height, size.width}) {
      config_ini::Bound(text, "5");
      config_ini::Bound(in.From("+-0123456789 x", in.Size(0, 14)), "5");
    }
    config_ini::Written written;
    written.languageName = "Cesky.lng";
    written.left = c;
    ASSERT_TRUE(config_ini::Write(file, written)) << "case " << c;
    const platform::profile::ProfileFile again(path);
    EXPECT_EQ(config_ini::ReadSetup(again).languageName, "Cesky.lng") << "case " << c;
    EXPECT_EQ(config_ini::Bound(config_ini::ReadSize(again, config_ini::kStartUpSizeDefaults).left, "5"), c)
        << "case " << c;
  }
}

// A start-up argument of any text is classified, and a settings file name is never longer
// than the argument it came from.
TEST(SettingsArgumentRobustness, AnyArgumentIsClassified) {
  fuzz::Input in(8);
  for (int c = 0; c < 500; ++c) {
    const std::string argument =
        c % 2 ? in.Bytes(in.Size(0, 20)) : in.From("./\\ \t\r\nGDLgdlx", in.Size(0, 20));
    const SettingsArgument kind = ClassifySettingsArgument(argument);
    EXPECT_LE(ArgumentExtension(argument).size(), argument.size()) << "case " << c;
    const std::string name = SettingsFileNameFromArgument(argument);
    EXPECT_LE(name.size(), argument.size()) << "case " << c;
    if (argument.size() < 8) {
      EXPECT_EQ(kind, SettingsArgument::TooShort) << "case " << c;
    }
  }
}

}  // namespace
