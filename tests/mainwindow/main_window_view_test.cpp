#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QMenuBar>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controls/lux_widgets.h"
#include "link/generation_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "mainwindow/views/main_window_view.h"
#include "support/modal_loop_dialogs.h"
#include "support/scripted_dialogs.h"

namespace {

using mainwindow::views::BoundControls;

std::vector<std::string> Numbered(const std::string& family, int last) {
  std::vector<std::string> names;
  for (int n = 1; n <= last; ++n) names.push_back(family + std::to_string(n));
  return names;
}

// Every control of the parameter part of the window.
std::vector<std::string> ParameterControlNames() {
  std::vector<std::string> names;
  for (auto [family, last] : {std::pair{"CheckBox", 146}, {"RadioButton", 49}, {"ComboBox", 88},
                              {"Edit", 86}}) {
    auto family_names = Numbered(family, last);
    names.insert(names.end(), family_names.begin(), family_names.end());
  }
  for (const char* name :
       {"Label5", "Label7", "Label12", "Label15", "Label17", "Label19", "Label116", "Label38",
        "Label39", "Label108", "Label158", "Label159", "Label162", "Label163", "Label165",
        "Label197", "Label200", "Label201", "Label206", "Label207", "Label208", "LuxLabel1",
        "LuxLabel4", "LuxGroupBox41", "GroupBox15", "Button4", "Button5", "StatusBar1", "pbPB",
        "Memo1"})
    names.push_back(name);
  auto boxes = Numbered("LuxGroupBox", 38);
  names.insert(names.end(), boxes.begin() + 25, boxes.end());  // LuxGroupBox26..38
  return names;
}

// The controls of one base part of the window that the table of texts aims at, plus `extra`.
template <class Part>
std::set<std::string> TableTargetsIn(TForm1& form, std::set<std::string> names) {
  const auto* part = reinterpret_cast<const char*>(static_cast<Part*>(&form));
  for (const TextRow& row : TextTable()) {
    if (std::string_view(row.target.window) != "TForm1" || !row.target.control) continue;
    const ui::Control* control = row.target.control(form);
    const auto* at = reinterpret_cast<const char*>(control);
    if (control && at >= part && at < part + sizeof(Part)) names.insert(control->Name());
  }
  return names;
}

// The caption controls of the pages (TForm1PageLabels): every caption target of the table of
// texts that lies inside that part of the form, and the one unit label the table leaves out.
std::set<std::string> PageCaptionNames(TForm1& form) {
  const auto* part = reinterpret_cast<const char*>(static_cast<TForm1PageLabels*>(&form));
  std::set<std::string> names{"Label222"};
  for (const TextRow& row : TextTable()) {
    if (std::string_view(row.target.window) != "TForm1" || !row.target.control) continue;
    const ui::Control* control = row.target.control(form);
    const auto* at = reinterpret_cast<const char*>(control);
    if (control && at >= part && at < part + sizeof(TForm1PageLabels))
      names.insert(control->Name());
  }
  return names;
}

class MainWindowView : public ::testing::Test {
 protected:
  MainWindowView() { BuildMainWindowView(form, window, &bound); }

