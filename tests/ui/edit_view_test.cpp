/*
 * Tests the Qt views bound to Edit and Memo controls. Keys, pastes and input-method commits typed
 * into a QLineEdit go through the control's filter and MaxLength, and the widget shows the
 * control's text. Text from code is shown whole and fires nothing. Focus tests check two things:
 * an OnExit handler that takes the focus back keeps it without entering the next box, and closing
 * a window is no exit. Memo views are read-only and receive long texts in slices over event-loop
 * turns, and LimitInsertion cuts only the inserted part to fit the limit.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

#include "ui/text_controls.h"
#include "ui/views/bind.h"
#include "ui/views/key_input.h"
#include "view_test_support.h"

namespace {

// Like the headless tests' phone filter, but with no p-to-P rule.
void PhoneKeys(char& key) {
  if (key == 'h' || key == 'H') key = '*';
  else if (key == 'k' || key == 'K') key = '#';
  else if (key != 8 && (key < '0' || key > '9') && key != '*' && key != '#') key = 0;
}

// Only digits and Backspace pass; any other key code, control keys included, is set to 0.
void DigitKeys(char& key) {
  if (key != 8 && (key < '0' || key > '9')) key = 0;
}

// Fixture: control is bound to widget in SetUp, and changes records the control's text at each
// OnChange.
class EditViewTest : public ::testing::Test {
 protected:
  ui::Edit control{"Edit8"};
  QLineEdit widget;
  std::vector<std::string> changes;
  void SetUp() override {
    control.OnChange = [this] { changes.push_back(control.Text()); };
    ui::Bind(control, &widget);
  }
};

TEST_F(EditViewTest, EveryTypedKeyPassesTheControlsFilterAndMaxLength) {
  control.OnKeyPress = PhoneKeys;
  control.SetMaxLength(4);
  TypeText(&widget, "0hxK12");
  // Of 0hxK12, x is refused by the filter and 2 by the limit of 4, leaving 0*#1.
  EXPECT_EQ(control.Text(), "0*#1");
  EXPECT_EQ(widget.text(), "0*#1");
  // One OnChange per accepted key; the refused x and the cut 2 add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"0", "0*", "0*#", "0*#1"}));
  // Backspace typed in the widget passes PhoneKeys and removes the last character.
  PressBackspace(&widget);
  EXPECT_EQ(widget.text(), "0*#");
}

TEST_F(EditViewTest, TextFromCodeIsShownWholeAndFiresNothing) {
  control.SetMaxLength(2);
  control.SetText("12345");
  EXPECT_EQ(widget.text(), "12345");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditViewTest, TypingReplacesTheWidgetsSelection) {
  control.SetMaxLength(4);
  control.SetText("1234");
  widget.setSelection(1, 2);
  TypeText(&widget, "9");
  EXPECT_EQ(control.Text(), "194");
  // The 9 replaces 23 and leaves the cursor at 2, where the next key goes in, giving 1954 at the
  // limit.
  EXPECT_EQ(widget.cursorPosition(), 2);
  TypeText(&widget, "5");
  EXPECT_EQ(control.Text(), "1954");
}

TEST_F(EditViewTest, APasteIsCutToMaxLengthAndRefusedByADigitsOnlyFilterAsOnThePlatform) {
  control.SetMaxLength(4);
  QGuiApplication::clipboard()->setText("123456");
  // Ctrl+V with six digits on the clipboard: the insertion is cut to four.
  PressKey(&widget, Qt::Key_V, {}, Qt::ControlModifier);
  EXPECT_EQ(control.Text(), "1234");
  EXPECT_EQ(widget.text(), "1234");

  control.SetText("");
  control.OnKeyPress = DigitKeys;  // refuses Ctrl+V (22) too
  PressKey(&widget, Qt::Key_V, {}, Qt::ControlModifier);
  // The whole paste is refused, not filtered character by character.
  EXPECT_EQ(control.Text(), "");
}

TEST_F(EditViewTest, ReadOnlyIsMirroredAndKeysChangeNothing) {
  control.SetText("abc");
  control.SetReadOnly(true);
  EXPECT_TRUE(widget.isReadOnly());
  TypeText(&widget, "x");
  // The key is dropped, so the widget keeps the control's text.
  EXPECT_EQ(widget.text(), "abc");
}

TEST(EditViewFocus, AnExitRuleThatPutsTheFocusBackKeepsItWithoutEnteringTheNextBox) {
  ui::Edit edit1("Edit1"), edit2("Edit2");
  TestWindow window;
  auto* w1 = window.Add(new QLineEdit);
  auto* w2 = window.Add(new QLineEdit);
  ui::Bind(edit1, w1);
  ui::Bind(edit2, w2);
  int exits1 = 0, enters2 = 0, exits2 = 0;
  edit1.OnExit = [&] {
    ++exits1;
    if (edit1.Text().size() != 4) edit1.SetFocus();  // the password rule
  };
  edit2.OnEnter = [&] { ++enters2; };
  edit2.OnExit = [&] { ++exits2; };
  window.Show();
  w1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(w1->hasFocus());

  w2->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // edit1's exit rule undoes the move to w2: edit2 sees neither an enter nor an exit, and w1 keeps
  // the focus.
  EXPECT_EQ(exits1, 1);
  EXPECT_TRUE(w1->hasFocus());
  EXPECT_EQ(enters2, 0);
  EXPECT_EQ(exits2, 0);

  // With four characters the rule lets the focus go, so edit1 exits a second time and edit2 enters
  // once.
  edit1.SetText("1234");
  w2->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(w2->hasFocus());
  EXPECT_EQ(exits1, 2);
  EXPECT_EQ(enters2, 1);
}

TEST(EditViewFocus, ClosingAWindowWhoseFocusedEditHasAnExitRuleIsSafe) {
  ui::Edit edit("Edit2");
  int exits = 0;
  edit.OnExit = [&] {
    ++exits;
    edit.SetText("changed on exit");
    edit.SetFocus();
  };
  {
    TestWindow window;
    auto* widget = window.Add(new QLineEdit);
    auto* other = window.Add(new QLineEdit);
    ui::Bind(edit, widget);
    window.Show();
    widget->setFocus(Qt::TabFocusReason);
    (void)other;
  }
  // The bound widget is gone, and the control must still take text.
  EXPECT_NO_FATAL_FAILURE(edit.SetText("after"));
  EXPECT_EQ(exits, 0);  // a window going away is no exit from its boxes
}

TEST(MemoView, ShowsTheLinesAndKeysOnlyReachTheFilter) {
  ui::Memo control("Memo1");
  QPlainTextEdit widget;
  int keys = 0;
  control.OnKeyPress = [&](char& key) { ++keys; key = 0; };
  control.SetLines({"first", "second"});
  ui::Bind(control, &widget);
  // SetLines came before Bind, so Bind shows the existing lines joined by newlines, in a read-only
  // widget.
  EXPECT_EQ(widget.toPlainText(), "first\nsecond");
  EXPECT_TRUE(widget.isReadOnly());
  TypeText(&widget, "ab");
  // Each typed key reaches OnKeyPress, which sets it to 0, so the text is unchanged.
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(widget.toPlainText(), "first\nsecond");
}

TEST(MemoView, ALongTextComesInSlicesAndAddedLinesAreAppended) {
  ui::Memo control("Memo2");
  QPlainTextEdit widget;
  ui::Bind(control, &widget);
  std::vector<std::string> lines;
  QStringList expected;
  for (int i = 0; i < 1000; ++i) {
    lines.push_back("line " + std::to_string(i));
    expected << QString::fromStdString(lines.back());
  }
  control.SetLines(lines);
  // One slice at once; the rest on the next turns of the event loop, the top still in view.
  EXPECT_EQ(static_cast<size_t>(widget.blockCount()), ui::views::MemoView::kLinesPerTurn);
  // The rest arrives over later turns, and the test expects the whole text after five.
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(widget.toPlainText(), expected.join('\n'));
  EXPECT_EQ(widget.verticalScrollBar()->value(), 0);
  // Add appends at the end of the sliced text, empty lines included.
  control.Add("");
  control.Add("last");
  EXPECT_EQ(widget.toPlainText(), expected.join('\n') + "\n\nlast");
  // SetLines replaces the whole text, and Clear empties it.
  control.SetLines({"new"});
  EXPECT_EQ(widget.toPlainText(), "new");
  control.Clear();
  EXPECT_EQ(widget.toPlainText(), "");
  control.Add("");
  control.Add("b");
  // After Clear, the empty string becomes the first line, so the text is a newline followed by b.
  EXPECT_EQ(widget.toPlainText(), "\nb");
}

TEST(LimitInsertion, CutsOnlyWhatWasInsertedToFitMaxLength) {
  struct Case {
    const char* before;
    const char* after;
    int maxLength;
    const char* expected;
  };
  // Each case gives the text before and after an edit; only the added part is cut, so in 12 to
  // 1abcd2 with a limit of 4 two of the four added characters fit, giving 1ab2.
  const std::vector<Case> cases = {
      {"", "123456", 4, "1234"},
      {"12", "1abcd2", 4, "1ab2"},
      {"12", "12345", 0, "12345"},      // no limit
      {"123456", "1234567", 4, "123456"},  // a text from code stays, nothing more goes in
      {"123456", "12346", 4, "12346"},  // shrinking is always taken
      {"", "\xC3\xA4\xC3\xB6", 3, "\xC3\xA4"},  // whole characters only
  };
  // In the last case the limit counts bytes: 3 would split the second two-byte character, so only
  // the first is kept.
  for (const auto& c : cases)
    EXPECT_EQ(ui::views::LimitInsertion(c.before, c.after, c.maxLength), c.expected)
        << c.before << " -> " << c.after;
}

}  // namespace

namespace {

TEST(EditViewInputMethod, ComposedCharactersPassTheKeyFilterToo) {
  ui::Edit control("Edit9");
  control.OnKeyPress = PhoneKeys;
  QLineEdit widget;
  ui::Bind(control, &widget);
  // Commits arrive as QInputMethodEvent: h becomes *, the accented character is refused by the
  // filter, and 7 passes.
  for (const char* commit : {"h", "\xC3\xA9", "7"}) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(commit));
    QCoreApplication::sendEvent(&widget, &event);
  }
  EXPECT_EQ(control.Text(), "*7");
  EXPECT_EQ(widget.text(), "*7");
}

}  // namespace
