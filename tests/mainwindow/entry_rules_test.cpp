/*
 * Checks the form's rules for each entry box as the user meets them: per-key filters, what a paste
 * may bring in, the checks run when a box or list is left, and the message boxes those checks
 * raise. The fixture builds a form with factory defaults and a ScriptedDialogs that collects every
 * message in `shown`, so tests assert on the texts, captions and icons instead of real windows.
 * Most tests are tables whose boxes are pointers to members of TForm1Parameters, resolved on the
 * form with `->*`; each case clears or sets the box text first, so no case depends on the one
 * before.
 */
#include "mainwindow/entry_rules.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "mainwindow/entry_messages.h"
#include "mainwindow/form1.h"
#include "support/scripted_dialogs.h"
#include "ui/views/bind.h"

namespace {

using P = TForm1Parameters;
using platform::dialogs::Icon;

class EntryRules : public ::testing::Test {
 protected:
  // Factory defaults first, so every box starts from known values and lists hold their items
  // before a case sets its own text or index.
  EntryRules() { f->SetDefaultParameters(); }

  // Types each character of `keys` into the box as the user would.
  static void Type(ui::Edit& box, const std::string& keys) {
    for (char k : keys) box.UserKeyPress(k);
  }

  // Leaves the box; true when the rule put the focus back into it.
  static bool Leave(ui::Control& box) {
    bool focusBack = false;
    // The lambda captures the local by reference, so it is removed again before returning; a later
    // focus request would otherwise write to a dead variable.
    box.FocusRequested = [&] { focusBack = true; };
    box.UserExit();
    box.FocusRequested = nullptr;
    return focusBack;
  }