  template <class W>
  W* Widget(const std::string& name) {
    auto* widget = qobject_cast<W*>(bound.WidgetOf(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void ExpectTheTreeStaysWhileThePasswordIsRefused(
      const std::string& typed, const std::function<std::vector<std::string>()>& texts);

  TForm1 form;
  QMainWindow window;
  BoundControls bound;
};

TEST_F(MainWindowView, EveryParameterControlHasExactlyOneWidget) {
  for (const std::string& name : ParameterControlNames())
    EXPECT_EQ(bound.Count(name), 1) << name;
  EXPECT_TRUE(bound.Duplicates().empty()) << bound.Duplicates().front();
}

TEST_F(MainWindowView, EveryPageCaptionHasExactlyOneWidget) {
  const std::set<std::string> names = PageCaptionNames(form);
  EXPECT_EQ(names.size(), 160u);  // the whole part, or the scan above missed some
  for (const std::string& name : names) EXPECT_EQ(bound.Count(name), 1) << name;
}

// Overview captions, page group titles and the device-state frames (TForm1OverviewCaptions);
// the serial-number panel is the one the table of texts leaves out. The captions of the
// serial number and the service-call time sit with the display labels.
TEST_F(MainWindowView, EveryOverviewCaptionHasExactlyOneWidget) {
  const std::set<std::string> names =
      TableTargetsIn<TForm1OverviewCaptions>(form, {"LuxSimplePanel1", "Label4", "Label6"});
  EXPECT_EQ(names.size(), 73u);  // the whole part, or the scan above missed some
  for (const std::string& name : names) EXPECT_EQ(bound.Count(name), 1) << name;
  EXPECT_TRUE(bound.Duplicates().empty()) << bound.Duplicates().front();
}

// Without a language file the pages show the English texts of the table, codes included.
TEST_F(MainWindowView, PageCaptionsStartWithTheEnglishTexts) {
  std::set<std::string> names = PageCaptionNames(form);
  const std::set<std::string> overview = TableTargetsIn<TForm1OverviewCaptions>(form, {});
  names.insert(overview.begin(), overview.end());
  for (const TextRow& row : TextTable()) {
    if (row.target.kind != TextTargetKind::Caption || !row.target.control) continue;
    auto* control = dynamic_cast<ui::CaptionControl*>(row.target.control(form));
    if (!control || !names.count(control->Name())) continue;
    EXPECT_EQ(control->Caption(), ComposeText(row, row.english)) << control->Name();
  }
}

// The text loader and the generation view set captions on the controls; the widgets follow.
TEST_F(MainWindowView, ANewCaptionReachesItsWidget) {
  for (ui::Label* label : {&form.Label61, &form.StaticText1, &form.Label245, &form.Label128,
                           &form.Label171}) {
    label->SetCaption("51 Maximale Gesprächsdauer:");
    auto* widget = Widget<QLabel>(label->Name());
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->text(), QStringLiteral("51 Maximale Gesprächsdauer:")) << label->Name();
  }
  form.GroupBox3.SetCaption("42 Gespräch verlängern");
  auto* group = Widget<QGroupBox>("GroupBox3");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->title(), QStringLiteral("42 Gespräch verlängern"));
}

TEST_F(MainWindowView, EveryNodeOfTheTreeShowsItsPage) {
  window.show();
  auto* tree = Widget<QTreeWidget>("TreeView1");
  auto* pages = Widget<QTabWidget>("PageControl1");
  ASSERT_TRUE(tree && pages);
  ASSERT_EQ(pages->count(), 22);
  const std::vector<ui::TreeNode*> nodes = form.TreeView1.AllNodes();
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) items.push_back(*it);
  ASSERT_EQ(items.size(), nodes.size());
  for (bool newer : {false, true}) {
    form.NewGeneration = newer;
    for (size_t i = 0; i < items.size(); ++i) {
      tree->setCurrentItem(items[(i + 1) % items.size()]);
      tree->setCurrentItem(items[i]);
      QApplication::processEvents();
      EXPECT_EQ(form.TreeView1.Selected(), nodes[i]);
      EXPECT_EQ(pages->currentIndex(), form.PageControl1.ActivePageIndex()) << i;
      EXPECT_FALSE(pages->currentWidget()->findChildren<QWidget*>().isEmpty()) << i;
    }
  }
}

// The password rule keeps the focus in its edit when it refuses what it holds; a click on the
// tree then changes neither the page nor the focus, so the value cannot be left behind on a
// hidden page. Once the password has its four digits the same click moves on. `texts` reads
// back the messages of the dialogs back end the test installed.
void MainWindowView::ExpectTheTreeStaysWhileThePasswordIsRefused(
    const std::string& typed, const std::function<std::vector<std::string>()>& texts) {
  window.resize(1280, 900);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* tree = Widget<QTreeWidget>("TreeView1");
  auto* pages = Widget<QTabWidget>("PageControl1");
  auto* password = Widget<QLineEdit>("Edit1");
  ASSERT_TRUE(tree && pages && password);
  const std::vector<ui::TreeNode*> nodes = form.TreeView1.AllNodes();
  ui::TreeNode* home = nullptr;
  for (ui::TreeNode* node : nodes) {
    form.TreeView1.SetSelected(node);
    if (pages->currentWidget()->isAncestorOf(password)) {
      home = node;
      break;
    }
  }
  ASSERT_NE(home, nullptr);
  const int homePage = form.PageControl1.ActivePageIndex();
  QTreeWidgetItem* other = nullptr;
  for (int i = 0; i < tree->topLevelItemCount() && !other; ++i)
    if (tree->topLevelItem(i)->text(0).toStdString() != home->Text()) other = tree->topLevelItem(i);
  ASSERT_NE(other, nullptr);
  const QPoint otherAt = tree->visualItemRect(other).center();

  password->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(password->hasFocus());
  QTest::keyClicks(password, QString::fromStdString(typed));
  ASSERT_EQ(form.Edit1.Text(), typed);
  for (int click = 0; click < 2; ++click) {  // a second click is refused the same way
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, otherAt);
    QTest::qWait(100);  // the window is active again after the box
    EXPECT_EQ(texts().size(), click + 1u);
    EXPECT_EQ(form.TreeView1.Selected(), home) << click;
    EXPECT_EQ(form.PageControl1.ActivePageIndex(), homePage) << click;
    EXPECT_EQ(pages->currentIndex(), homePage) << click;
    EXPECT_TRUE(password->hasFocus()) << click;
  }
  EXPECT_EQ(texts().front(), form.MsgPasswordHave4Digit);

