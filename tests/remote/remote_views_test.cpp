/*
 * Checks that each Qt view built over a remote window mirrors that window's controls. Each test
 * wraps a form in a `FormWindow` and calls its `Build...View` function. It then changes the form's
 * controls and finds the matching Qt widget by type, or by the text just set, to check its text,
 * enabled and checked state, echo mode, style-sheet colour, progress range, list rows and
 * visibility. The write and compare tests point the globals `Form12` and `Form7` at local forms
 * only while their window exists.
 */
#include "remote/views/remote_views.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "remote/form12.h"
#include "remote/form7.h"
#include "remote/views/remote_window_views.h"

#include "remote_fixture.h"
#include "ui/views/form_window.h"

using RemoteViewsTest = RemoteTest;

TEST_F(RemoteViewsTest, SelectionWindowMasksThePasswordAndFollowsItsControls) {
  ui::views::FormWindow window(Dial());
  BuildSelectionWindowView(Dial(), window);
  Dial().Edit2.SetText("4321");
  QLineEdit* password = nullptr;
  // The field is found by the value set after the view was built, so finding it also shows the
  // edit followed that later `SetText`.
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    if (edit->text() == "4321") password = edit;
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);

  Dial().Label3.SetCaption("Connecting");
  // `Rgb(255, 0, 255)` should show up as the hex text "ff00ff" in the label's style sheet.
  Dial().Label3.SetColor(remote::Rgb(255, 0, 255));
  QLabel* lamp = nullptr;
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == "Connecting") lamp = label;
  ASSERT_NE(lamp, nullptr);
  EXPECT_NE(lamp->styleSheet().indexOf("ff00ff"), -1);
}

TEST_F(RemoteViewsTest, ReadAndInfoWindowsBuild) {
  ui::views::FormWindow read(Read());
  BuildRemoteReadWindowView(Read(), read);
  bool found = false;
  for (QPushButton* b : read.findChildren<QPushButton*>()) found |= b->text() == "Read data";
  EXPECT_TRUE(found);
  TForm5 info;
  ui::views::FormWindow infoWindow(info);
  BuildInfoWindowView(info, infoWindow);
  // The info window's view is expected to hold exactly one label.
  EXPECT_EQ(infoWindow.findChildren<QLabel*>().size(), 1);
}

namespace {

// Returns the first child of type `Widget` whose text equals `text`, or nullptr if there is none,
// so callers assert before using the result.
template <typename Widget>
Widget* FindByText(QWidget& window, const QString& text) {
  for (Widget* w : window.findChildren<Widget*>())
    if (w->text() == text) return w;
  return nullptr;
}

}  // namespace

TEST_F(RemoteViewsTest, SelectionWindowFollowsItsFieldsAndShowsAndCloses) {
  ui::views::FormWindow window(Dial());
  BuildSelectionWindowView(Dial(), window);
  Dial().Edit1.SetText("0000555");
  QLineEdit* number = FindByText<QLineEdit>(window, "0000555");
  ASSERT_NE(number, nullptr);
  // Disabling the form's edit must disable the Qt field found earlier; it is the same widget, not
  // a rebuilt one.
  Dial().Edit1.SetEnabled(false);
  EXPECT_FALSE(number->isEnabled());
  Dial().Show();
  EXPECT_TRUE(window.isVisible());
  Dial().Close();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RemoteViewsTest, ReadWindowFollowsItsTicksAndCounter) {
  ui::views::FormWindow window(Read());
  BuildRemoteReadWindowView(Read(), window);
  Read().Show();
  EXPECT_TRUE(window.isVisible());
  Read().Label5.SetCaption("7");
  EXPECT_NE(FindByText<QLabel>(window, "7"), nullptr);
  Read().CheckBox1.SetCaption("Parameters");
  QCheckBox* box = FindByText<QCheckBox>(window, "Parameters");
  ASSERT_NE(box, nullptr);
  Read().CheckBox1.SetChecked(false);
  EXPECT_FALSE(box->isChecked());
  Read().CheckBox1.SetChecked(true);
  EXPECT_TRUE(box->isChecked());
  Read().Close();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RemoteViewsTest, WriteWindowFollowsItsGroupsProgressAndLamp) {
  TForm12 write;
  Form12 = &write;
  {
    ui::views::FormWindow window(write);
    BuildRemoteWriteWindowView(write, window);
    write.Show();
    EXPECT_TRUE(window.isVisible());
    write.Button1.SetCaption("Write data");
    QPushButton* start = FindByText<QPushButton>(window, "Write data");
    ASSERT_NE(start, nullptr);
    write.Button1.SetEnabled(false);
    EXPECT_FALSE(start->isEnabled());
    write.Button1.SetEnabled(true);

    write.CheckBox8.SetCaption("Lift parameters");
    QCheckBox* lift = FindByText<QCheckBox>(window, "Lift parameters");
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->isChecked()) << "every group is ticked at show";
    write.CheckBox8.SetChecked(false);
    EXPECT_FALSE(lift->isChecked());
    write.CheckBox8.SetEnabled(false);
    EXPECT_FALSE(lift->isEnabled());

    // A range of 0..9 with position 4 should reach the Qt bar as maximum 9 and value 4.
    write.ProgressBar1.SetRange(0, 9);
    write.ProgressBar1.SetPosition(4);
    QProgressBar* bar = window.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->value(), 4);

    // The group label is the status lamp.
    write.Label1.SetCaption("5");
    QLabel* lamp = FindByText<QLabel>(window, "5");
    ASSERT_NE(lamp, nullptr);
    write.Label1.SetColor(remote::Rgb(255, 0, 0));
    EXPECT_NE(lamp->styleSheet().indexOf("ff0000"), -1) << lamp->styleSheet().toStdString();
    // Going back to the button-face colour must take the red out of the style sheet again.
    write.Label1.SetColor(remote::kButtonFace);
    EXPECT_EQ(lamp->styleSheet().indexOf("ff0000"), -1);

    write.Close();
    EXPECT_FALSE(window.isVisible());
  }
  Form12 = nullptr;
}

TEST_F(RemoteViewsTest, CompareWindowListsItsLinesAndShowsAndCloses) {
  TForm7 compare;
  Form7 = &compare;
  {
    ui::views::FormWindow window(compare);
    BuildCompareWindowView(compare, window);
    compare.Show();
    EXPECT_TRUE(window.isVisible());
    QListWidget* list = window.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // The list starts with exactly as many rows as `ListBox1`, before any items are set.
    EXPECT_EQ(list->count(), compare.ListBox1.Count());
    // Setting two items replaces the rows, so the count becomes 2 and row 1 holds the second
    // string.
    compare.ListBox1.SetItems({"heading", "a line"});
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "a line");
    compare.Button2.SetCaption("Use new reading value");
    EXPECT_NE(FindByText<QPushButton>(window, "Use new reading value"), nullptr);
    // Clicking `Button4` on the compare form is expected to close it, and the Qt window follows.
    compare.Button4.UserClick();
    EXPECT_FALSE(window.isVisible());
  }
  Form7 = nullptr;
}
