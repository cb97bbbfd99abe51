#include "remote/views/remote_views.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "remote_fixture.h"
#include "ui/views/form_window.h"

using RemoteViewsTest = RemoteTest;

TEST_F(RemoteViewsTest, SelectionWindowMasksThePasswordAndFollowsItsControls) {
  ui::views::FormWindow window(Dial());
  BuildSelectionWindowView(Dial(), window);
  Dial().Edit2.SetText("4321");
  QLineEdit* password = nullptr;
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    if (edit->text() == "4321") password = edit;
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);

  Dial().Label3.SetCaption("Connecting");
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
  EXPECT_EQ(infoWindow.findChildren<QLabel*>().size(), 1);
}
