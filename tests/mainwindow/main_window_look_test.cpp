// What the main window draws: its lamps in the colours the program gives them, the I/O labels
// framed, the group boxes with bold captions.
#include <gtest/gtest.h>

#include <QImage>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStatusBar>

#include <vector>

#include "controls/colors.h"
#include "controls/render_helpers.h"
#include "controls/theme.h"
#include "mainwindow/form1.h"
#include "mainwindow/page_handlers.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/main_window_view.h"

namespace {

using controls::testing::At;
using controls::testing::Rgb;
using mainwindow::views::BoundControls;

class MainWindowLook : public ::testing::Test {
 protected:
  MainWindowLook() {
    BuildMainWindowView(form, window, &bound);
    window.show();
  }

  QImage Grab(const char* name) {
    QWidget* widget = bound.WidgetOf(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget ? widget->grab().toImage() : QImage();
  }
  static QRgb Centre(const QImage& image) { return At(image, image.width() / 2, image.height() / 2); }

  controls::testing::ClassicThemeScope classic;
  TForm1 form;
  QMainWindow window;
  BoundControls bound;
};

TEST_F(MainWindowLook, StateLampsShowTheColoursTheProgramGivesThem) {
  // A caption-free spot: the lamps' captions sit in the middle, so look beside them.
  auto fill = [&](const char* name) {
    const QImage image = Grab(name);
    return At(image, 3, 3);
  };
  form.LuxLabel1.SetColor(controls::clGreen);
  form.LuxLabel4.SetColor(controls::clRed);
  EXPECT_EQ(fill("LuxLabel1"), Rgb(controls::clGreen));
  EXPECT_EQ(fill("LuxLabel4"), Rgb(controls::clRed));

  form.NewGeneration = true;
  form.KeptStatusBit0 = 0;
  form.KeptStatusBit1 = 1;
  form.LuxLabel1.OnDblClick();  // the user's double click toggles bit 0 on
  EXPECT_EQ(fill("LuxLabel1"), Rgb(controls::clLime));
  EXPECT_EQ(fill("LuxLabel4"), Rgb(controls::clLime));
  form.LuxLabel4.OnDblClick();
  EXPECT_EQ(fill("LuxLabel4"), Rgb(controls::clRed));
}

TEST_F(MainWindowLook, LampsAreFramedSquaresWithTheirCaptionCentred) {
  const QImage lamp = Grab("LuxLabel1");
  EXPECT_EQ(lamp.width(), lamp.height());
  EXPECT_EQ(At(lamp, 0, lamp.height() / 2), Rgb(controls::clBtnShadow));  // the 1-pixel frame
  // The caption "S" is drawn round the middle, in the font colour.
  bool ink = false;
  for (int x = lamp.width() / 2 - 3; x <= lamp.width() / 2 + 3; ++x)
    for (int y = lamp.height() / 2 - 4; y <= lamp.height() / 2 + 4; ++y)
      ink = ink || At(lamp, x, y) != At(lamp, 3, 3);
  EXPECT_TRUE(ink);
}

TEST_F(MainWindowLook, InputOutputLabelsHaveARaisedEdgeAndAHighlightFrame) {
  for (const char* name : {"LuxLabel11", "LuxLabel19", "LuxLabel29"}) {
    const QImage label = Grab(name);
    ASSERT_FALSE(label.isNull()) << name;
    const int middle = label.height() / 2;
    EXPECT_EQ(At(label, 0, middle), Rgb(controls::clBtnHighlight)) << name;  // lit edge
    EXPECT_EQ(At(label, label.width() - 1, middle), Rgb(controls::clBtnShadow)) << name;
    EXPECT_EQ(At(label, 2, middle), Rgb(controls::clHighlight)) << name;  // the frame
    EXPECT_EQ(At(label, 3, 3), Rgb(form.LuxLabel11.Color())) << name;  // opaque
  }
}

TEST_F(MainWindowLook, GroupBoxCaptionsAreBold) {
  // The same caption drawn bold takes more ink than drawn plain.
  auto ink = [&] {
    const QImage box = Grab("LuxGroupBox27");
    const QRgb background = At(box, box.width() - 2, box.height() - 2);
    int dark = 0;
    for (int y = 0; y < form.LuxGroupBox27.CaptionHeight(); ++y)
      for (int x = 0; x < box.width(); ++x) dark += qGray(At(box, x, y)) < qGray(background) - 60;
    return dark;
  };
  EXPECT_TRUE(form.LuxGroupBox27.CaptionFont().Bold());
  const int bold = ink();
  form.LuxGroupBox27.CaptionFont().SetBold(false);
  EXPECT_GT(bold, ink() * 5 / 4);
}

// The service commands open on a right click of the status bar; Ctrl+F10 opens them too.
TEST_F(MainWindowLook, TheServiceCommandsHaveAKey) {
  QShortcut* key = nullptr;
  for (QShortcut* shortcut : window.findChildren<QShortcut*>())
    if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_F10)) key = shortcut;
  ASSERT_NE(key, nullptr);
  emit key->activated();
  QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->actions().size(), 3);  // delete time of service call, delete resets, defaults
  popup->close();
}