  for (size_t i = 0; i < typed.size(); ++i) QTest::keyClick(password, Qt::Key_Backspace);
  QTest::keyClicks(password, QStringLiteral("1234"));
  ASSERT_EQ(form.Edit1.Text(), "1234");
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, otherAt);
  QTest::qWait(100);
  EXPECT_EQ(texts().size(), 2u);
  EXPECT_NE(form.TreeView1.Selected(), home);
  EXPECT_NE(form.PageControl1.ActivePageIndex(), homePage);
}

TEST_F(MainWindowView, AClickOnTheTreeCannotLeaveARefusedPassword) {
  ScriptedDialogs dialogs;
  ExpectTheTreeStaysWhileThePasswordIsRefused("123", [&] { return dialogs.Texts(); });
}

// The real warning runs its own event loop and takes the activation while it is up: the
// click that moved the focus to the tree is delivered only after the box has closed.
TEST_F(MainWindowView, AClickOnTheTreeCannotLeaveARefusedPasswordBehindAModalBox) {
  ModalLoopDialogs dialogs;
  ExpectTheTreeStaysWhileThePasswordIsRefused("12", [&] { return dialogs.Texts(); });
  EXPECT_EQ(dialogs->loopsRun, 2);
}

TEST_F(MainWindowView, TypingInTheTreeMovesNowhere) {
  auto* tree = Widget<QTreeWidget>("TreeView1");
  ASSERT_TRUE(tree);
  tree->keyboardSearch(QStringLiteral("T"));
  EXPECT_EQ(form.TreeView1.Selected(), nullptr);
}

