/*
 * Checks the compare window and the 50-character parameter names it lists. The fixture installs a
 * virtual clock, builds every program window and gives the window's heading its texts. Form7's
 * modal loop is emptied, so ShowModal returns at once with the window still open, and each test
 * then clicks the buttons itself. The window lists the items whose values differ between
 * PreviousImage and NewImage. Taking a side decodes that image into the controls and copies it
 * over the other image.
 */
#include <gtest/gtest.h>

#include "support/unique_temp_dir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "link/alarm_image_codec.h"
#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "platform/virtual_clock.h"
#include "remote/form7.h"
#include "remote/parameter_names.h"
#include "support/scripted_dialogs.h"

namespace {

std::string Blanks(int n) { return std::string(n, ' '); }

class CompareWindow : public ::testing::Test {
 protected:
  CompareWindow() {
    // The clock goes in before the windows are built, and the destructor puts it back only after
    // they are destroyed, so the windows exist only while the virtual clock is installed.
    previousClock_ = platform::InstallClock(std::unique_ptr<platform::Clock>(new platform::VirtualClock));
    windows_ = std::make_unique<ProgramWindows>();
    F().MsgParameter = "Parameter";
    F().MsgOrig = "Orig.";
    F().MsgNew = "New";
    F().TxtReset = "Reset";
    Form7->RunModalLoop = [] {};
  }
  ~CompareWindow() override {
    windows_.reset();
    platform::InstallClock(std::move(previousClock_));
  }

  TForm1& F() { return *Form1; }

  // The current controls as a 256-item image of the older layout.
  std::string ImageOfControls() {
    // The older layout at 256 items, so the encoded image fills SendArray from index 1 to 256;
    // only the low byte of each entry goes into the string.
    F().NewProtocol = false;
    F().ImageLength = 256;
    EXPECT_TRUE(EncodeAlarmImage(F()));
    std::string image;
    for (int i = 1; i <= 256; ++i) image += static_cast<char>(F().SendArray[i] & 0xFF);
    // Item 16 (index 15) is set to 85; with 0 there, a side is refused with the EEPROM data error,
    // as ASideThatDoesNotDecodeChangesNothing shows.
    image[15] = static_cast<char>(85);
    return image;
  }

  std::unique_ptr<platform::Clock> previousClock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ProgramWindows> windows_;
};

const std::string kHeading = "Parameter" + Blanks(41) + "  < Orig. /  >   New";

}  // namespace