// The tree's pop-up opens from the keyboard with Shift+F10, at the chosen topic (the window
// system turns the context-menu key into a right click of its own).
TEST_F(MainWindowLook, ShiftF10OpensTheTreePopup) {
  auto* tree = qobject_cast<QTreeWidget*>(bound.WidgetOf("TreeView1"));
  ASSERT_NE(tree, nullptr);
  tree->setFocus();
  tree->setCurrentItem(tree->topLevelItem(1));
  QTest::keyClick(tree, Qt::Key_F10, Qt::ShiftModifier);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  QStringList texts;
  for (QAction* action : popup->actions()) texts << action->text().remove('&');
  EXPECT_EQ(texts, QStringList({"Pack Tree", "Unpack Tree", "", "Help"}));
  // Level with the chosen topic (the screen may push it sideways).
  const QRect item = tree->visualItemRect(tree->currentItem());
  EXPECT_EQ(popup->pos().y(), tree->viewport()->mapToGlobal(item.center()).y());
  popup->close();
  QTest::keyClick(tree, Qt::Key_F10);  // F10 alone is not the pop-up's
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The window on a 1366x768 screen: what a user saw squeezed or jumping.
class MainWindowLayout : public MainWindowLook {
 protected:
  MainWindowLayout() {
    window.resize(1275, 700);
    QApplication::processEvents();
  }
};

TEST_F(MainWindowLayout, StatusPanelsStayPutWhenTheProgressBarShows) {
  auto panels = [&] {
    std::vector<QRect> places;
    for (QLabel* panel : window.statusBar()->findChildren<QLabel*>()) places.push_back(panel->geometry());
    return places;
  };
  form.pbPB.SetVisible(false);
  QApplication::processEvents();
  const std::vector<QRect> idle = panels();
  ASSERT_FALSE(idle.empty());
  form.pbPB.SetVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(panels(), idle);
}

TEST_F(MainWindowLayout, AnIdleProgressBarIsATroughNotAnEmptyField) {
  form.pbPB.SetVisible(true);
  form.pbPB.SetPosition(form.pbPB.Min());
  QWidget* bar = bound.WidgetOf("pbPB");
  ASSERT_NE(bar, nullptr);
  const QImage image = bar->grab().toImage();
  const QRgb trough = At(image, image.width() / 2, image.height() / 2);
  auto* field = qobject_cast<QLineEdit*>(bound.WidgetOf("Edit27"));
  ASSERT_NE(field, nullptr);
  EXPECT_NE(trough, field->palette().color(QPalette::Base).rgb() | 0xFF000000);
}

TEST_F(MainWindowLayout, TelephoneNumbersShowAllSixteenCharactersAndTheTreeHasRoom) {
  for (const char* name : {"Edit27", "Edit25", "Edit34"}) {
    auto* edit = qobject_cast<QLineEdit*>(bound.WidgetOf(name));
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QString(16, '8')) + 8) << name;
  }
  QWidget* tree = bound.WidgetOf("TreeView1");
  ASSERT_NE(tree, nullptr);
  EXPECT_GE(tree->height(), tree->fontMetrics().height() * 10);
}

TEST_F(MainWindowLayout, OverviewCaptionsWrapOnlyWhenNarrowAndUnitsSitBesideTheirFields) {
  // "46 Number of communicator or number of rings:" took three or four lines.
  auto* caption = qobject_cast<QLabel*>(bound.WidgetOf("Label126"));
  ASSERT_NE(caption, nullptr);
  EXPECT_LE(caption->height(), caption->fontMetrics().lineSpacing() * 2 + 4);
  // The unit follows its field closely.
  QWidget* field = bound.WidgetOf("ComboBox63");
  QWidget* unit = bound.WidgetOf("Label134");
  ASSERT_TRUE(field && unit);
  const int gap = unit->mapTo(&window, QPoint(0, 0)).x() -
                  field->mapTo(&window, QPoint(field->width(), 0)).x();
  EXPECT_LT(gap, 24);
}

}  // namespace
