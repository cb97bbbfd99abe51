/*
 * Tests that ui::Bind ties headless button controls to Qt widgets in both directions. A widget
 * click goes through the control, which runs its OnClick and applies its enabled rule. A change
 * made on the control from code is shown on the widget without firing the handler a second time.
 * Radio widgets follow the exclusivity that the control's group keeps, and a binding must hold up
 * when either side is destroyed first. A failing handler ends in a message rather than an
 * exception inside Qt.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <stdexcept>

#include "support/scripted_dialogs.h"
#include "ui/buttons.h"
#include "ui/views/bind.h"

namespace {

TEST(CheckBoxView, UserClickGoesThroughTheControlAndCodeChangesDoNotFireTwice) {
  ui::CheckBox control("CheckBox38");
  QCheckBox widget;
  int clicks = 0;
  control.OnClick = [&] { ++clicks; };
  ui::Bind(control, &widget);

  // The widget's click reaches the control, which becomes checked and runs OnClick once.
  widget.click();
  EXPECT_TRUE(control.Checked());
  EXPECT_EQ(clicks, 1);

  control.SetChecked(false);  // from code: the control's own click only
  EXPECT_FALSE(widget.isChecked());
  // Two, not three: the widget following the control's new state does not count as another click.
  EXPECT_EQ(clicks, 2);

  control.SetEnabled(false);
  EXPECT_FALSE(widget.isEnabled());
  control.SetEnabled(true);
  control.SetCaption("New generation");
  control.SetHint("Device generation");
  EXPECT_EQ(widget.text(), "New generation");
  EXPECT_EQ(widget.toolTip(), "Device generation");
}

TEST(CheckBoxView, AHandlerThatRefusesTheClickLeavesTheWidgetShowingTheControl) {
  ui::CheckBox control("CheckBox1");
  QCheckBox widget;
  control.OnClick = [&] { control.SetChecked(false); };  // the handler undoes the tick
  ui::Bind(control, &widget);
  widget.click();
  // The widget ends unticked, so the view shows the control's state after the handler rather than
  // the tick Qt gave it.
  EXPECT_FALSE(control.Checked());
  EXPECT_FALSE(widget.isChecked());
}

TEST(CheckBoxView, AFailingHandlerIsShownAndDoesNotUnwindThroughQt) {
  ScriptedDialogs dialogs;
  ui::CheckBox control("CheckBox2");
  QCheckBox widget;
  control.OnClick = [] { throw std::runtime_error("Invalid value"); };
  ui::Bind(control, &widget);
  EXPECT_NO_THROW(widget.click());
  // The handler's exception text is the one message shown.
  EXPECT_EQ(dialogs->Texts(), (std::vector<std::string>{"Invalid value"}));
  // The tick stays: a failed handler leaves the state change in place.
  EXPECT_TRUE(widget.isChecked());
}

TEST(ButtonView, ClickRunsOnClickAndAHiddenControlHidesTheButton) {
  ui::Button control("Button4");
  QWidget parent;
  // Owned by parent, which deletes it; isHidden follows SetVisible although parent is never shown.
  auto* widget = new QPushButton(&parent);
  int clicks = 0;
  control.OnClick = [&] { ++clicks; };
  ui::Bind(control, widget);
  widget->click();
  EXPECT_EQ(clicks, 1);
  control.SetVisible(false);
  EXPECT_TRUE(widget->isHidden());
  control.SetVisible(true);
  EXPECT_FALSE(widget->isHidden());
}

// Fixture: two controls in one ui::RadioGroup, each bound in SetUp to its own QRadioButton and
// counting its clicks.
class RadioViewsTest : public ::testing::Test {
 protected:
  ui::RadioGroup group;
  ui::RadioButton a{"RadioButton1", &group}, b{"RadioButton2", &group};
  QWidget parent;  // one parent: Qt would make them exclusive on its own
  QRadioButton* wa = new QRadioButton(&parent);
  QRadioButton* wb = new QRadioButton(&parent);
  int clicksA = 0, clicksB = 0;
  void SetUp() override {
    a.OnClick = [this] { ++clicksA; };
    b.OnClick = [this] { ++clicksB; };
    ui::Bind(a, wa);
    ui::Bind(b, wb);
  }
};

TEST_F(RadioViewsTest, TheControlsKeepTheGroupExclusiveAndTheWidgetsFollow) {
  wa->click();
  wb->click();
  // Clicking wb unchecks a through the group, and wa follows the control instead of keeping its
  // tick.
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(wa->isChecked());
  EXPECT_TRUE(wb->isChecked());
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 1);
  wb->click();  // the checked one: nothing
  EXPECT_TRUE(wb->isChecked());
  EXPECT_EQ(clicksB, 1);
}

TEST_F(RadioViewsTest, ClearingTheGroupFromCodeUnchecksEveryWidget) {
  wa->click();
  group.Clear();
  EXPECT_FALSE(wa->isChecked());
  EXPECT_FALSE(wb->isChecked());
  // Clear runs no handler: clicksA is still the 1 from the first click.
  EXPECT_EQ(clicksA, 1);
}

TEST(ViewLifetime, AControlDestroyedFirstLeavesAWidgetThatDoesNothing) {
  auto control = std::make_unique<ui::CheckBox>("CheckBox3");
  QCheckBox widget;
  ui::Bind(*control, &widget);
  // The widget outlives the control; its later click must not reach the destroyed control.
  control.reset();
  EXPECT_NO_FATAL_FAILURE(widget.click());
}

TEST(ViewLifetime, AWidgetDestroyedFirstIsNoLongerUpdated) {
  ui::CheckBox control("CheckBox4");
  auto widget = std::make_unique<QCheckBox>();
  ui::Bind(control, widget.get());
  // With the widget gone, each control setter below must skip the view.
  widget.reset();
  control.SetChecked(true);
  control.SetCaption("still fine");
  control.SetFocus();
  EXPECT_TRUE(control.Checked());
}

TEST(ViewLifetime, TwoViewsOfOneControlStayInStepUntilOneGoes) {
  ui::CheckBox control("CheckBox5");
  QCheckBox first;
  auto second = std::make_unique<QCheckBox>();
  ui::Bind(control, &first);
  ui::Bind(control, second.get());
  // A click on second changes the control, which pushes the new state to first.
  second->click();
  EXPECT_TRUE(first.isChecked());
  second.reset();
  // Once second is gone, first still drives the control, so this click unchecks it.
  first.click();
  EXPECT_FALSE(control.Checked());
}

}  // namespace