TEST_F(CompareWindow, NamesAreFiftyWideCutOrPaddedWithTheirSuffixes) {
  F().Label10.SetCaption(std::string(60, 'p'));
  F().Label6.SetCaption("");
  F().Label14.SetCaption("Counter of input 3");
  F().LuxGroupBox5.SetCaption("Emergency call");
  F().Label27.SetCaption("Telephone number 2");
  F().StaticText2.SetCaption("Emergency number 2");
  F().LuxGroupBox11.SetCaption("Last call numbers:");
  F().CheckBox19.SetCaption("Acoustic test");
  F().CheckBox20.SetCaption("Stuck button");

  for (bool newer : {false, true}) {
    F().NewGeneration = newer;
    const auto names = BuildParameterNames(F());
    // Index 0 is unused: items run from 1 to 256, and both generations give every item exactly 50
    // bytes.
    ASSERT_EQ(names.size(), 257u);
    for (int byte = 1; byte <= 256; ++byte) EXPECT_EQ(names[byte].size(), 50u) << byte << newer;
    // A 60-character caption is cut to 48 so that its two-character suffix " 1" still fits in 50.
    // An empty caption leaves 48 blanks before its suffix.
    EXPECT_EQ(names[4], std::string(48, 'p') + " 1");
    EXPECT_EQ(names[12], Blanks(48) + " h");
    EXPECT_EQ(names[13], Blanks(48) + " d");
    EXPECT_EQ(names[15], "Reset" + Blanks(43) + " 2");
    EXPECT_EQ(names[16], "CHK-EEPROM" + Blanks(40));
    EXPECT_EQ(names[256], "CHK-FW" + Blanks(44));
    // Worked: "Last call numbers: -1" is 21 characters, 23 blanks bring it to 44, and "/01/02"
    // ends it at 50. Item 240 carries "/15/16" instead.
    EXPECT_EQ(names[225], "Last call numbers: -1" + Blanks(23) + "/01/02");
    EXPECT_EQ(names[240], "Last call numbers: -2" + Blanks(23) + "/15/16");
    EXPECT_EQ(names[253], "Acoustic test + Stuck button" + Blanks(22));
  }

  F().NewGeneration = false;
  auto older = BuildParameterNames(F());
  EXPECT_EQ(older[21], "Counter of input 3" + Blanks(30) + " 1");
  EXPECT_EQ(older[97], "Emergency call/Telephone number 2" + Blanks(14) + "/01");
  EXPECT_EQ(older[112], "Emergency call/Telephone number 2" + Blanks(14) + "/16");

  F().NewGeneration = true;
  auto newer = BuildParameterNames(F());
  // The newer generation names items 21 to 24 "Not use", takes item 95 from StaticText2 alone, and
  // leaves items 216 to 223 all blank.
  EXPECT_EQ(newer[21], "Not use" + Blanks(41) + " 1");
  EXPECT_EQ(newer[24], "Not use" + Blanks(41) + " 4");
  EXPECT_EQ(newer[95], "Emergency number 2" + Blanks(29) + "/02");
  for (int byte = 216; byte <= 223; ++byte) EXPECT_EQ(newer[byte], Blanks(50)) << byte;
}

TEST_F(CompareWindow, ListsExactlyTheDifferingBytesAfterNormalisingBothImages) {
  F().NewGeneration = false;
  F().Label2.SetCaption("Number of rings");
  F().Label13.SetCaption("Hang-up code");
  std::string previous(256, '\x01'), current(256, '\x01');
  previous[92 - 1] = static_cast<char>(117), current[92 - 1] = 5;     // bits 4..6 cleared: equal
  // 245 and 133 also differ only in 16, 32 and 64, so item 103 is not listed either. Item 10's 7
  // against 135 differs in 128, so it is listed.
  previous[103 - 1] = static_cast<char>(245), current[103 - 1] = static_cast<char>(133);
  previous[253 - 1] = 63, current[253 - 1] = 0;                       // low bits only: equal
  previous[10 - 1] = 7, current[10 - 1] = static_cast<char>(135);
  previous[3 - 1] = 0, current[3 - 1] = static_cast<char>(255);
  previous[14 - 1] = 1, current[14 - 1] = 2;                          // reset counter
  F().PreviousImage = previous;
  F().NewImage = current;

  Form7->ShowModal();
  const std::string rings = "Number of rings" + Blanks(35);
  const std::string hangUp = "Hang-up code" + Blanks(38);
  const std::string reset = "Reset" + Blanks(43) + " 1";
  // Only items 3, 10 and 14 differ after normalising, and they follow the heading in item order;
  // Label13 names item 3 and Label2 names item 10.
  EXPECT_EQ(Form7->ListBox1.Items(),
            (std::vector<std::string>{kHeading, hangUp + "  <     0 /  >  255",
                                      rings + "  <     7 /  >  135", reset + "  <     1 /  >    2"}));
  EXPECT_EQ(F().PreviousImage, previous);  // only the compared copies are normalised
  EXPECT_EQ(F().NewImage, current);

  // Button5 drops the Reset line from the list, and Button1 brings it back without reopening the
  // window.
  Form7->Button5.UserClick();
  EXPECT_EQ(Form7->ListBox1.Items(),
            (std::vector<std::string>{kHeading, hangUp + "  <     0 /  >  255",
                                      rings + "  <     7 /  >  135"}));
  Form7->Button1.UserClick();
  EXPECT_EQ(Form7->ListBox1.Count(), 4);

  // 64 against 0 in the status byte is a real difference.
  Form7->Button4.UserClick();
  EXPECT_FALSE(Form7->Visible());
  // Item 253 is compared on its low bits only: 63 against 0 was hidden, but 64 against 0 adds a
  // fifth line.
  F().PreviousImage[253 - 1] = 64;
  F().NewImage[253 - 1] = 0;
  Form7->ShowModal();
  EXPECT_EQ(Form7->ListBox1.Count(), 5);
}