TEST_F(MainWindowView, UserChangesReachTheControls) {
  auto* parallel = Widget<QCheckBox>("CheckBox1");
  auto* rings = Widget<QComboBox>("ComboBox16");
  auto* password = Widget<QLineEdit>("Edit1");
  auto* overviewNumber = Widget<QLineEdit>("Edit49");
  ASSERT_TRUE(parallel && rings && password && overviewNumber);
  parallel->click();
  EXPECT_TRUE(form.CheckBox1.Checked());
  rings->setCurrentIndex(3);
  emit rings->activated(3);
  EXPECT_EQ(form.ComboBox16.ItemIndex(), 3);
  password->setText(QStringLiteral("1234"));
  emit password->textEdited(QStringLiteral("1234"));
  EXPECT_EQ(form.Edit1.Text(), "1234");
  // The overview's number reaches its page twin, which checks the row's Enabled boxes.
  overviewNumber->setText(QStringLiteral("5"));
  emit overviewNumber->textEdited(QStringLiteral("5"));
  EXPECT_EQ(form.Edit36.Text(), "5");
  EXPECT_TRUE(form.CheckBox96.Checked());
  EXPECT_TRUE(Widget<QCheckBox>("CheckBox96")->isChecked());
}

TEST_F(MainWindowView, HiddenControlsHideTheirWidgets) {
  window.show();
  form.TabSheet20.SetVisible(false);
  form.GroupBox15.SetVisible(false);
  EXPECT_FALSE(bound.WidgetOf("TabSheet20")->isVisibleTo(&window));
  EXPECT_FALSE(bound.WidgetOf("GroupBox15")->isVisibleTo(&window));
  form.GroupBox15.SetVisible(true);
  EXPECT_TRUE(bound.WidgetOf("GroupBox15")->isVisibleTo(&window));
}

// A library group or label hidden and shown again while another page is on screen is there
// when its own page comes back, under either generation.
TEST_F(MainWindowView, ALibraryControlShownOffScreenIsThereWithItsPage) {
  window.resize(1275, 765);
  window.show();
  auto* pages = Widget<QTabWidget>("PageControl1");
  ASSERT_TRUE(pages);
  for (bool newer : {false, true}) {
    // With no device the generation box stands for the generation; the poll's next pass shows it.
    form.CheckBox38.SetChecked(newer);
    ApplyGenerationView(form);
    ApplyGenerationView(form);
    ASSERT_EQ(form.NewGeneration, newer);
    int checked = 0;
    for (int p = 0; p < pages->count(); ++p) {
      pages->setCurrentIndex(p);  // its widgets are made as it first shows
      for (auto* widget : pages->widget(p)->findChildren<controls::LuxControlWidget*>()) {
        controls::TLuxControl& control = widget->Control();
        if (!control.Visible()) continue;
        pages->setCurrentIndex(p);
        QApplication::processEvents();
        const bool shown = widget->isVisible();
        pages->setCurrentIndex((p + 1) % pages->count());
        QApplication::processEvents();
        control.SetVisible(false);
        control.SetVisible(true);
        pages->setCurrentIndex(p);
        QApplication::processEvents();
        EXPECT_FALSE(widget->isHidden()) << control.Name() << " newer " << newer;
        EXPECT_EQ(widget->isVisible(), shown) << control.Name() << " newer " << newer;
        ++checked;
      }
    }
    EXPECT_GT(checked, 0);
  }
}

