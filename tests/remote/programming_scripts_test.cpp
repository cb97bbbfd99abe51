/*
 * Tests that script builders turn the main window's fields into ATDE command lines, each line
 * expecting "OK", for each parameter group and both generations. Alongside them, free functions
 * for the phone-to-DTMF mapping and password masking are tested directly. The fixture installs a
 * virtual clock before it builds the program windows and restores the previous clock after
 * destroying them. Each test sets fields through F(), calls a Build...Script function, and
 * compares the result through Commands and Expected. Builders given a vector also fill it with the
 * codes of parameters they leave out: unselected lists, numbers the box cannot dial, and numbers
 * that are too long.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "platform/virtual_clock.h"
#include "remote/programming_scripts.h"
#include "support/scripted_dialogs.h"

namespace {

class ProgrammingScripts : public ::testing::Test {
 protected:
  ProgrammingScripts() {
    // The clock goes in before the windows are constructed; the destructor undoes the two steps in
    // reverse order.
    previousClock_ = platform::InstallClock(std::unique_ptr<platform::Clock>(new platform::VirtualClock));
    windows_ = std::make_unique<ProgramWindows>();
  }
  ~ProgrammingScripts() override {
    // Windows are destroyed first, while the virtual clock is still installed, and only then does
    // the previous clock come back.
    windows_.reset();
    platform::InstallClock(std::move(previousClock_));
  }
  // Dereferences the global Form1 without any check.
  TForm1& F() { return *Form1; }

  // ASSERT_GT in a void helper ends only this helper, so an out-of-range index skips SetItemIndex,
  // and the message names the list.
  static void Index(ui::ComboBox& box, int index) {
    ASSERT_GT(box.Count(), index) << box.Name();
    box.SetItemIndex(index);
  }

  // The commands of a script, each with "OK" expected.
  static std::vector<std::string> Commands(const RemoteScript& script) {
    std::vector<std::string> commands;
    for (const auto& line : script) {
      EXPECT_EQ(line.reply, "OK") << line.command;
      commands.push_back(line.command);
    }
    return commands;
  }
  // "ATDE" + each text + CR LF.
  static std::vector<std::string> Expected(std::vector<std::string> codesAndValues) {
    for (auto& c : codesAndValues) c = "ATDE" + c + "\r\n";
    return codesAndValues;
  }

  std::unique_ptr<platform::Clock> previousClock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

// Spaces are dropped ("12 34" gives "1234"), a lowercase r gives nothing ("r5" gives "5"), and
// empty text gives an empty result.
TEST(PhoneToDtmf, KeepsDigitsAndHashDoublesStarAndCodesTheLetters) {
  struct Case { const char* text; const char* dtmf; };
  for (Case c : {Case{"0P12*3R#", "0*012**3*##"}, Case{"12 34", "1234"}, Case{"r5", "5"},
                 Case{"F9D", "*#9"}, Case{"", ""}})
    EXPECT_EQ(PhoneToDtmf(c.text), c.dtmf) << c.text;
}

// Each number line is its code, then the flag digit, then the DTMF of the text, then B. For
// example, Edit36 ticked with "0P12*3R#" gives "11" + "1" + "0*012**3*##" + "B".
TEST_F(ProgrammingScripts, TelephoneNumbersOfTheNewerGeneration) {
  F().NewGeneration = true;
  ui::Edit* edits[] = {&F().Edit36, &F().Edit37, &F().Edit39, &F().Edit38, &F().Edit40,
                       &F().Edit41, &F().Edit42, &F().Edit43, &F().Edit48, &F().Edit47,
                       &F().Edit46, &F().Edit45, &F().Edit44, &F().Edit64, &F().Edit65};
  ui::CheckBox* flags[] = {&F().CheckBox41, &F().CheckBox42, &F().CheckBox43, &F().CheckBox44,
                           &F().CheckBox48, &F().CheckBox47, &F().CheckBox46, &F().CheckBox45,
                           &F().CheckBox49, &F().CheckBox50, &F().CheckBox51, &F().CheckBox52,
                           &F().CheckBox53, &F().CheckBox69, &F().CheckBox70};
  for (auto* e : edits) e->SetText("");
  for (auto* c : flags) c->SetChecked(false);
  F().Edit36.SetText("0P12*3R#");
  F().CheckBox41.SetChecked(true);
  // P dials as two characters ("*0"), so 16 typed characters become 17 dialled ones, and the
  // number is still accepted.
  F().Edit37.SetText("123456789012345P");  // 16 characters, 17 digits dialled
  F().Edit39.SetText("1234567890123456");   // 16
  // An empty but ticked field still sends its line: "2*" + "1" + "B".
  F().CheckBox70.SetChecked(true);           // empty, ticked
  EXPECT_EQ(Commands(BuildNumbersScript(F())),
            Expected({"1110*012**3*##B", "120123456789012345*0B", "1301234567890123456B", "140B",
                      "150B", "220B", "210B", "230B", "240B", "250B", "260B", "270B", "280B",
                      "290B", "2*1B"}));
}

// In this generation only the first number omits the trailing B when it holds 16 characters.
TEST_F(ProgrammingScripts, TelephoneNumbersOfTheOlderGeneration) {
  F().NewGeneration = false;
  ui::Edit* edits[] = {&F().Edit8,  &F().Edit9,  &F().Edit10, &F().Edit11, &F().Edit12,
                       &F().Edit13, &F().Edit14, &F().Edit15, &F().Edit16};
  ui::CheckBox* flags[] = {&F().CheckBox2,  &F().CheckBox5,  &F().CheckBox6,
                           &F().CheckBox7,  &F().CheckBox13, &F().CheckBox14,
                           &F().CheckBox15, &F().CheckBox16, &F().CheckBox17};
  for (auto* e : edits) e->SetText("");
  for (auto* c : flags) c->SetChecked(false);
  F().Edit8.SetText("1234567890123456");   // 16 on the first number: no B
  F().Edit9.SetText("1234567890123456");   // the others always end in B
  // Edit14 is the seventh field, code "22". With its flag CheckBox15 ticked, "P5" gives "22" + "1"
  // + "*05" + "B".
  F().Edit14.SetText("P5");
  F().CheckBox15.SetChecked(true);
  EXPECT_EQ(Commands(BuildNumbersScript(F())),
            Expected({"1101234567890123456", "1201234567890123456B", "130B", "140B", "150B",
                      "160B", "221*05B", "210B", "230B"}));
}

TEST_F(ProgrammingScripts, BasicParameters) {
  F().RadioButton2.SetChecked(true);
  F().RadioButton5.SetChecked(true);
  F().Edit2.SetText("5");
  F().Edit1.SetText("1234");
  Index(F().ComboBox18, 3);
  F().CheckBox1.SetChecked(true);
  Index(F().ComboBox16, 8);
  // Surrounding spaces are trimmed: " 66 " goes out as "4766B".
  F().Edit3.SetText(" 66 ");
  F().Edit4.SetText("67");
  // An empty field still sends its code followed by B ("49B").
  F().Edit5.SetText("");
  F().Edit6.SetText("69");
  F().Edit22.SetText("70");
  F().ComboBox45.SetText(F().ComboBox45.Items().at(0));
  const std::string confirm = F().ComboBox45.Items().at(0);
  EXPECT_EQ(Commands(BuildBasicScript(F())),
            Expected({"411", "42*", "43*5", "441234", "4*13", "451", "469", "4766B", "4867B",
                      "49B", "4069B", "0770B", "4#" + confirm}));
  // With Edit2 at "5" the third command was "43*5"; empty, it keeps only the star.
  F().Edit2.SetText("");  // an empty code goes as the star alone
  EXPECT_EQ(Commands(BuildBasicScript(F()))[2], "ATDE43*\r\n");
}

TEST_F(ProgrammingScripts, TimeParameters) {
  struct Setting { ui::ComboBox& box; int index; };
  for (Setting s : {Setting{F().ComboBox17, 10}, Setting{F().ComboBox22, 7}, Setting{F().ComboBox23, 12},
                    Setting{F().ComboBox26, 0}, Setting{F().ComboBox25, 2}, Setting{F().ComboBox42, 9},
                    Setting{F().ComboBox43, 0}, Setting{F().ComboBox32, 1}, Setting{F().ComboBox44, 0},
                    Setting{F().ComboBox1, 7}, Setting{F().ComboBox2, 8}, Setting{F().ComboBox3, 1},
                    Setting{F().ComboBox27, 6}, Setting{F().ComboBox28, 0}, Setting{F().ComboBox29, 2},
                    Setting{F().ComboBox30, 3}, Setting{F().ComboBox4, 9}, Setting{F().ComboBox5, 3},
                    Setting{F().ComboBox6, 0}, Setting{F().ComboBox60, 3}})
    Index(s.box, s.index);
  // ComboBox17 at index 10 sends "51*", while at index 7 (below) it sends "517".
  EXPECT_EQ(Commands(BuildTimeScript(F())),
            Expected({"51*", "5207", "5312", "541", "553", "560", "5710", "5805", "5901", "5008",
                      "5010", "5022", "50310", "50404", "5053", "5064", "50707", "5083", "5091",
                      "0203"}));
  Index(F().ComboBox17, 7);
  Index(F().ComboBox1, 6);
  Index(F().ComboBox4, 0);
  Index(F().ComboBox2, 7);
  const auto again = Commands(BuildTimeScript(F()));
  EXPECT_EQ(again[0], "ATDE517\r\n");
  EXPECT_EQ(again[9], "ATDE5007\r\n");
  EXPECT_EQ(again[10], "ATDE5019\r\n");
  EXPECT_EQ(again[16], "ATDE50716\r\n");
}

TEST_F(ProgrammingScripts, SystemParametersByGeneration) {
  F().CheckBox9.SetChecked(true);
  Index(F().ComboBox15, 2);
  F().CheckBox8.SetChecked(false);
  F().CheckBox10.SetChecked(false);
  F().CheckBox21.SetChecked(true);
  F().CheckBox11.SetChecked(true);
  F().CheckBox12.SetChecked(false);
  F().CheckBox19.SetChecked(true);
  F().CheckBox20.SetChecked(false);
  F().CheckBox36.SetChecked(true);
  // The older generation sends these eight lines plus one trailing "ATDE0951" line.
  const auto shared = Expected({"611", "622", "630", "6402", "651", "6*0", "051", "060"});
  F().NewGeneration = true;
  EXPECT_EQ(Commands(BuildSystemScript(F())), shared);
  F().NewGeneration = false;
  auto older = shared;
  older.push_back("ATDE0951\r\n");
  EXPECT_EQ(Commands(BuildSystemScript(F())), older);
}

TEST_F(ProgrammingScripts, LiftParametersByGeneration) {
  F().RadioButton11.SetChecked(true);
  F().ComboBox24.SetText(F().ComboBox24.Items().at(1));
  const std::string floorCode = F().ComboBox24.Items().at(1);
  F().RadioButton12.SetChecked(true);
  F().RadioButton37.SetChecked(true);
  Index(F().ComboBox19, 1);
  Index(F().ComboBox72, 2);
  Index(F().ComboBox78, 0);
  Index(F().ComboBox20, 3);
  Index(F().ComboBox21, 1);
  Index(F().ComboBox31, 5);
  F().RadioButton4.SetChecked(true);
  F().NewGeneration = true;
  // The generations differ only in the sixth and seventh lines: "983" and "371" against "364" and
  // "372".
  EXPECT_EQ(Commands(BuildLiftScript(F())),
            Expected({"312", "32" + floorCode, "330", "344", "352", "983", "371", "3805", "391"}));
  F().NewGeneration = false;
  EXPECT_EQ(Commands(BuildLiftScript(F())),
            Expected({"312", "32" + floorCode, "330", "344", "352", "364", "372", "3805", "391"}));
}

TEST_F(ProgrammingScripts, AParameterWithoutADialableValueIsLeftOut) {
  F().NewGeneration = false;
  F().RadioButton7.SetChecked(true);
  F().ComboBox24.SetText(F().ComboBox24.Items().at(0));
  F().RadioButton13.SetChecked(true);
  F().RadioButton8.SetChecked(true);
  for (ui::ComboBox* box : {&F().ComboBox19, &F().ComboBox20, &F().ComboBox21, &F().ComboBox31})
    Index(*box, 0);
  F().RadioButton3.SetChecked(false);
  F().RadioButton4.SetChecked(false);  // no value for code 39
  F().ComboBox31.SetItemIndex(-1);      // nothing selected for code 38
  const auto commands = Commands(BuildLiftScript(F()));
  // Nine lift lines minus the two without a value (codes 38 and 39) leaves seven.
  ASSERT_EQ(commands.size(), 7u);
  for (const auto& c : commands) {
    EXPECT_FALSE(c.starts_with("ATDE39")) << c;
    EXPECT_FALSE(c.starts_with("ATDE38")) << c;
  }
}

TEST_F(ProgrammingScripts, HandsFreeParameters) {
  struct Setting { ui::ComboBox& box; int index; };
  for (Setting s : {Setting{F().ComboBox7, 0}, Setting{F().ComboBox8, 9}, Setting{F().ComboBox9, 4},
                    Setting{F().ComboBox10, 3}, Setting{F().ComboBox11, 1}, Setting{F().ComboBox12, 0},
                    Setting{F().ComboBox13, 1}, Setting{F().ComboBox14, 0}})
    Index(s.box, s.index);
  F().CheckBox3.SetChecked(true);
  F().CheckBox4.SetChecked(false);
  F().CheckBox18.SetChecked(true);
  // The first four list values are sent two digits wide, e.g. index 0 gives "7101" and index 9
  // gives "7210".
  EXPECT_EQ(Commands(BuildHandsFreeScript(F())),
            Expected({"7101", "7210", "7305", "7013", "741", "750", "762", "771", "781", "790",
                      "7*1"}));
}

TEST_F(ProgrammingScripts, OptionParametersByGeneration) {
  F().RadioButton17.SetChecked(true);
  F().Edit17.SetText("#");
  F().RadioButton42.SetChecked(true);
  F().RadioButton44.SetChecked(true);
  F().CheckBox39.SetChecked(false);
  F().CheckBox40.SetChecked(true);
  F().RadioButton49.SetChecked(true);
  struct Setting { ui::ComboBox& box; int index; };
  for (Setting s : {Setting{F().ComboBox73, 0}, Setting{F().ComboBox76, 1}, Setting{F().ComboBox77, 2},
                    Setting{F().ComboBox74, 3}, Setting{F().ComboBox82, 4}, Setting{F().ComboBox80, 1}})
    Index(s.box, s.index);
  F().ComboBox79.SetText(F().ComboBox79.Items().at(0));
  // Pads to two digits by prefixing "00" and keeping the last two characters: "5" gives "05", "12"
  // stays "12".
  std::string seconds = "00" + F().ComboBox79.Items().at(0);
  seconds = seconds.substr(seconds.size() - 2);
  F().NewGeneration = true;
  EXPECT_EQ(Commands(BuildOptionScript(F())),
            Expected({"013", "08*#", "032", "040", "0912", "0921", "0931", "0942", "0953", "0964",
                      "09*5", "09#1" + seconds}));

  F().NewGeneration = false;
  const char* codes[] = {"12", "13", "14", "15", "16", "17", "18", "19", "7"};
  ui::Edit* edits[] = {&F().Edit20, &F().Edit21, &F().Edit23, &F().Edit24, &F().Edit7,
                       &F().Edit18, &F().Edit26, &F().Edit19, &F().Edit30};
  // The older generation reads these nine edits and sends their texts inside the option lines,
  // such as "03112", in place of the newer list values.
  for (int i = 0; i < 9; ++i) edits[i]->SetText(codes[i]);
  EXPECT_EQ(Commands(BuildOptionScript(F())),
            Expected({"013", "08*#", "03112", "04113", "03214", "04215", "03416", "04417",
                      "03318", "04319", "098*7"}));
}

TEST(PasswordMask, OnlyThePasswordCommandIsMasked) {
  // Only the four password digits after "ATDE44" are replaced; the CR LF stays.
  EXPECT_EQ(MaskedCommand("ATDE441234\r\n"), "ATDE44****\r\n");
  // "ATDE4*13" also starts with "ATDE4" but is not the password command, so it passes unchanged.
  EXPECT_EQ(MaskedCommand("ATDE4*13\r\n"), "ATDE4*13\r\n");
  EXPECT_TRUE(CarriesPassword("ATDE449999\r\n"));
  EXPECT_FALSE(CarriesPassword("ATDE45\r\n"));
}

// Lists with nothing selected give no command at all (index -1 would give plausible codes such
// as "ATDE540"); each such parameter is named by its code.
TEST_F(ProgrammingScripts, ListsWithoutASelectionAreNamedNotSent) {
  ui::ComboBox* timeLists[] = {&F().ComboBox17, &F().ComboBox22, &F().ComboBox23, &F().ComboBox26,
                               &F().ComboBox25, &F().ComboBox42, &F().ComboBox43, &F().ComboBox32,
                               &F().ComboBox44, &F().ComboBox1,  &F().ComboBox2,  &F().ComboBox3,
                               &F().ComboBox27, &F().ComboBox28, &F().ComboBox29, &F().ComboBox30,
                               &F().ComboBox4,  &F().ComboBox5,  &F().ComboBox6,  &F().ComboBox60};
  ui::ComboBox* handsFreeLists[] = {&F().ComboBox7,  &F().ComboBox8,  &F().ComboBox9,
                                    &F().ComboBox10, &F().ComboBox11, &F().ComboBox12,
                                    &F().ComboBox13, &F().ComboBox14};
  for (ui::ComboBox* box : timeLists) box->SetItemIndex(-1);
  for (ui::ComboBox* box : handsFreeLists) box->SetItemIndex(-1);
  F().CheckBox3.SetChecked(true);
  F().CheckBox4.SetChecked(false);
  F().CheckBox18.SetChecked(true);

  std::vector<std::string> unsendable;
  // With every time list unselected the script is empty, and the codes are named in script order,
  // ending with "02".
  EXPECT_TRUE(BuildTimeScript(F(), &unsendable).empty());
  EXPECT_EQ(unsendable, (std::vector<std::string>{"51", "52", "53", "54", "55", "56", "57",
                                                  "58", "59", "500", "501", "502", "503", "504",
                                                  "505", "506", "507", "508", "509", "02"}));
  unsendable.clear();
  // Only the three checkbox parameters still go out; all eight list codes are named, in the same
  // order as in HandsFreeParameters ("70" is fourth, matching "7013").
  EXPECT_EQ(Commands(BuildHandsFreeScript(F(), &unsendable)), Expected({"741", "750", "7*1"}));
  EXPECT_EQ(unsendable,
            (std::vector<std::string>{"71", "72", "73", "70", "76", "77", "78", "79"}));
}

// A number with a character the box cannot dial is named, never sent with the character
// dropped; "xyz" would otherwise go out as an empty number and clear it in the communicator.
TEST_F(ProgrammingScripts, ANumberTheBoxCannotDialIsNamedNotSentAltered) {
  struct Generation { bool newer; ui::Edit& first; ui::CheckBox& flag; };
  // The same checks run on the first number of each generation, with its flag ticked so that the
  // line would otherwise be sent.
  for (Generation g : {Generation{false, F().Edit8, F().CheckBox2},
                       Generation{true, F().Edit36, F().CheckBox41}}) {
    F().NewGeneration = g.newer;
    g.flag.SetChecked(true);
    // The builder rejects these texts outright, although PhoneToDtmf alone would quietly drop the
    // space in "12 34" or the r in "r5".
    for (const char* text : {"12x34", "12 34", "12p34", "12D34", "12-34", "xyz", " 5", "r5"}) {
      g.first.SetText(text);
      std::vector<std::string> unsendable;
      for (const auto& command : Commands(BuildNumbersScript(F(), &unsendable)))
        EXPECT_FALSE(command.starts_with("ATDE11")) << text << " " << command;
      EXPECT_EQ(unsendable, std::vector<std::string>{"11"}) << text;
    }
    g.first.SetText("0P12*3R#F");
    std::vector<std::string> unsendable;
    // Traced: code "11", flag "1", the DTMF of "0P12*3R#" as in the newer-generation test, then
    // "*#" for the F, then "B".
    EXPECT_EQ(Commands(BuildNumbersScript(F(), &unsendable)).at(0), "ATDE1110*012**3*##*#B\r\n");
    EXPECT_TRUE(unsendable.empty()) << "a dialable number still goes out";
  }
}

// The communicator keeps 16 characters of a number: a longer one (a settings file can hold it)
// is named, never sent to be cut there, in either generation and whatever its place.
TEST_F(ProgrammingScripts, ANumberLongerThanItsRecordIsNamedNotSentToBeCut) {
  struct Case { bool newer; ui::Edit& edit; const char* code; };
  // The first and the last number of each generation: codes 11 and 23 for the older one, 11 and 2*
  // for the newer.
  for (const Case& c : {Case{false, F().Edit8, "11"}, Case{false, F().Edit16, "23"},
                        Case{true, F().Edit36, "11"}, Case{true, F().Edit65, "2*"}}) {
    F().NewGeneration = c.newer;
    // Even the third text, which is 17 characters with a P and #, is refused as too long.
    for (const char* text : {"12345678901234567", "1234567890123456789012345", "P234567890123456#"}) {
      c.edit.SetText(text);
      std::vector<std::string> unsendable;
      for (const auto& command : Commands(BuildNumbersScript(F(), &unsendable)))
        EXPECT_FALSE(command.starts_with(std::string("ATDE") + c.code)) << text << " " << command;
      EXPECT_EQ(unsendable, std::vector<std::string>{c.code}) << text;
    }
    c.edit.SetText("1234567890123456");
    std::vector<std::string> unsendable;
    BuildNumbersScript(F(), &unsendable);
    EXPECT_TRUE(unsendable.empty()) << "16 characters fit";
    // The field is cleared so that the next case, which checks a different field, sees no long
    // number left over from this one.
    c.edit.SetText("");
  }
}

// The input filter's value needs both lists: without a delay selected it would go out as "00".
TEST_F(ProgrammingScripts, TheInputFilterWithoutADelayIsNamedNotSent) {
  F().NewGeneration = true;
  Index(F().ComboBox80, 1);
  // ComboBox80 has a value but ComboBox79, which supplies the delay, has none.
  F().ComboBox79.SetItemIndex(-1);
  std::vector<std::string> unsendable;
  for (const auto& command : Commands(BuildOptionScript(F(), &unsendable)))
    EXPECT_FALSE(command.starts_with("ATDE09#")) << command;
  // The input filter is the last option parameter, so it is the last code named.
  EXPECT_EQ(unsendable.back(), "09#");
  Index(F().ComboBox79, 0);
  unsendable.clear();
  // With ComboBox80 at index 1 the line begins "ATDE09#1", followed by the two delay digits.
  EXPECT_EQ(Commands(BuildOptionScript(F(), &unsendable)).back().substr(0, 8), "ATDE09#1");
  EXPECT_TRUE(std::find(unsendable.begin(), unsendable.end(), "09#") == unsendable.end());
}