TEST_F(CompareWindow, TakingASideSetsTheControlsAndMakesBothImagesEqual) {
  F().NewGeneration = false;
  F().Edit8.SetText("0123456789");  // digits that the normalisation would have altered
  F().CheckBox1.SetChecked(false);
  F().Edit2.SetText("5");
  const std::string previous = ImageOfControls();
  F().CheckBox1.SetChecked(true);
  const std::string current = ImageOfControls();
  ASSERT_NE(previous, current);
  F().ImageLength = 436;  // as the cable left it

  for (bool takeNew : {true, false}) {
    F().PreviousImage = previous;
    F().NewImage = current;
    F().GroupsRead = {true, true, true};  // as a read of every group leaves them
    // The checkbox starts opposite to the side taken, so its final state proves which image was
    // decoded into the controls.
    F().CheckBox1.SetChecked(!takeNew);
    Form7->ShowModal();
    ASSERT_EQ(Form7->ListBox1.Count(), 2);
    (takeNew ? Form7->Button2 : Form7->Button3).UserClick();
    EXPECT_FALSE(Form7->Visible());
    EXPECT_EQ(F().CheckBox1.Checked(), takeNew);
    EXPECT_EQ(F().Edit8.Text(), "0123456789");
    EXPECT_TRUE(dialogs_.Texts().empty()) << dialogs_.Texts().front();
    // Taking new copies NewImage over PreviousImage, and taking previous copies PreviousImage over
    // NewImage. Either way, a reopened window then shows only its heading.
    EXPECT_EQ(F().PreviousImage, takeNew ? current : previous);
    EXPECT_EQ(F().NewImage, F().PreviousImage);
    Form7->ShowModal();
    EXPECT_EQ(Form7->ListBox1.Count(), 1);
    Form7->Button4.UserClick();
  }
}

// A side that does not decode (no validity marker, a wrong length) is refused with a message:
// the controls, both images and the window stay as they were.
TEST_F(CompareWindow, ASideThatDoesNotDecodeChangesNothing) {
  F().NewGeneration = false;
  F().Edit2.SetText("5");
  const std::string good = ImageOfControls();
  std::string unmarked = good;
  // Clearing item 16 removes the marker, and a 200-byte cut gives the wrong length. Each fault
  // sits on the side that is taken, with the other side left good.
  unmarked[15] = 0;
  const std::string shortImage = good.substr(0, 200);
  F().MsgErrorDataReadingEEPROM = "EEPROM data error";
  F().MsgErrorDataReadingLengthData = "Wrong length of data";
  struct Case {
    std::string previous, current;
    bool takeNew;
    const char* message;
  };
  for (const Case& c : {Case{good, unmarked, true, "EEPROM data error"},
                        Case{unmarked, good, false, "EEPROM data error"},
                        Case{good, shortImage, true, "Wrong length of data"},
                        Case{shortImage, good, false, "Wrong length of data"}}) {
    F().PreviousImage = c.previous;
    F().NewImage = c.current;
    F().GroupsRead = {true, true, true};
    F().Edit2.SetText("5");
    Form7->ShowModal();
    const size_t shown = dialogs_.Texts().size();
    (c.takeNew ? Form7->Button2 : Form7->Button3).UserClick();
    ASSERT_EQ(dialogs_.Texts().size(), shown + 1);
    EXPECT_EQ(dialogs_.Texts().back(), c.message);
    EXPECT_TRUE(Form7->Visible()) << "the window stays open";
    EXPECT_EQ(F().Edit2.Text(), "5") << "no factory defaults";
    EXPECT_EQ(F().PreviousImage, c.previous);
    EXPECT_EQ(F().NewImage, c.current);
    Form7->Button4.UserClick();
  }
}

