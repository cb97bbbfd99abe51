// The parameter pages off screen make their widgets late: when chosen, or one by one once the
// window has painted. What the builder does to the controls still happens with the window, so
// the start-up's language file has the last word, and the late widgets change no control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controls/group_box.h"
#include "controls/lux_control.h"
#include "link/alarm_image_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/text_table.h"
#include "mainwindow/topic_tree.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/main_window_view.h"
#include "platform/atomic_file.h"

namespace {

using mainwindow::views::BoundControls;

// Every control of the main window the table of texts or the parameter image names.
std::vector<ui::Control*> NamedControls(TForm1& form) {
  std::set<ui::Control*> controls;
  for (const TextRow& row : TextTable())
    if (std::string_view(row.target.window) == "TForm1" && row.target.control)
      if (ui::Control* control = row.target.control(form)) controls.insert(control);
  TForm1Parameters& p = form;
  auto add = [&](auto ref) {
    if (ref) controls.insert(&(p.*ref));
  };
  for (const alarm_image::ImageRow& row : alarm_image::AllRows()) {
    add(row.box), add(row.combo), add(row.edit), add(row.label), add(row.alsoCombo),
        add(row.alsoFlag);
    for (auto bit : row.bits) add(bit);
    for (const auto& choice : row.radios) add(choice.button);
  }
  return {controls.begin(), controls.end()};
}

// What a control holds, as one text.
std::string State(const ui::Control& control) {
  std::string state = control.Name() + (control.Visible() ? " shown" : " hidden") +
                      (control.Enabled() ? " enabled" : " disabled");
  if (auto* c = dynamic_cast<const ui::CaptionControl*>(&control))
    state += " caption=" + c->Caption();
  if (auto* c = dynamic_cast<const ui::CheckBox*>(&control))
    state += c->Checked() ? " checked" : "";
  if (auto* c = dynamic_cast<const ui::RadioButton*>(&control))
    state += c->Checked() ? " checked" : "";
  if (auto* c = dynamic_cast<const ui::Edit*>(&control)) state += " text=" + c->Text();
  if (auto* c = dynamic_cast<const ui::ComboBox*>(&control)) {
    state += " index=" + std::to_string(c->ItemIndex()) + " text=" + c->Text() + " items=";
    for (const std::string& item : c->Items()) state += item + "|";
  }
  if (auto* c = dynamic_cast<const controls::TLuxControl*>(&control))
    state += " colour=" + std::to_string(c->Color());
  if (auto* c = dynamic_cast<const controls::TLuxCustomGroupBox*>(&control))
    state += c->CaptionFont().Bold() ? " bold" : "";
  return state;
}

class DeferredPages : public ::testing::Test {
 protected:
  QTabWidget* Pages() { return qobject_cast<QTabWidget*>(bound.WidgetOf("PageControl1")); }
  // Whether the page has made its widgets (asked without making them).
  bool Built(int page) {
    const QString name = QString::fromStdString(PageName(page)) + "Contents";
    // A page makes its scroll area and contents with its widgets.
    auto* contents = window.findChild<QWidget*>(name);
    return contents && !contents->findChildren<QWidget*>().isEmpty();
  }
  int BuiltCount() {
    int built = 0;
    for (int p = 0; p < kPageCount; ++p) built += Built(p);
    return built;
  }
  // Runs the event loop pass by pass until every page is built; each pass builds one at most.
  void BuildByPasses() {
    int built = BuiltCount();
    for (int pass = 0; pass < 4 * kPageCount && built < kPageCount; ++pass) {
      QApplication::processEvents();
      const int now = BuiltCount();
      EXPECT_LE(now - built, 1) << "pass " << pass;
      built = now;
    }
    EXPECT_EQ(built, kPageCount);
  }

