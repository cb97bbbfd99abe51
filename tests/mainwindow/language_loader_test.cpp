/*
 * Drives the language loader end to end: each test writes .lng files into a temporary program
 * folder, points LanguageFile at one and calls LoadLanguage, then reads the fields, captions,
 * hints, lists and lower-layer texts it should have set. The expectations cover codes and affixes
 * added around translated values, English kept for absent keys, Windows-1252 decoding, a length
 * cut, reloads that do not stack, the fallback to English.lng, the language menu and the [Added]
 * section. Dialogs are scripted: answers are queued before the action that asks, and shown
 * captions and texts are recorded.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/logo_file_name.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/report_layout.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/text_table.h"
#include "platform/added_texts.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "support/scripted_dialogs.h"
#include "voice/wav_file.h"

namespace {

class LanguageLoader : public ::testing::Test {
 protected:
  LanguageLoader() {
    // Names are appended to folder_ with no separator, so folder_ is read back from ProgramDir
    // rather than built from the temporary path.
    platform::SetProgramDir(dir_.path().toStdString());
    folder_ = platform::ProgramDir();
  }
  // Clearing the folder keeps later tests from reading this test's temporary folder once dir_
  // removes it.
  ~LanguageLoader() override { platform::SetProgramDir(""); }

  void Write(const std::string& name, const std::string& bytes) {
    // A failed ASSERT inside a helper only returns from Write; the test goes on and fails later on
    // the text it expected.
    ASSERT_TRUE(platform::WriteFileAtomically(folder_ + name, bytes));
  }
  // Loads `name` of the program folder into the main window.
  void Load(const std::string& name) {
    // LoadLanguage may replace this name: the fallback tests expect English.lng in its place.
    f().LanguageFile = folder_ + name;
    f().LoadLanguage();
  }
  TForm1& f() { return *Form1; }

  // Declared first, so the folder exists before the constructor body reads its path and is removed
  // only after the other members are gone.
  QTemporaryDir dir_;
  std::string folder_;
  ScriptedDialogs dialogs_;
  ProgramWindows windows_;
};

}  // namespace

TEST_F(LanguageLoader, SetsFieldsCaptionsHintsAndWindowCaptionsWithTheirCodes) {
  Write("Deutsch.lng",
        "[Page4]\r\n10=Akustiktest\r\n11=Tastentest\r\n"
        "[Page1]\r\n1=Wahl\r\n18=EN81-28 Modus\r\n"
        "[Menu]\r\n6=Drucken\r\n44=Rechte Maustaste\r\n64=Box\r\n"
        "[Message]\r\n50=Vorgabe\r\n"
        "[Firmware]\r\n5=Firmware-Werkzeug\r\n"
        "[I/O]\r\n14=EIN\r\n"
        "[Info]\r\n1=Quendra DE\r\n16=Logo.bmp\r\n");
  Load("Deutsch.lng");
  // One translated value can feed several fields, each with its own code in front: [Page4] key 10
  // becomes both "05 Akustiktest" and "019 Akustiktest".
  EXPECT_EQ(f().TxtAutomatedTestAcousticPathCode05, "05 Akustiktest");
  EXPECT_EQ(f().TxtAutomatedTestAcousticPathCode019, "019 Akustiktest");
  EXPECT_EQ(f().CheckBox19.Caption(), "05 Akustiktest");
  EXPECT_EQ(f().CheckBox26.Caption(), "06 Tastentest");
  EXPECT_EQ(f().TxtDialCode41, "41 Wahl");
  EXPECT_EQ(f().GroupBox1.Caption(), "41 Wahl");
  EXPECT_EQ(f().CheckBox144.Caption(), "011 EN81-28 Modus");
  EXPECT_EQ(f().CheckBox37.Caption(), "011 EN81-28 Modus");
  EXPECT_EQ(f().CheckBox144Caption, "011 EN81-28 Modus");
  EXPECT_EQ(f().TxtPrint, "Drucken");
  EXPECT_EQ(f().Label2.Hint(), "Rechte Maustaste");
  // The stored text gets ": " after the file's "Box", and the default message is padded in front.
  EXPECT_EQ(f().TxtInterfaceBox, "Box: ");
  EXPECT_EQ(f().MsgDefaultData, "      - Vorgabe -");
  EXPECT_EQ(Form4->Caption(), "Firmware-Werkzeug");
  // [I/O] key 14 is numbered per label: LuxLabel11 gets 1 and LuxLabel18 gets 8, while LuxLabel19
  // takes key 15, absent here, so it stays "OUT 1".
  EXPECT_EQ(f().LuxLabel11.Caption(), "EIN 1");
  EXPECT_EQ(f().LuxLabel18.Caption(), "EIN 8");
  EXPECT_EQ(f().LuxLabel19.Caption(), "OUT 1");
  EXPECT_EQ(f().TitleText, "KALO  Quendra DE  ");
  // rfind at position 0 is a prefix test: the caption is the title followed by " V" and whatever
  // comes after it.
  EXPECT_EQ(f().Caption().rfind("KALO  Quendra DE   V", 0), 0u) << f().Caption();
  EXPECT_EQ(LogoFileName, "Logo.bmp");
  // Keys the file lacks keep their English text.
  EXPECT_EQ(f().TxtReset, "Reset");
  // Label225 joins a fixed first line with [Page1] key 16; the file lacks that key, so the second
  // line stays English.
  EXPECT_EQ(f().Label225.Caption(),
            "Dialing mode is fixed to DTMF.\r\nPulse dialing is no longer supported!");
}

// The logo the language file names reaches the about box once that file is beside the program.
TEST_F(LanguageLoader, TheAboutBoxShowsTheLogoTheLanguageNames) {
  Write("Deutsch.lng", "[Info]\r\n16=Logo.bmp\r\n");
  Load("Deutsch.lng");
  EXPECT_EQ(Form2->Image1.PictureFile(), "");  // no such file: the built-in picture stays
  // Two bytes are enough because only the path is checked; the name differs from "Logo.bmp" only
  // in case, so the lookup must ignore case.
  Write("logo.BMP", "BM");
  Load("Deutsch.lng");
  EXPECT_EQ(Form2->Image1.PictureFile(), folder_ + "logo.BMP");
}

// The program's own texts (results, link states, the questions before a full write, the remote
// write's list) are read like every other: each key of their section reaches its field.
TEST_F(LanguageLoader, TheProgramsOwnTextsAreTranslatedToo) {
  // Every [Added] key gets the value "Text N", so a text that lands in the wrong field shows up as
  // a wrong number.
  std::string file = "[Added]\r\n";
  int rows = 0;
  for (const TextRow& row : TextTable()) {
    if (std::string(row.section) != "Added") continue;
    file += std::to_string(row.key) + "=Text " + std::to_string(row.key) + "\r\n";
    ++rows;
  }
  // Without this guard an empty section would let both loops pass while checking nothing.
  ASSERT_GT(rows, 0);
  Write("Deutsch.lng", file);
  Load("Deutsch.lng");
  for (const TextRow& row : TextTable()) {
    if (std::string(row.section) != "Added") continue;
    // The expected text goes through the row's own composition, so prefixes and suffixes are not
    // repeated here.
    const std::string expected = ComposeText(row, "Text " + std::to_string(row.key));
    if (row.target.kind == TextTargetKind::Caption) {
      // A Caption row must lead to a control with a caption; the dynamic_cast gives null for any
      // other control and the ASSERT stops there.
      const auto* control = dynamic_cast<const ui::CaptionControl*>(row.target.control(f()));
      ASSERT_NE(control, nullptr) << row.key;
      EXPECT_EQ(control->Caption(), expected) << row.target.name;
      continue;
    }
    // Rows of [Added] may only be captions or fields; any other kind fails here.
    ASSERT_EQ(row.target.kind, TextTargetKind::Field) << row.key;
    EXPECT_EQ(*row.target.field(f()), expected) << row.target.name;
  }
  // Spot checks fix the composition: key 15 is wrapped in " - " and " ", key 29 gains a trailing
  // space.
  EXPECT_EQ(f().TxtParametersWritten, "Text 1");
  EXPECT_EQ(f().TxtCodeWord, " - Text 15 ");
  EXPECT_EQ(f().Devicerestarted1.Caption(), "Text 22");
  EXPECT_EQ(f().MsgCannotCreateLog, "Text 29 ");
}

// The hold after an unfinished write, its question and the firmware window's close question
// show the loaded language, not English.
TEST_F(LanguageLoader, TheHoldAndTheCloseQuestionsShowTheLoadedLanguage) {
  Write("Deutsch.lng",
        "[Added]\r\n19=USB: Schreiben unvollstaendig\r\n20=Nicht bestaetigt.\r\n"
        "21=Aus- und einschalten.\r\n23=Aus- und eingeschaltet?\r\n24=Nur dann Ja.\r\n"
        "25=Unvollstaendig\r\n31=Nicht fertig.\r\n32=Schliessen stoppt.\r\n"
        "33=Stoppen und schliessen?\r\n39=Dann nur eine Frage.\r\n");
  Load("Deutsch.lng");
  // Keys 20 and 21 are joined by a blank line.
  EXPECT_EQ(f().UnfinishedWriteText(), "Nicht bestaetigt.\r\n\r\nAus- und einschalten.");

  // The hold reads WriteUnfinished, so the flag is set before ApplyUnfinishedWriteHold puts key 19
  // in status panel 0.
  f().WriteUnfinished = true;
  f().ApplyUnfinishedWriteHold();
  EXPECT_EQ(f().StatusBar1.PanelText(0), "USB: Schreiben unvollstaendig");
  // The answer is queued before the click, because the question is asked and answered inside
  // Click.
  dialogs_->answers.push_back(platform::dialogs::Answer::No);
  f().Devicerestarted1.Click();
  ASSERT_FALSE(dialogs_->shown.empty());
  EXPECT_EQ(dialogs_->shown.back().caption, "Unvollstaendig");
  // Keys 23, 24 and 39 joined by blank lines; key 25 is the caption.
  EXPECT_EQ(dialogs_->shown.back().text,
            "Aus- und eingeschaltet?\r\n\r\nNur dann Ja.\r\n\r\nDann nur eine Frage.");
  EXPECT_TRUE(f().WriteUnfinished);  // No keeps the hold
  // Clearing the hold again keeps it from reaching the close question below.
  f().WriteUnfinished = false;
  f().ApplyUnfinishedWriteHold();

  // The close question is asked only while a block upload runs; answering No makes OnCloseQuery
  // return false, so the window stays open.
  Form4->BlockUploadActive = true;
  dialogs_->answers.push_back(platform::dialogs::Answer::No);
  ASSERT_TRUE(Form4->OnCloseQuery);
  EXPECT_FALSE(Form4->OnCloseQuery());  // the close button's question, answered No
  // Here keys 31 and 32 are joined by single line breaks and key 33 follows a blank line.
  EXPECT_EQ(dialogs_->shown.back().text,
            "Nicht fertig.\nSchliessen stoppt.\n\nStoppen und schliessen?");
  Form4->BlockUploadActive = false;
}

TEST_F(LanguageLoader, AnEmptyValueIsEmptyAndAnEmptyFileIsEnglish) {
  Write("Empty.lng", "");
  Load("Empty.lng");
  // A fresh form built without loading is the English reference.
  TForm1 english;
  for (const TextRow& row : TextTable()) {
    if (row.target.kind == TextTargetKind::Field && std::string(row.target.window) == "TForm1") {
      EXPECT_EQ(*row.target.field(f()), *row.target.field(english)) << row.target.name;
    }
  }

  // The English file written from the table reads back as the built-in texts, quoted values too.
  Write("English.lng", EnglishLanguageFileText());
  Load("English.lng");
  for (const TextRow& row : TextTable()) {
    if (row.target.kind == TextTargetKind::Field && std::string(row.target.window) == "TForm1") {
      EXPECT_EQ(*row.target.field(f()), *row.target.field(english)) << row.target.name;
    }
  }

  Write("Blank.lng", "[Menu]\r\n30=\r\n[Tree]\r\n21=\r\n");
  Load("Blank.lng");
  // An empty value is kept as empty rather than replaced by English.
  EXPECT_EQ(f().TxtLocal, "");
  // The single space comes from the row's own composition, not from the file.
  EXPECT_EQ(f().TxtAndPower, " ");
}

TEST_F(LanguageLoader, ReadsWindows1252FilesAndCutsLongValues) {
  // Raw bytes 0x9a and 0xe8, read as Windows-1252, must become U+0161 and U+00E8 in the stored
  // text.
  Write("Cesky.lng", "[Menu]\r\n6=Tisk \x9a\xe8\r\n31=" + std::string(3000, 'x') + "\r\n");
  Load("Cesky.lng");
  EXPECT_EQ(f().TxtPrint, "Tisk \u0161\u00e8");
  // The 3000-character value is cut to its first 2047 characters.
  EXPECT_EQ(f().TxtRemote, std::string(2047, 'x'));
}

TEST_F(LanguageLoader, ReloadingBuildsCompositeTextsAfresh) {
  Write("Deutsch.lng", "[Page1]\r\n16=Nur DTMF!\r\n[I/O]\r\n15=AUS\r\n");
  // Three loads of the same file must give the same result as one: composite captions and numbered
  // labels are rebuilt, not appended to.
  for (int i = 0; i < 3; ++i) Load("Deutsch.lng");
  EXPECT_EQ(f().Label225.Caption(), "Dialing mode is fixed to DTMF.\r\nNur DTMF!");
  EXPECT_EQ(f().LuxLabel19.Caption(), "AUS 1");
  EXPECT_EQ(f().LuxLabel26.Caption(), "AUS 8");
}

TEST_F(LanguageLoader, ItemListsTakeTheNewWordsAndKeepTheirChoice) {
  // Choices are made before the load to prove the new items keep the chosen index, and that -1
  // stays -1.
  f().ComboBox52.SetItemIndex(1);
  f().ComboBox83.SetItemIndex(-1);
  Write("Deutsch.lng", "[Main]\r\n6=Sek\r\n7=Min\r\n[I/O]\r\n21=Aus\r\n7=Ausgang\r\n");
  Load("Deutsch.lng");
  EXPECT_EQ(f().ComboBox52.Items(), (std::vector<std::string>{"Sek", "Min"}));
  EXPECT_EQ(f().ComboBox52.Text(), "Min");
  ASSERT_EQ(f().ComboBox83.Count(), 7);
  EXPECT_EQ(f().ComboBox83.ItemIndex(), -1) << "no choice stays no choice";
  EXPECT_EQ(f().ComboBox83.Items()[0], "Aus");
  // The item joins [I/O] key 7 with a number and an English remainder for which the file gives no
  // text.
  EXPECT_EQ(f().ComboBox83.Items()[5], "Ausgang1 ON once on counter");
  // The counter functions and the code labels name the input chosen, as its list set them.
  f().ComboBox84.SetItemIndex(2);
  f().ComboBox87.SetItemIndex(1);
  f().ComboBox83.SetItemIndex(6);
  Load("Deutsch.lng");
  EXPECT_EQ(f().ComboBox83.Items()[6], "Ausgang3 ON repeatedly on counter");
  EXPECT_EQ(f().ComboBox83.ItemIndex(), 6);
  EXPECT_EQ(f().Label162.Caption().substr(0, 3), "083");
  EXPECT_EQ(f().Label206.Caption().substr(0, 3), "042");
}

TEST_F(LanguageLoader, AMissingFileFallsBackToEnglishAndKeepsConfigIni) {
  Write("Config.ini", "[Setup]\r\nLang=Gone.lng\r\n[PATH]\r\nFIRM=/fw\r\n");
  Write("English.lng", "[Menu]\r\n6=Print it\r\n");
  Load("Gone.lng");
  // Config.ini names a missing file and English.lng exists, so the loader switches to English.lng
  // quietly and leaves Config.ini in place.
  EXPECT_EQ(f().LanguageFile, folder_ + "English.lng");
  EXPECT_EQ(f().TxtPrint, "Print it");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "Config.ini"));
  EXPECT_TRUE(dialogs_.Texts().empty());
}

TEST_F(LanguageLoader, WithoutEnglishTooItSaysSoAndLogsItAndShowsEnglish) {
  Write("Config.ini", "[Setup]\r\nLang=Gone.lng\r\n");
  // Logging must be open and enabled for the error to reach LOG_comm_file.TXT.
  f().LogText.Open(folder_, "caption");
  f().LogEnabled = true;
  Load("Gone.lng");
  // The log is closed before the file is read back whole.
  f().LogText.Close();
  // With neither file present there is exactly one dialog, the log records the error and the
  // English path, and the built-in texts stay.
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"Language file error"});
  const std::string log = platform::ReadWholeFile(folder_ + "LOG_comm_file.TXT").value_or("");
  EXPECT_NE(log.find("\r\nLanguage file error\r\nLanguage: " + folder_ + "English.lng\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(f().TxtPrint, "Print");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "Config.ini"));
}

TEST_F(LanguageLoader, WithoutConfigIniAMissingFileIsQuietlyEnglish) {
  // Without Config.ini the missing name is kept as it is and no dialog is shown.
  Load("Gone.lng");
  EXPECT_EQ(f().LanguageFile, folder_ + "Gone.lng");
  EXPECT_TRUE(dialogs_.Texts().empty());
  EXPECT_EQ(f().TxtPrint, "Print");
}

TEST_F(LanguageLoader, TheMenuOffersElevenFilesAndLoadsTheChosenOne) {
  // With no files listed yet, the first slot does nothing and LanguageFile stays empty.
  f().az11.Click();  // nothing found yet: "none" does nothing
  EXPECT_EQ(f().LanguageFile, "");
  // Twelve .LNG files, a to l, are one more than the eleven slots; notes.txt must be ignored.
  for (char c = 'a'; c < 'a' + 12; ++c)
    Write(std::string(1, c) + "Lang.LNG", std::string("[Menu]\r\n6=Print ") + c + "\r\n");
  Write("notes.txt", "");
  f().FillLanguageMenu();
  // Captions drop the extension: az11 shows the first file, a11 the second, a01 the eleventh, and
  // lLang gets no slot.
  EXPECT_EQ(f().az11.Caption(), "aLang");
  EXPECT_TRUE(f().a01.Visible());
  EXPECT_EQ(f().a01.Caption(), "kLang");
  EXPECT_EQ(f().LanguageSlot11, folder_ + "kLang.LNG");
  f().a11.Click();
  EXPECT_EQ(f().LanguageFile, folder_ + "bLang.LNG");
  EXPECT_EQ(f().TxtPrint, "Print b");
}

// The texts the lower layers add (settings files, WAV files, the printer, the write refusal's
// phrases, the read result) come from the language file's [Added] section, and the English
// texts come back with a language that has none.
TEST_F(LanguageLoader, TheLowerLayersTextsComeFromTheAddedSection) {
  struct Reset {
    // Resetting from a destructor restores the English [Added] texts even when an ASSERT leaves
    // the test early.
    ~Reset() { platform::ResetAddedTexts(); }
  } reset;
  // Looks up a row's key by name; on a miss ADD_FAILURE records the error without stopping, and
  // "0" still lets the file be built.
  const auto key = [](const char* name) {
    for (const TextRow& row : TextTable())
      if (std::string(row.section) == "Added" && std::string(row.target.name) == name)
        return std::to_string(row.key);
    ADD_FAILURE() << name << " has no row";
    return std::string("0");
  };
  Write("Deutsch.lng",
        "[Added]\r\n" + key("SettingsNotLoaded") +
            "=Die Einstellungsdatei %1 wurde nicht geladen.\r\n" +
            key("FileNotFound") + "=Datei fehlt.\r\n" + key("NoSettingChanged") +
            "=Nichts wurde geändert.\r\n" + key("WavNotWav") + "=Keine WAV-Datei.\r\n" +
            key("ReportPrinterFigures") + "=Drucker: %1 ppi, %2 x %3 Pixel\r\n" +
            key("ReportPageTooSmall") + "=\", zu klein.\"\r\n" + key("AllowedOneOf") +
            "=eines von: %1\r\n" + key("ParametersRead") + "=Parameter gelesen\r\n");
  Load("Deutsch.lng");
  // t is a reference, so the later checks see each new load.
  const platform::AddedTexts& t = platform::Added();
  EXPECT_EQ(t.ParametersRead, "Parameter gelesen");
  EXPECT_EQ(t.AllowedOneOf, "eines von: %1");
  EXPECT_EQ(voice::CheckRiffWave("not a wav"), "Keine WAV-Datei.");
  // %1 to %3 are filled in and the page text is appended; the quotes let the value start with ", "
  // and are gone after loading.
  EXPECT_EQ(ReportLayout::CheckPrinter(600, 100, 100),
            "Drucker: 600 ppi, 100 x 100 Pixel, zu klein.");
  f().SettingsFileName = folder_ + "Gone.GDL";
  try {
    LoadSettingsFile(f());
    ADD_FAILURE() << "a missing file was loaded";
  } catch (const std::exception& e) {
    // The error joins three [Added] texts, with %1 replaced by the quoted path.
    EXPECT_EQ(std::string(e.what()), "Die Einstellungsdatei \"" + folder_ +
                                         "Gone.GDL\" wurde nicht geladen. Datei fehlt. Nichts "
                                         "wurde geändert.");
  }
  // A text the language leaves out stays English.
  EXPECT_EQ(t.CannotWriteFile, "Cannot write file \"%1\"");

  Write("Other.lng", "[Menu]\r\n6=Print it\r\n");
  // A language without [Added] brings the English texts back rather than keeping the German ones.
  Load("Other.lng");
  EXPECT_EQ(t.ParametersRead, "Parameters read");
  EXPECT_EQ(voice::CheckRiffWave("not a wav"), "The file is not a WAV file.");
}
