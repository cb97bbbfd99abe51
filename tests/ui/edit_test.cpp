/*
 * Tests the headless Edit and Memo text controls. Text set from code is kept whole and fires
 * nothing. User input (single keys, typed text and pasted text) passes the OnKeyPress filter and
 * MaxLength before it changes the text and runs OnChange. The filter can replace a key, or set it
 * to 0 to refuse it; Backspace (8) passes it and removes a whole character. Read-only or disabled
 * edits take no keys, a throwing filter drops the key and shows a message, and a Memo's keys only
 * reach the filter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"
#include "ui/text_controls.h"

namespace {

// A telephone-number style filter: digits and a few letters, some replaced.
void PhoneKeys(char& key) {
  switch (key) {
    case 'h': case 'H': key = '*'; break;
    case 'k': case 'K': key = '#'; break;
    // Only a lower-case p is changed; an upper-case P passes unchanged on the next case.
    case 'p': key = 'P'; break;
    // Backspace (8) must pass, or the user could not delete anything.
    case '*': case '#': case 'P': case 8: break;
    default:
      // Any other key outside the digits is refused by setting it to 0.
      if (key < '0' || key > '9') key = 0;
  }
}

TEST(Edit, TextFromCodeIsKeptWholeAndRunsNothing) {
  ui::Edit edit("Edit8");
  edit.SetMaxLength(4);
  int changes = 0;
  edit.OnChange = [&] { ++changes; };
  // MaxLength 4 limits only the user's typing, so this ten-character text from code stays whole.
  edit.SetText("0123456789");
  EXPECT_EQ(edit.Text(), "0123456789");
  EXPECT_EQ(changes, 0);
}

TEST(Edit, TypedKeysPassTheFilterAndMaxLength) {
  struct Case {
    const char* start;
    const char* typed;
    int maxLength;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"", "0h1K2p", 0, "0*1#2P"},     // replaced keys
      {"12", "DA x", 0, "12"},          // refused keys
      {"", "123456", 4, "1234"},        // the user's typing stops at MaxLength
      {"123456", "7", 4, "123456"},     // a longer text from code is not cut, nor grown
      {"123456", "\b\b\b7", 4, "1237"}, // Backspace passes the filter and makes room
      {"", "\b", 4, ""},
  };
  for (const auto& c : cases) {
    ui::Edit edit("Edit8");
    edit.OnKeyPress = PhoneKeys;
    edit.SetMaxLength(c.maxLength);
    edit.SetText(c.start);
    // Each character goes through UserKeyPress as one key, with the filter and the limit applied
    // per key; for example, "\b\b\b7" on 123456 first leaves 123, then 7 fits under the limit of
    // 4.
    for (const char* k = c.typed; *k; ++k) edit.UserKeyPress(*k);
    EXPECT_EQ(edit.Text(), c.expected) << c.start << " + " << c.typed;
  }
}

TEST(Edit, TypingReplacesTheSelectionAtTheCaretAndRunsOnChangePerKey) {
  ui::Edit edit("Edit1");
  edit.SetMaxLength(4);
  std::vector<std::string> seen;
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  edit.SetText("1234");
  edit.SetSelection(1, 2);  // "23"
  EXPECT_TRUE(edit.UserKeyPress('9'));  // fits: the selection goes
  EXPECT_EQ(edit.Text(), "194");
  // The caret sits just after the inserted 9, at 2.
  EXPECT_EQ(edit.SelStart(), 2);
  // Two Backspaces from caret 2 remove 9 and then 1, leaving 4; seen gets one entry per key.
  edit.UserKeyPress(8);
  edit.UserKeyPress(8);
  EXPECT_EQ(edit.Text(), "4");
  EXPECT_EQ(seen, (std::vector<std::string>{"194", "14", "4"}));
}

TEST(Edit, WhatAPasteAddsPassesTheFilterAndTheRestStays) {
  ui::Edit filtered("Edit8"), plain("Edit9");
  filtered.OnKeyPress = PhoneKeys;
  std::vector<std::string> seen;
  filtered.OnChange = [&] { seen.push_back(filtered.Text()); };
  filtered.SetText("A1");  // from code: kept although the filter would refuse "A"
  // Only what the paste adds is filtered: x is refused, h becomes *, the two-byte a-umlaut is
  // refused, and the A already there stays, giving A1*23.
  filtered.UserSetText("A1xh2\xC3\xA4" "3");
  EXPECT_EQ(filtered.Text(), "A1*23");
  filtered.UserSetText("xA1*23");  // added in front
  EXPECT_EQ(filtered.Text(), "A1*23");
  EXPECT_EQ(seen, (std::vector<std::string>{"A1*23"}));  // nothing changed the second time
  plain.UserSetText("xh\xC3\xA4");
  // Without a filter, the pasted text goes in unchanged, multi-byte character included.
  EXPECT_EQ(plain.Text(), "xh\xC3\xA4");
}

TEST(Edit, ReadOnlyOrDisabledEditTakesNoKeys) {
  ui::Edit edit("Edit2");
  int filtered = 0;
  edit.OnKeyPress = [&](char&) { ++filtered; };
  edit.SetReadOnly(true);
  EXPECT_FALSE(edit.UserKeyPress('1'));
  EXPECT_EQ(filtered, 1);  // the filter still sees the key, as on the platform
  edit.SetReadOnly(false);
  edit.SetEnabled(false);
  // Disabled also refuses the key, so the text stays empty.
  EXPECT_FALSE(edit.UserKeyPress('1'));
  EXPECT_EQ(edit.Text(), "");
}

TEST(Edit, TextNoFilterCanJudgeIsRefusedWhereThereIsAFilter) {
  ui::Edit plain("Edit3"), filtered("Edit4");
  filtered.OnKeyPress = [](char&) {};
  EXPECT_TRUE(plain.UserTypeText("\xC3\xA4"));  // a-umlaut
  EXPECT_FALSE(filtered.UserTypeText("\xC3\xA4"));
  EXPECT_EQ(plain.Text(), "\xC3\xA4");
  plain.UserKeyPress(8);  // removes the whole character
  EXPECT_EQ(plain.Text(), "");
}

TEST(Edit, AFailingKeyFilterDropsTheKeyAndShowsAMessage) {
  ScriptedDialogs dialogs;
  ui::Edit edit("Edit5");
  edit.OnKeyPress = [](char&) { throw std::runtime_error("filter failed"); };
  // False means the key was not taken.
  EXPECT_FALSE(edit.UserKeyPress('1'));
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(dialogs->Texts(), (std::vector<std::string>{"filter failed"}));
}

TEST(Memo, KeysOnlyReachTheFilter) {
  ui::Memo memo("Memo1");
  memo.SetLines({"help"});
  int keys = 0;
  memo.OnKeyPress = [&](char& key) { ++keys; key = 0; };
  // The filter sets each key to 0, so Lines stay as set.
  memo.UserKeyPress('a');
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"help"}));
}

}  // namespace
