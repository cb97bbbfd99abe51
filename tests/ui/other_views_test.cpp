/*
 * Tests the Qt views of menus, trees, page controls and indicators. BuildMenuBar turns a MenuItem
 * tree into a QMenuBar whose actions follow their items' enabled, checked, caption and visible
 * state, and MenuTexts gives each caption of a menu its accelerator letter. The Bind calls mirror
 * a control into its widget and report the user's choices back as the control's events, while
 * choices from code stay silent except where a test says otherwise.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QFont>
#include <QFontMetrics>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "ui/containers.h"
#include "ui/indicators.h"
#include "ui/menu_item.h"
#include "ui/views/bind.h"
#include "ui/views/menu_item_view.h"

namespace {

TEST(MenuItemView, TriggeringRunsTheCommandOnlyWhileEnabledAndFollowsTheItem) {
  // The root's children become the bar's entries, and their children become the entries of each
  // pop-up menu.
  ui::MenuItem root("MainMenu1"), file("File1"), save("Save1"), line("N1"), usb("USB1"),
      readParams("Readparameters1");
  root.Add(&file);
  root.Add(&usb);
  file.Add(&save);
  file.Add(&line);
  usb.Add(&readParams);
  file.SetCaption("&File");
  save.SetCaption("&Save");
  // A caption of "-" makes that action a separator.
  line.SetCaption("-");
  int saves = 0;
  save.OnClick = [&] { ++saves; };
  QMenuBar bar;
  ui::views::BuildMenuBar(root, &bar);

  ASSERT_EQ(bar.actions().size(), 2);
  QMenu* fileMenu = bar.actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  EXPECT_EQ(bar.actions()[0]->text(), "&File");
  ASSERT_EQ(fileMenu->actions().size(), 2);
  QAction* saveAction = fileMenu->actions()[0];
  EXPECT_TRUE(fileMenu->actions()[1]->isSeparator());

  saveAction->trigger();
  EXPECT_EQ(saves, 1);
  save.SetEnabled(false);
  EXPECT_FALSE(saveAction->isEnabled());
  // A disabled action ignores trigger, so the command does not run a second time.
  saveAction->trigger();
  EXPECT_EQ(saves, 1);

  save.SetChecked(true);
  EXPECT_TRUE(saveAction->isChecked());
  usb.SetEnabled(false);  // a whole sub-menu follows its item
  EXPECT_FALSE(bar.actions()[1]->isEnabled());
}

// Captions from the language files carry no "&": each item still answers Alt and its first
// letter, and a separator is a bare line (a "-" drawn as a heading was seen in the pop-up).
TEST(MenuItemView, CaptionsGetTheirFirstLetterAsAcceleratorAndSeparatorsNoText) {
  ui::MenuItem root("MainMenu1"), file("File1"), help("Help1"), line("N1"), about("About1");
  root.Add(&file);
  root.Add(&help);
  help.Add(&line);
  help.Add(&about);
  file.SetCaption("File");
  help.SetCaption("&Help");  // an accelerator of its own stays
  line.SetCaption("-");
  about.SetCaption(" About ...");
  QMenuBar bar;
  ui::views::BuildMenuBar(root, &bar);
  // "File" has no "&" of its own, yet its bar text answers Alt+F.
  EXPECT_EQ(QKeySequence::mnemonic(bar.actions()[0]->text()), QKeySequence(Qt::ALT | Qt::Key_F));
  EXPECT_EQ(bar.actions()[1]->text(), "&Help");
  QMenu* helpMenu = bar.actions()[1]->menu();
  EXPECT_TRUE(helpMenu->actions()[0]->isSeparator());
  EXPECT_TRUE(helpMenu->actions()[0]->text().isEmpty());
  // The leading space is kept, and the marker goes before the first letter.
  EXPECT_EQ(helpMenu->actions()[1]->text(), " &About ...");
  EXPECT_EQ(about.Caption(), " About ...");  // the control keeps its caption
}

// Alt and a letter must reach one item only: each item of a menu gets a letter of its own,
// preferring the start of a word; an "&" of a caption's own is kept and its letter reserved.
TEST(MenuItemView, EachItemOfAMenuGetsALetterOfItsOwn) {
  using ui::views::MenuTexts;
  // Traces: "Save" takes S, so "Save as .." uses the a starting "as"; with D taken, the next
  // words' r and v serve; "&Read" reserves R, so "Report" falls back to its next letter e; the
  // second "Dozozu" gets o; "a" matches the taken A and gets no letter; letters compare without
  // case, so "über" gets b; a "-" or empty caption is left as it is.
  const struct {
    std::vector<std::string> captions;
    std::vector<QString> texts;
  } cases[] = {
      {{"New", "Open ..", "Save", "Save as ..", "-", "Exit"},
       {"&New", "&Open ..", "&Save", "Save &as ..", "-", "&Exit"}},
      {{"Delete time of service call", "Delete resets", "Default value"},
       {"&Delete time of service call", "Delete &resets", "Default &value"}},
      {{"Report", "&Read"}, {"R&eport", "&Read"}},
      {{"Dozozu", "", "Dozozu"}, {"&Dozozu", "", "D&ozozu"}},
      {{"A", "a"}, {"&A", "a"}},
      {{" Über", "über"}, {" &Über", "ü&ber"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuTexts(c.captions), c.texts) << c.captions[0];
}

TEST(MenuItemView, LettersFollowTheCaptionsAndVisibilityOfTheOtherItems) {
  ui::MenuItem root("MainMenu1"), file("File1"), save("Save1"), saveAs("Saveas1");
  root.Add(&file);
  file.Add(&save);
  file.Add(&saveAs);
  save.SetCaption("Save");
  saveAs.SetCaption("Save as ..");
  QMenuBar bar;
  ui::views::BuildMenuBar(root, &bar);
  QMenu* menu = bar.actions()[0]->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions()[1]->text(), "Save &as ..");
  save.SetVisible(false);
  // Hiding "Save" frees S, so the letters are worked out again and "Save as .." takes it.
  EXPECT_EQ(menu->actions()[1]->text(), "&Save as ..");
  save.SetVisible(true);
  save.SetCaption("Speichern");  // a language file renames the first item
  EXPECT_EQ(menu->actions()[0]->text(), "&Speichern");
  // "Speichern" still holds S, so the second item keeps a.
  EXPECT_EQ(menu->actions()[1]->text(), "Save &as ..");
}

TEST(MenuItemView, ATriggerDoesNotTickTheItemTheHandlerDecides) {
  ui::MenuItem item("LogFile1");
  QAction action;
  item.SetChecked(true);
  item.OnClick = [&] { item.SetChecked(!item.Checked()); };
  ui::Bind(item, &action);
  // The trigger leaves Checked to OnClick; the action only mirrors the item's new state.
  action.trigger();
  EXPECT_FALSE(item.Checked());
  EXPECT_FALSE(action.isChecked());
  action.trigger();
  EXPECT_TRUE(item.Checked());
  EXPECT_TRUE(action.isChecked());
}

TEST(TreeViewView, NodeTextsRefreshOnNodesChangedAndChoicesRunOnChange) {
  ui::TreeView control("TreeView1");
  ui::TreeNode* root = control.AddRoot("Parameters", 0);
  ui::TreeNode* phone = root->AddChild("Telephone", 3);
  root->SetExpanded(true);
  QTreeWidget widget;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  ui::Bind(control, &widget);
  ASSERT_EQ(widget.topLevelItemCount(), 1);
  QTreeWidgetItem* rootItem = widget.topLevelItem(0);
  ASSERT_EQ(rootItem->childCount(), 1);
  EXPECT_TRUE(rootItem->isExpanded());

  phone->SetText("Telefon");
  control.NodesChanged();
  // Changing a text and calling NodesChanged updates the existing item, so rootItem is still valid
  // here.
  EXPECT_EQ(rootItem->child(0)->text(0), "Telefon");

  widget.setCurrentItem(rootItem->child(0));  // the user's choice
  EXPECT_EQ(control.Selected(), phone);
  EXPECT_EQ(changes, 1);

  control.SetSelected(root);  // from code: runs OnChange once, as the platform's tree does
  EXPECT_EQ(widget.currentItem(), rootItem);
  EXPECT_EQ(changes, 2);

  phone->AddChild("Number 1");  // a new shape is rebuilt
  control.NodesChanged();
  // After a change of shape the items are rebuilt, so the root is fetched afresh instead of
  // through rootItem.
  EXPECT_EQ(widget.topLevelItem(0)->child(0)->childCount(), 1);
  EXPECT_EQ(changes, 2);
}

TEST(PageControlView, HiddenTabsAndPagesChosenFromCodeFireNothing) {
  ui::PageControl control("PageControl1");
  control.AddPage("TabSheet1", "Telephone");
  control.AddPage("TabSheet2", "Codes");
  control.SetTabsVisible(false);
  QTabWidget widget;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  auto* view = ui::Bind(control, &widget);
  ASSERT_EQ(widget.count(), 2);
  EXPECT_NE(view->Page(1), nullptr);
  // Hiding the tabs still leaves both pages in the widget; only the tab bar is hidden.
  EXPECT_TRUE(widget.tabBar()->isHidden());
  control.SetActivePageIndex(1);
  EXPECT_EQ(widget.currentIndex(), 1);
  EXPECT_EQ(changes, 0);
  // A change made on the widget counts as the user's and runs OnChange.
  widget.setCurrentIndex(0);
  EXPECT_EQ(control.ActivePageIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(IndicatorViews, StatusPanelsAndProgressFollowTheControls) {
  ui::StatusBar status("StatusBar1", 5);
  QStatusBar statusWidget;
  ui::Bind(status, &statusWidget);
  status.SetPanelText(0, "OK-Alarm");
  status.SetPanelText(4, "Local");
  auto panels = statusWidget.findChildren<QLabel*>();
  // Each of the five panels is a QLabel named "Panel" followed by its index.
  ASSERT_EQ(panels.size(), 5);
  EXPECT_EQ(statusWidget.findChild<QLabel*>("Panel0")->text(), "OK-Alarm");
  EXPECT_EQ(statusWidget.findChild<QLabel*>("Panel4")->text(), "Local");

  // A panel that gives way keeps room for its "..." in the font it has now.
  QLabel* panel = statusWidget.findChild<QLabel*>("Panel4");
  const int narrowest = panel->minimumSizeHint().width();
  QFont larger = panel->font();
  larger.setPointSizeF(larger.pointSizeF() * 3);
  panel->setFont(larger);
  EXPECT_GE(panel->minimumSizeHint().width(),
            QFontMetrics(larger).horizontalAdvance(QStringLiteral("...")));
  // Tripling the point size must raise the panel's narrowest width to at least the "..." width in
  // that font and above the old minimum.
  EXPECT_GT(panel->minimumSizeHint().width(), narrowest);

  ui::ProgressBar progress("ProgressBar1");
  QProgressBar progressWidget;
  ui::Bind(progress, &progressWidget);
  // The range and position reach the widget unchanged.
  progress.SetRange(0, 436);
  progress.SetPosition(200);
  EXPECT_EQ(progressWidget.maximum(), 436);
  EXPECT_EQ(progressWidget.value(), 200);
}

}  // namespace