TEST_F(CompareWindow, TheLogGetsTheBlocksWithThePasswordMasked) {
  const auto folder = MakeUniqueTempDir("compare_window_log_");
  std::filesystem::create_directories(folder);
  F().LogText.Open(folder.string() + "/", "test");
  F().LogEnabled = true;
  std::string previous(256, '\0'), current(256, '\0');
  previous[5 - 1] = 6, current[5 - 1] = 9;  // a password digit
  F().PreviousImage = previous;
  F().NewImage = current;
  Form7->ShowModal();
  Form7->Button4.UserClick();
  F().LogEnabled = false;
  F().LogText.Close();

  std::ifstream in(folder / "LOG_comm_file.TXT", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  // The log block opens and closes with a rule of 91 '=' characters. It frames the result with 45
  // "-*" pairs plus a final "-", which is also 91 characters. The log's heading writes "> New"
  // where the window pads it to "  New".
  const std::string rule(91, '=');
  std::string dash;
  for (int i = 0; i < 45; ++i) dash += "-*";
  dash += "-";
  const std::string name = F().Label10.Caption().substr(0, 48);
  const std::string block = rule + "\r\nBegin compare - result:\r\n" + dash + "\r\n" + "Parameter" +
                            Blanks(41) + "  < Orig. /  > New\r\n";
  EXPECT_NE(log.find(block), std::string::npos) << log;
  EXPECT_NE(log.find("  <     * /  >    *\r\n" + dash + "\r\nEnd of Compare\r\n" + rule), std::string::npos)
      << log;
  // The differing password item is logged as "*" on both sides, so its digit 6 never appears.
  EXPECT_EQ(log.find("  <     6"), std::string::npos);
  std::filesystem::remove_all(folder);
}

// Captions of a language file with accented letters (two bytes each in UTF-8) are cut and
// padded by characters: no character is cut in half and the value columns stay in place.
TEST_F(CompareWindow, AccentedCaptionsKeepTheirCharactersAndTheColumns) {
  // Counts characters as UTF-8 lead bytes: every byte that is not a continuation byte (10xxxxxx)
  // counts once.
  auto characters = [](const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
  };
  F().NewGeneration = false;
  // Cutting is done by characters: the 55-character caption keeps its first 48, ending in
  // "žluťou", then gets " 1". A cut by bytes would have kept fewer characters.
  F().Label10.SetCaption("Heslo příštího servisního technika č. 1 – žluťoučký kůň");  // 55 characters
  F().Label3.SetCaption("Čísla");
  const auto names = BuildParameterNames(F());
  EXPECT_EQ(names[4], "Heslo příštího servisního technika č. 1 – žluťou 1");
  EXPECT_EQ(names[8], "Čísla" + Blanks(45));
  for (int byte = 1; byte <= 256; ++byte) EXPECT_EQ(characters(names[byte]), 50u) << byte;

  F().MsgParameter = "Parametr – název";
  F().MsgOrig = "Původní";
  F().MsgNew = "Nová";
  F().PreviousImage = ImageOfControls();
  F().NewImage = F().PreviousImage;
  // Item 8 (index 7) changed by one gives a single differing line, named from Label3.
  F().NewImage[7] = static_cast<char>(F().NewImage[7] + 1);
  Form7->Show();
  const auto& lines = Form7->ListBox1.Items();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Parametr – název" + Blanks(34) + "  < vodní /  >  Nová");
  EXPECT_EQ(lines[1].substr(0, names[8].size()), names[8]);
  EXPECT_EQ(characters(lines[0]), 70u);
  EXPECT_EQ(characters(lines[1]), 69u) << lines[1];
  Form7->Close();
}