  // Declared before `f`, so it is constructed before the form and destroyed after it, and it stays
  // alive for the form's whole lifetime.
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> f = std::make_unique<TForm1>();
};

TEST_F(EntryRules, TypedKeysPassEachBoxsFilter) {
  // A pointer to member lets one table cover many boxes; the loop resolves it on the live form.
  struct Case {
    ui::Edit P::*box;
    const char* start;
    const char* typed;
    const char* expected;
  };
  // Traced example for the first case: typing "0h1K2p3r4f5" into an empty Edit8 gives
  // "0*1#2P3R4F5". h becomes *, K becomes #, and p, r, f become capitals; the digits pass
  // unchanged. Backspace ("\b") still deletes in every filtered box.
  const std::vector<Case> cases = {
      // Telephone numbers: the keypad letters are replaced, the rest refused.
      {&P::Edit8, "", "0h1K2p3r4f5", "0*1#2P3R4F5"},
      {&P::Edit8, "", "HkPRF*#", "*#PRF*#"},
      {&P::Edit8, "12", "DA x-+.", "12"},
      {&P::Edit8, "123", "\b", "12"},
      {&P::Edit36, "", "1234567890123456789", "1234567890123456"},  // a record holds 16
      {&P::Edit75, "", "9h", "9*"},
      // Service password and confirm codes: digits only, 4 at most.
      {&P::Edit1, "", "1*a2#3P", "123"},
      {&P::Edit1, "", "123456", "1234"},
      {&P::Edit1, "12", "\b3", "13"},
      {&P::Edit3, "", "h7", "7"},
      {&P::Edit22, "", "9#8", "98"},
      // Two-character codes: digits and the star.
      {&P::Edit2, "", "1#*", "1*"},
      {&P::Edit2, "", "h12", "12"},
      {&P::Edit7, "", "*5", "*5"},
      {&P::Edit26, "", "P4", "4"},
      // Digits, star and hash.
      {&P::Edit30, "", "*#1", "*#"},
      {&P::Edit30, "", "Pk1", "1"},
      // The newer generation's numbers: 0..99, as the device holds them.
      {&P::Edit82, "", "1a-0,5", "10"},
      {&P::Edit76, "", "255", "25"},
      {&P::Edit77, "150", "\b", "15"},  // a device's value is shown whole and can be mended
  };
  for (const auto& c : cases) {
    ui::Edit& box = f.get()->*c.box;
    box.SetText(c.start);
    Type(box, c.typed);
    // The message names the box and its input, so a failing row in the table can be found.
    EXPECT_EQ(box.Text(), c.expected) << box.Name() << ": " << c.start << " + " << c.typed;
  }
}

TEST_F(EntryRules, EveryTelephoneNumberTakesTheKeypadLetters) {
  // The telephone boxes are gathered from two groups and checked with one input. "1hkfAD " keeps
  // only 1, *, # and F, because A, D and the blank are refused.
  std::vector<ui::Edit*> numbers = {&f->Edit8,  &f->Edit9,  &f->Edit10, &f->Edit11, &f->Edit12,
                                    &f->Edit13, &f->Edit14, &f->Edit15, &f->Edit16, &f->Edit25,
                                    &f->Edit27, &f->Edit28, &f->Edit29};
  ui::Edit* const fromEdit31[] = {
      &f->Edit31, &f->Edit32, &f->Edit33, &f->Edit34, &f->Edit35, &f->Edit36, &f->Edit37,
      &f->Edit38, &f->Edit39, &f->Edit40, &f->Edit41, &f->Edit42, &f->Edit43, &f->Edit44,
      &f->Edit45, &f->Edit46, &f->Edit47, &f->Edit48, &f->Edit49, &f->Edit50, &f->Edit51,
      &f->Edit52, &f->Edit53, &f->Edit54, &f->Edit55, &f->Edit56, &f->Edit57, &f->Edit58,
      &f->Edit59, &f->Edit60, &f->Edit61, &f->Edit62, &f->Edit63, &f->Edit64, &f->Edit65,
      &f->Edit66, &f->Edit67, &f->Edit68, &f->Edit69, &f->Edit70, &f->Edit71, &f->Edit72,
      &f->Edit73, &f->Edit74, &f->Edit75};
  // Appends the second group, so a single loop checks every box.
  numbers.insert(numbers.end(), std::begin(fromEdit31), std::end(fromEdit31));
  for (ui::Edit* box : numbers) {
    box->SetText("");
    Type(*box, "1hkfAD ");
    EXPECT_EQ(box->Text(), "1*#F") << box->Name();
  }
}

TEST_F(EntryRules, ListsCanOnlyBeChosenFrom) {
  for (ui::ComboBox* box : {&f->ComboBox1, &f->ComboBox45, &f->ComboBox66, &f->ComboBox88}) {
    box->SetItemIndex(1);
    // The first character of item 2 is typed, so each of these lists needs at least three items. A
    // refused key leaves the choice at 1.
    EXPECT_FALSE(box->UserKeyPress(box->Items()[2][0])) << box->Name();
    EXPECT_EQ(box->ItemIndex(), 1) << box->Name();
  }
  // The parallel-mode explanation only shows its text.
  char typed = 'a';
  // This is an ASSERT, so a missing handler ends the test here instead of calling an empty
  // handler.
  ASSERT_TRUE(f->Memo1.OnKeyPress);
  f->Memo1.OnKeyPress(typed);
  // The handler sets the key to 0, which swallows it, so nothing reaches the text.
  EXPECT_EQ(typed, 0);
  // The input function list has no filter: a key picks the item it starts with.
  f->ComboBox83.SetItemIndex(0);
  // Here the key is accepted and moves the choice to the item at index 1.
  EXPECT_TRUE(f->ComboBox83.UserKeyPress('C'));
  EXPECT_EQ(f->ComboBox83.ItemIndex(), 1);
}

TEST_F(EntryRules, APasswordOtherThanFourCharactersIsRefusedWithAWarning) {
  struct Case {
    const char* text;
    bool refused;
  };
  // Blanks around the text do not count toward the four characters, so " 1234 " passes. Three,
  // zero and five characters are refused.
  for (const Case c : {Case{"123", true}, Case{"", true}, Case{"12345", true},
                       Case{"1234", false}, Case{" 1234 ", false}}) {
    // Cleared for each case, so the size check counts only this case's message.
    dialogs->shown.clear();
    f->Edit1.SetText(c.text);
    EXPECT_EQ(Leave(f->Edit1), c.refused) << c.text;
    EXPECT_EQ(f->Edit1.Text(), c.text);  // the text is never changed
    ASSERT_EQ(dialogs->shown.size(), c.refused ? 1u : 0u) << c.text;
    if (!c.refused) continue;
    EXPECT_EQ(dialogs->shown[0].caption, "Password");
    EXPECT_EQ(dialogs->shown[0].text, "Password must have 4 digit");
    EXPECT_EQ(dialogs->shown[0].icon, Icon::Warning);
  }
}

// The Msg texts are changed just before leaving the boxes. The warnings must therefore read the
// form's current texts when they are shown. Edit1 gives the password warning; Edit2 gives the code
// message with an information icon.
TEST_F(EntryRules, MessagesTakeTheCurrentLanguageTexts) {
  f->MsgPassword = "Heslo";
  f->MsgPasswordHave4Digit = "Heslo musi mit 4 cislice";
  f->MsgInputFormat = "Format";
  f->MsgCodeLong2DigitBlank = "Kod 2 znaky";
  f->Edit1.SetText("1");
  Leave(f->Edit1);
  f->Edit2.SetText("1");
  Leave(f->Edit2);
  ASSERT_EQ(dialogs->shown.size(), 2u);
  EXPECT_EQ(dialogs->shown[0].caption, "Heslo");
  EXPECT_EQ(dialogs->shown[0].text, "Heslo musi mit 4 cislice");
  EXPECT_EQ(dialogs->shown[1].caption, "Format");
  EXPECT_EQ(dialogs->shown[1].text, "Kod 2 znaky");
  EXPECT_EQ(dialogs->shown[1].icon, Icon::Information);
}

// Only the first message takes a text from the form here. Both boxes carry the application title,
// no icon and a single OK button.
TEST_F(EntryRules, TheSettingsFileMessagesArePlainBoxesWithTheirLanguageTexts) {
  f->MsgNoFileSelected = "Keine Datei";
  ShowNoFileSelected(*f);
  ShowNotSettingsFile(*f);
  ASSERT_EQ(dialogs->shown.size(), 2u);
  EXPECT_EQ(dialogs->shown[0].text, "Keine Datei");
  EXPECT_EQ(dialogs->shown[1].text, "Selected file is not settings for Alarm Rezi ruvuzazezodo");
  for (const auto& shown : dialogs->shown) {
    EXPECT_EQ(shown.caption, platform::dialogs::ApplicationTitle());
    EXPECT_EQ(shown.icon, Icon::None);
    EXPECT_EQ(shown.buttons, platform::dialogs::Buttons::Ok);
  }
}

// Traced examples: "1*" becomes "*1", and "**" is cleared. " 1* " is trimmed and then reordered to
// "*1". A single character is refused, shows one message and keeps its text. Texts of three
// characters pass unchanged.
TEST_F(EntryRules, ACodeHasTwoCharactersOrNoneAndAStarTypedSecondMovesToTheFront) {
  struct Case {
    ui::Edit P::*box;
    const char* text;
    const char* expected;
    bool refused;
  };
  const std::vector<Case> cases = {
      {&P::Edit2, "1", "1", true},
      {&P::Edit2, "*", "*", true},
      {&P::Edit2, "1*", "*1", false},
      {&P::Edit2, "**", "", false},
      {&P::Edit2, "*1", "*1", false},
      {&P::Edit2, "12", "12", false},
      {&P::Edit2, "", "", false},
      {&P::Edit2, " 1* ", "*1", false},  // from a settings file: blanks do not count
      {&P::Edit2, "  ", "", false},
      {&P::Edit2, "123", "123", false},  // longer texts come only from code; left as they are
      {&P::Edit17, "4", "4", true},
      {&P::Edit20, "5*", "*5", false},
      {&P::Edit21, "**", "", false},
      {&P::Edit23, "3*", "*3", false},
      {&P::Edit24, "7", "7", true},
      {&P::Edit26, "**", "", false},
      // These share another box's rule and check themselves.
      {&P::Edit7, "5", "5", true},
      {&P::Edit18, "8*", "*8", false},
      {&P::Edit19, "**", "", false},
  };
  for (const auto& c : cases) {
    dialogs->shown.clear();
    // The row's member is resolved on this test's form.
    ui::Edit& box = f.get()->*c.box;
    box.SetText(c.text);
    EXPECT_EQ(Leave(box), c.refused) << box.Name() << " \"" << c.text << "\"";
    EXPECT_EQ(box.Text(), c.expected) << box.Name() << " \"" << c.text << "\"";
    ASSERT_EQ(dialogs->shown.size(), c.refused ? 1u : 0u) << box.Name() << " " << c.text;
    if (c.refused) {
      EXPECT_EQ(dialogs->shown[0].text, "Code must be long 2 digit or blank");
    }
  }
}

// Edit23 holds a text that would be refused if it were checked. Leaving Edit7 shows no message and
// leaves Edit23 unchanged, so only the box that was left is checked.
TEST_F(EntryRules, ASharedCodeRuleLeavesTheOtherBoxAlone) {
  f->Edit23.SetText("1");
  f->Edit7.SetText("2*");
  EXPECT_FALSE(Leave(f->Edit7));
  EXPECT_EQ(f->Edit7.Text(), "*2");
  EXPECT_EQ(f->Edit23.Text(), "1");
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(EntryRules, AListLeftWithoutAChoiceGetsItsDefault) {
  struct Case {
    ui::ComboBox P::*box;
    int index;
    const char* text;
  };
  // Each row gives the index and text a list gets when it is left without a choice. nullptr skips
  // the text check for lists whose items vary.
  const std::vector<Case> cases = {
      {&P::ComboBox1, 2, "375-475"}, {&P::ComboBox2, 2, "4"},    {&P::ComboBox3, 2, "3"},
      {&P::ComboBox4, 6, "-10"},     {&P::ComboBox5, 0, "2.2"},  {&P::ComboBox6, 1, "-9"},
      {&P::ComboBox7, 7, "8"},       {&P::ComboBox8, 7, "8"},    {&P::ComboBox9, 7, "8"},
      {&P::ComboBox10, 6, "-10"},    {&P::ComboBox11, 2, "240"}, {&P::ComboBox12, 1, "2"},
      {&P::ComboBox13, 1, "4.5"},    {&P::ComboBox14, 0, "off"}, {&P::ComboBox15, 1, "Type 1"},
      {&P::ComboBox16, 0, "1"},      {&P::ComboBox17, 2, "2"},   {&P::ComboBox18, 15, "2.5"},
      {&P::ComboBox19, 0, "1"},      {&P::ComboBox20, 0, "1"},   {&P::ComboBox21, 0, "1"},
      {&P::ComboBox22, 1, "1"},      {&P::ComboBox23, 1, "1"},   {&P::ComboBox24, 4, "4"},
      {&P::ComboBox25, 0, "1"},      {&P::ComboBox26, 0, "1"},   {&P::ComboBox27, 6, "100"},
      {&P::ComboBox28, 6, "100"},    {&P::ComboBox29, 0, "100"}, {&P::ComboBox30, 3, "800"},
      {&P::ComboBox31, 0, "0"},      {&P::ComboBox32, 8, "12"},  {&P::ComboBox33, 0, "0"},
      {&P::ComboBox34, 10, "11"},    {&P::ComboBox35, 10, "11"}, {&P::ComboBox36, 0, "0"},
      {&P::ComboBox37, 9, "10"},     {&P::ComboBox38, 9, "100000"}, {&P::ComboBox39, 3, "4"},
      {&P::ComboBox40, 3, "4"},      {&P::ComboBox41, 0, "0"},   {&P::ComboBox42, 4, "5"},
      {&P::ComboBox43, 15, "25"},    {&P::ComboBox44, 2, "3"},   {&P::ComboBox46, 0, "0"},
      {&P::ComboBox47, 10, "11"},    {&P::ComboBox48, 10, "11"}, {&P::ComboBox49, 10, "11"},
      {&P::ComboBox50, 10, "11"},    {&P::ComboBox51, 10, "11"}, {&P::ComboBox52, 0, "sec"},
      {&P::ComboBox53, 0, "sec"},    {&P::ComboBox54, 0, "sec"}, {&P::ComboBox55, 0, "sec"},
      {&P::ComboBox56, 0, "sec"},    {&P::ComboBox57, 0, "sec"}, {&P::ComboBox58, 0, "sec"},
      {&P::ComboBox59, 0, "sec"},    {&P::ComboBox60, 0, nullptr},  // items follow the generation
      {&P::ComboBox69, 0, "1"},      {&P::ComboBox71, 0, nullptr}, {&P::ComboBox72, 0, "1"},
      {&P::ComboBox73, 0, "1"},      {&P::ComboBox74, 0, "1"},   {&P::ComboBox75, 0, "1"},
      {&P::ComboBox76, 0, "1"},      {&P::ComboBox77, 0, "1"},   {&P::ComboBox78, 0, "1"},
      {&P::ComboBox79, 10, nullptr}, {&P::ComboBox80, 0, "sec"}, {&P::ComboBox81, 0, "1"},
      {&P::ComboBox82, 0, "1"},      {&P::ComboBox88, 1, "1"},
  };
  for (const auto& c : cases) {
    ui::ComboBox& box = f.get()->*c.box;
    // -1 means no choice. Leaving then sets the default and puts the focus back, which is why
    // Leave returns true.
    box.SetItemIndex(-1);
    EXPECT_TRUE(Leave(box)) << box.Name();
    EXPECT_EQ(box.ItemIndex(), c.index) << box.Name();
    if (c.text) {
      EXPECT_EQ(box.Text(), c.text) << box.Name();
    }
    // A list that shows a choice is left alone.
    box.SetItemIndex(c.index == 0 ? 1 : 0);
    const int chosen = box.ItemIndex();
    EXPECT_FALSE(Leave(box)) << box.Name();
    EXPECT_EQ(box.ItemIndex(), chosen) << box.Name();
  }
  // Setting defaults never raises a message, across all the lists above.
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(EntryRules, TheFirstConfirmKeyHasNoDefaultButUpdatesTheKeyLabels) {
  // This list has no default and stays at -1. Leaving it still clears Label12, and the focus is
  // not put back.
  f->ComboBox45.SetItemIndex(-1);
  f->Label12.SetCaption("x");
  EXPECT_FALSE(Leave(f->ComboBox45));
  EXPECT_EQ(f->ComboBox45.ItemIndex(), -1);
  EXPECT_EQ(f->Label12.Caption(), "");
}

// When both are empty, the overview twin and its page list both take the default 7. When only the
// twin is empty, it copies the page list's choice (3) instead of its own default.
TEST_F(EntryRules, AnOverviewTwinLeftEmptyShowsWhatItsPageListWrites) {
  // Both empty: both get the default.
  f->ComboBox7.SetItemIndex(-1);
  f->ComboBox66.SetItemIndex(-1);
  EXPECT_TRUE(Leave(f->ComboBox66));
  EXPECT_EQ(f->ComboBox66.ItemIndex(), 7);
  EXPECT_EQ(f->ComboBox7.ItemIndex(), 7);
  // The page list has a choice the twin does not show yet: the twin takes it.
  f->ComboBox18.SetItemIndex(3);
  f->ComboBox62.SetItemIndex(-1);
  EXPECT_TRUE(Leave(f->ComboBox62));
  EXPECT_EQ(f->ComboBox62.ItemIndex(), 3);
  EXPECT_EQ(f->ComboBox18.ItemIndex(), 3);
}

// A paste goes through the same filter as typing; what was there before stays as it is.
TEST_F(EntryRules, APasteCannotBringInRefusedCharacters) {
  // Each case gives the box text before the paste and the whole text after it. The filter applies
  // only to inserted characters. A "D" already present stays, although typing a "D" is refused.
  struct Case {
    ui::Edit P::*box;
    const char* before;
    const char* pasted;  // the whole text after the paste
    const char* expected;
  };
  const std::vector<Case> cases = {
      {&P::Edit8, "", "12ab-h3 k", "12*3#"},
      {&P::Edit8, "D12", "D12p9x", "D12P9"},  // a "D" read from the device stays
      {&P::Edit8, "123", "1\xC3\xA4" "23", "123"},  // a character no filter can judge
      {&P::Edit1, "", "12ab", "12"},
      {&P::Edit1, "1234", "", ""},  // clearing is no insertion
      {&P::Edit2, "", "1#", "1"},
      {&P::Edit30, "", "#x", "#"},
  };
  for (const auto& c : cases) {
    ui::Edit& box = f.get()->*c.box;
    box.SetText(c.before);
    // Stands for a user edit that replaces the whole text at once, as a paste does.
    box.UserSetText(c.pasted);
    EXPECT_EQ(box.Text(), c.expected) << box.Name() << ": " << c.pasted;
  }
  // An overview number passes the filtered text on to its page.
  f->Edit27.SetText("");
  f->Edit27.UserSetText("5h6Z");
  EXPECT_EQ(f->Edit27.Text(), "5*6");
  EXPECT_EQ(f->Edit8.Text(), "5*6");
}

TEST_F(EntryRules, APasteInTheWindowIsFilteredToo) {
  // A real line edit bound to the model, so the paste path of the widget itself is exercised.
  QLineEdit widget;
  ui::Bind(f->Edit9, &widget);
  f->Edit9.SetText("0");
  // The cursor sits after "0", so the pasted characters are appended. "12 ab h" keeps 1, 2 and h
  // as *, giving "012*".
  widget.setCursorPosition(1);
  QGuiApplication::clipboard()->setText("12 ab h");
  widget.paste();  // as the context menu's Paste does
  EXPECT_EQ(f->Edit9.Text(), "012*");
  // The widget and the model must agree after the filtered paste.
  EXPECT_EQ(widget.text(), "012*");
}

}  // namespace