// Every menu, the service pop-up included, gives each shown item a letter of its own, with the
// design captions and with those of the language file.
TEST_F(MainWindowView, EachItemOfAMenuHasALetterOfItsOwn) {
  auto check = [](const QList<QAction*>& actions, const QString& menu) {
    std::set<int> letters;
    for (QAction* action : actions) {
      // A separator or an item without a caption has no letter to take.
      if (action->isSeparator() || !action->isVisible() || action->text().isEmpty()) continue;
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      EXPECT_FALSE(key.isEmpty()) << menu.toStdString() << ": " << action->text().toStdString();
      if (!key.isEmpty()) {
        EXPECT_TRUE(letters.insert(key[0].toCombined()).second)
            << menu.toStdString() << ": " << action->text().toStdString();
      }
    }
  };
  std::function<void(QMenu*)> checkMenu = [&](QMenu* menu) {
    check(menu->actions(), menu->title());
    for (QAction* action : menu->actions())
      if (action->menu()) checkMenu(action->menu());
  };
  QTemporaryDir dir;
  const std::string file = (dir.path() + "/English.lng").toStdString();
  ASSERT_TRUE(platform::WriteFileAtomically(file, EnglishLanguageFileText()));
  for (bool loaded : {false, true}) {
    if (loaded) {
      form.LanguageFile = file;
      form.LoadLanguage();
    }
    check(window.menuBar()->actions(), "menu bar");
    for (QAction* action : window.menuBar()->actions())
      if (action->menu()) checkMenu(action->menu());
    const QList<QMenu*> popups = window.statusBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(popups.isEmpty());
    for (QMenu* popup : popups) checkMenu(popup);
  }
  EXPECT_EQ(form.Saveas1.Caption(), "Save as ..");  // the control keeps its text
}

// The question about the generation box is read whole however narrow the window; the other
// panels give way, and a panel too short for its text shows it whole in its tooltip.
TEST_F(MainWindowView, TheStatusBarKeepsTheLinkStateWhole) {
  const std::vector<std::string> texts = {
      "USB: no answer - is the generation box VZ4102 right?", "Firmware: 5.1",
      "File: Lift 4 Musterstrasse 0 Testflügel.GDL", "Reset: 17", "Local", "Parameters written"};
  for (size_t i = 0; i < texts.size(); ++i) form.StatusBar1.SetPanelText(static_cast<int>(i), texts[i]);
  window.show();
  for (int width : {1366, 1275, 1024, 900}) {
    window.resize(width, 765);
    QApplication::processEvents();
    for (size_t i = 0; i < texts.size(); ++i) {
      auto* panel = window.statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i));
      ASSERT_TRUE(panel);
      const QString text = QString::fromStdString(texts[i]);
      EXPECT_EQ(panel->toolTip(), text);
      const bool whole = panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(text);
      if (i == 0) {
        EXPECT_TRUE(whole) << width << " " << texts[i];
      }
    }
  }
}

}  // namespace

// Only the page on screen is built and laid out before the window's first paint. A page chosen
// earlier is built and laid out as it appears, showing what its controls hold; the rest follow
// once the window has painted.
TEST_F(MainWindowView, PagesOffScreenAreLaidOutWhenChosenOrAfterTheFirstPaint) {
  auto* pages = Widget<QTabWidget>("PageControl1");
  ASSERT_TRUE(pages);
  auto areaOf = [pages](int p) { return pages->widget(p)->findChild<QScrollArea*>(); };
  window.resize(1275, 765);
  window.show();  // no event has been handled yet: nothing has painted
  ASSERT_EQ(pages->currentIndex(), 0);
  EXPECT_NE(areaOf(0)->widget(), nullptr);
  // The pages off screen have not even made their scroll areas.
  for (int p = 1; p < pages->count(); ++p) EXPECT_EQ(areaOf(p), nullptr) << p;

  form.Edit14.SetText("0800123");  // on the page of the telephone numbers, not yet built
  const int numbers = 9;
  pages->setCurrentIndex(numbers);
  ASSERT_NE(areaOf(numbers)->widget(), nullptr);
  auto* edit = Widget<QLineEdit>("Edit14");
  ASSERT_TRUE(edit);
  // Only that page was built.
  for (int p = 1; p < pages->count(); ++p) {
    if (p == numbers) continue;
    EXPECT_EQ(areaOf(p), nullptr) << p;
  }
  EXPECT_TRUE(areaOf(numbers)->widget()->isAncestorOf(edit));
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->text(), "0800123");

  pages->setCurrentIndex(0);
  for (int pass = 0; pass < 100; ++pass) QApplication::processEvents();
  for (int p = 0; p < pages->count(); ++p) EXPECT_NE(areaOf(p)->widget(), nullptr) << p;
}
