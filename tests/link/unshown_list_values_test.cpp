// A list that cannot show what the device holds shows no choice, with a hint naming the bytes.
// Neither a language change nor the focus passing through may give it one: only the
// technician's choice changes what goes back to the device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "link/alarm_image_layout.h"
#include "mainwindow/command_result.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/main_window_view.h"
#include "platform/added_texts.h"
#include "platform/atomic_file.h"

namespace {

// A list of the newer layout whose item is its index plus an offset.
struct List {
  int item;
  ui::ComboBox* box;
  int offset;
  int held;  // a byte no entry shows
};

class UnshownListValues : public DeviceLinkTest {
 protected:
  ~UnshownListValues() override { platform::ResetAddedTexts(); }

  // Every such list, each holding a byte past its entries.
  std::vector<List> Lists() {
    std::vector<List> lists;
    for (const alarm_image::ImageRow* row : alarm_image::Rows(true)) {
      if (row->rule != alarm_image::Rule::IndexPlus || !row->combo || row->alsoCombo) continue;
      ui::ComboBox& box = F().*row->combo;
      const int past = row->k + box.Count();
      if (past > 255) continue;
      lists.push_back({row->item, &box, row->k, past < 200 ? 200 : past});
    }
    return lists;
  }

  // The factory image with every list past its entries, read from the device.
  sim::SimParameterDevice& ReadUnshownLists(const std::vector<List>& lists) {
    held_ = FactoryImage(true);
    for (const List& list : lists) held_[static_cast<size_t>(list.item - 1)] = static_cast<char>(list.held);
    device_ = std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer);
    device_->SetImage(held_);
    F().CheckBox38.SetChecked(true);
    F().ShownGeneration = false;
    Plug(device_);
    EXPECT_TRUE(Identify("Alarm"));
    F().Readparameters1.Click();
    EXPECT_TRUE(RunUntilIdle());
    for (const List& list : lists) EXPECT_EQ(list.box->ItemIndex(), -1) << list.box->Name();
    return *device_;
  }

  void Write() {
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(device_->WriteCompleted());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
  }

  static std::set<int> DifferentItems(const std::string& a, const std::string& b) {
    std::set<int> items;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) items.insert(static_cast<int>(i + 1));
    return items;
  }

  std::string held_;
  std::shared_ptr<sim::SimAlarm> device_;
};

}  // namespace

// After Option > Language every list still shows no choice, its note in the new language;
// then the technician chooses an entry in every other list (input function "Disabled" among
// them): the write gives the device the entries chosen and keeps every other list's byte.
TEST_F(UnshownListValues, ALanguageChangeKeepsNoChoiceAndOnlyTheChoicesGoOut) {
  const std::vector<List> lists = Lists();
  ASSERT_GT(lists.size(), 20u);
  ReadUnshownLists(lists);
  ASSERT_TRUE(platform::WriteFileAtomically(
      platform::ProgramDir() + "Deutsch.lng",
      "[Added]\r\n100=Im Ger\xc3\xa4t: %1.\r\n[I/O]\r\n21=Aus\r\n7=Ausgang\r\n[Main]\r\n6=Sek\r\n"
      "7=Min\r\n"));
  F().FillLanguageMenu();
  F().az11.Click();
  ASSERT_EQ(F().ComboBox83.Items()[0], "Aus");

  std::string expected = held_;
  for (size_t n = 0; n < lists.size(); ++n) {
    const List& list = lists[n];
    SCOPED_TRACE(list.box->Name());
    EXPECT_EQ(list.box->ItemIndex(), -1);
    EXPECT_NE(list.box->Hint().find("Im Ger\xc3\xa4t: " + std::to_string(list.held) + "."),
              std::string::npos)
        << list.box->Hint();
    EXPECT_EQ(list.box->Hint().find("The device holds"), std::string::npos) << list.box->Hint();
    const bool choose = n % 2 == 0 || list.box == &F().ComboBox83;
    if (!choose || !list.box->Enabled()) continue;
    const int entry = list.box == &F().ComboBox83 ? 0 : static_cast<int>(n) % list.box->Count();
    list.box->UserSelect(entry);
    expected[static_cast<size_t>(list.item - 1)] = static_cast<char>(entry + list.offset);
  }
  Write();
  EXPECT_EQ(device_->Item(31), 0) << "input function: Disabled";
  EXPECT_EQ(DifferentItems(device_->Image(), expected), std::set<int>{});

  // Back in English, the notes are English again.
  ASSERT_TRUE(platform::WriteFileAtomically(platform::ProgramDir() + "English.lng", ""));
  F().LanguageFile = platform::ProgramDir() + "English.lng";
  F().LoadLanguage();
  for (const List& list : lists) {
    if (list.box->ItemIndex() != -1) continue;
    EXPECT_NE(list.box->Hint().find("The device holds"), std::string::npos) << list.box->Name();
  }
}

// Tab and Shift+Tab through every page of the real window (the focus moving through the Qt
// views) leave every list as it was: the write after gives the device back what it held.
TEST_F(UnshownListValues, TabbingThroughEveryPageChangesNoByte) {
  const std::vector<List> lists = Lists();
  ReadUnshownLists(lists);
  QMainWindow window;
  mainwindow::views::BoundControls bound;
  BuildMainWindowView(F(), window, &bound);
  window.resize(1280, 900);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* pages = qobject_cast<QTabWidget*>(bound.WidgetOf("PageControl1"));
  ASSERT_NE(pages, nullptr);

  int listsEntered = 0;
  std::set<QWidget*> entered;
  for (ui::TreeNode* node : F().TreeView1.AllNodes()) {
    F().TreeView1.SetSelected(node);
    QApplication::processEvents();
    QWidget* page = pages->currentWidget();
    std::vector<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) stops.push_back(w);
    if (stops.empty()) continue;
    stops.front()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (auto [key, modifier] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                 std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
      for (size_t n = 0; n < stops.size() + 2; ++n) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (qobject_cast<QComboBox*>(focus) && entered.insert(focus).second) ++listsEntered;
        QTest::keyClick(focus, key, modifier);
      }
    }
  }
  EXPECT_GT(listsEntered, 20);
  for (const List& list : lists) EXPECT_EQ(list.box->ItemIndex(), -1) << list.box->Name();
  Write();
  EXPECT_EQ(DifferentItems(device_->Image(), held_), std::set<int>{});
}