  TForm1 form;
  QMainWindow window;
  BoundControls bound;
};

// The builder's changes to the controls are made with the window, before any page off screen
// has a widget: the design captions (MainWindowView.PageCaptionsStartWithTheEnglishTexts) and
// the bold titles of the group boxes.
TEST_F(DeferredPages, TheControlsAreReadyWhileOnlyThePageOnScreenHasWidgets) {
  ASSERT_FALSE(form.LuxGroupBox42.CaptionFont().Bold());
  BuildMainWindowView(form, window, &bound);
  const int active = form.PageControl1.ActivePageIndex();
  for (int p = 0; p < kPageCount; ++p) EXPECT_EQ(Built(p), p == active) << PageName(p);
  std::map<std::string, bool> bold;
  for (const TextRow& row : TextTable()) {
    if (std::string_view(row.target.window) != "TForm1" || !row.target.control) continue;
    if (auto* box = dynamic_cast<controls::TLuxGroupBox*>(row.target.control(form)))
      bold[box->Name()] = box->CaptionFont().Bold();
  }
  for (int p = 0; p < kPageCount; ++p) EXPECT_EQ(Built(p), p == active) << PageName(p);
  // Every box the window shows, once all are built.
  int shown = 0;
  for (const auto& [name, wasBold] : bold) {
    if (bound.Count(name) == 0) continue;
    EXPECT_TRUE(wasBold) << name;
    ++shown;
  }
  EXPECT_GT(shown, 40);
  EXPECT_EQ(BuiltCount(), kPageCount);
}

// A text the language file leaves empty stays empty: the late widgets never give the control
// its design caption back, whether the page is chosen or built after the first paint.
TEST_F(DeferredPages, ACaptionTheLanguageLeavesEmptyStaysEmpty) {
  BuildMainWindowView(form, window, &bound);
  std::string text = EnglishLanguageFileText();
  auto empty = [&text](const std::string& section, const std::string& key) {
    const size_t at = text.find("\n" + key + "=", text.find("[" + section + "]"));
    ASSERT_NE(at, std::string::npos) << section;
    text.erase(at + key.size() + 2, text.find_first_of("\r\n", at + 1) - (at + key.size() + 2));
  };
  empty("I/O", "2");      // Label205, on the page of inputs and outputs
  empty("PhoneDB", "1");  // StaticText17, on the page of the newer telephone numbers
  QTemporaryDir dir;
  form.LanguageFile = (dir.path() + "/Empty.lng").toStdString();
  ASSERT_TRUE(platform::WriteFileAtomically(form.LanguageFile, text));
  form.LoadLanguage();  // as the start-up handler does, after the window is built
  ASSERT_EQ(form.Label205.Caption(), "");
  ASSERT_EQ(form.StaticText17.Caption(), "");

  window.show();
  const int inputsOutputs = 18, numbers = 17;
  ASSERT_FALSE(Built(inputsOutputs));
  ASSERT_FALSE(Built(numbers));
  Pages()->setCurrentIndex(inputsOutputs);
  ASSERT_TRUE(Built(inputsOutputs));
  ASSERT_FALSE(Built(numbers));
  EXPECT_EQ(form.Label205.Caption(), "");
  BuildByPasses();
  EXPECT_EQ(form.Label205.Caption(), "");
  EXPECT_EQ(form.StaticText17.Caption(), "");
  for (const char* name : {"Label205", "StaticText17"}) {
    auto* label = qobject_cast<QLabel*>(bound.WidgetOf(name));
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->text(), "") << name;
  }
}

// Binding a late widget writes nothing back: odd values set while the page waited, by code or
// by a device, are what the controls hold afterwards, and no control reports a change.
TEST_F(DeferredPages, LateWidgetsChangeNoControl) {
  BuildMainWindowView(form, window, &bound);
  form.ComboBox16.SetItemIndex(-1);  // a list with items and none chosen
  ASSERT_FALSE(form.ComboBox16.Items().empty());
  form.ComboBox83.SetItems({"only"});
  form.ComboBox83.SetItemIndex(5);  // as a device's image may leave it: out of the list
  form.Edit14.SetText("08001234567890123456789");  // longer than its limit, as code may set it
  form.Edit1.SetText("12");
  form.CheckBox1.SetChecked(true);
  form.RadioButton13.SetChecked(true);
  form.Label169.SetCaption("5.1");
  form.LuxLabel11.SetColor(controls::clLime);
  form.CheckBox122.SetEnabled(false);
  form.Label205.SetVisible(false);
  form.ComboBox85.SetItems({"VZ 4102", "VZ 4103"});
  form.ComboBox85.SetItemIndex(1);

  const std::vector<ui::Control*> controls = NamedControls(form);
  ASSERT_GT(controls.size(), 500u);
  std::map<ui::Control*, std::string> before;
  std::map<ui::Control*, int> changes, tokens;
  for (ui::Control* control : controls) {
    before[control] = State(*control);
    tokens[control] = control->Subscribe([&changes, control] { ++changes[control]; });
  }

  window.show();
  Pages()->setCurrentIndex(1);  // the parallel page, chosen before its turn
  BuildByPasses();
  for (ui::Control* control : controls) {
    EXPECT_EQ(State(*control), before[control]);
    EXPECT_EQ(changes[control], 0) << control->Name();
    control->Unsubscribe(tokens[control]);
  }
  EXPECT_EQ(bound.Count("ComboBox16"), 1);
  EXPECT_EQ(qobject_cast<QComboBox*>(bound.WidgetOf("ComboBox16"))->currentIndex(), -1);
}

// Whoever asks for the widgets of every control gets them at once, each made once.
TEST_F(DeferredPages, AskingForEveryWidgetBuildsTheWaitingPagesOnce) {
  BuildMainWindowView(form, window, &bound);
  ASSERT_EQ(BuiltCount(), 1);
  ASSERT_NE(bound.WidgetOf("LuxGroupBox21"), nullptr);  // made with the window: nothing built
  EXPECT_EQ(BuiltCount(), 1);
  EXPECT_TRUE(bound.Duplicates().empty());
  EXPECT_EQ(BuiltCount(), kPageCount);
  window.show();
  for (int pass = 0; pass < 4 * kPageCount; ++pass) QApplication::processEvents();
  EXPECT_TRUE(bound.Duplicates().empty());
  EXPECT_EQ(bound.Count("Edit14"), 1);
}

}  // namespace
