/*
 * Checks that ContentsLengthComboBox reports the same size hints as a stock QComboBox with the
 * AdjustToMinimumContentsLengthWithIcon policy, across fonts, lengths, editability, items and icon
 * sizes. It also checks that the popup view is made only when view() is called and that a font
 * change made later still resizes the box. Each test places both boxes under one parent, so they
 * inherit the same font and style.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include "mainwindow/views/contents_length_combo_box.h"

namespace {

using mainwindow::views::ContentsLengthComboBox;

// One sizing case: pointSize and icon keep the defaults when zero, and bold is applied only
// together with a point size.
struct SizeCase {
  const char* name;
  int characters;
  bool editable;
  int pointSize;  // 0: the application's font
  bool bold;
  QStringList items;
  int icon = 0;  // 0: the style's
};

// The box reports what a stock box with AdjustToMinimumContentsLengthWithIcon reports, in the
// same parent, whatever its font, length, editability and items.
TEST(ContentsLengthComboBox, SizedAsAStockBoxWithThePolicy) {
  // The longer-item and empty cases show that the length, not the items, sets the width, and icon
  // sizes 8 and 32 move the icon part of the hint both ways.
  const SizeCase cases[] = {
      {"short list", 2, false, 0, false, {"1", "2", "3"}},
      {"longest item", 12, false, 0, false, {"Alarm", "Alarm and voice"}},
      {"items longer than the length", 4, false, 0, false, {"a much longer item than four"}},
      {"empty", 2, false, 0, false, {}},
      {"editable", 8, true, 0, false, {"12345678"}},
      {"large bold font", 10, false, 16, true, {"Telephone"}},
      {"small font", 30, false, 7, false, {"x"}},
      {"large icons", 6, false, 0, false, {"Alarm"}, 32},
      {"small icons", 6, true, 0, false, {"Alarm"}, 8},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    if (c.pointSize > 0) {
      QFont font = parent.font();
      font.setPointSize(c.pointSize);
      font.setBold(c.bold);
      parent.setFont(font);
    }
    QComboBox stock(&parent);
    auto* box = new ContentsLengthComboBox(&parent);
    // Both boxes get identical settings in the same order, and only the stock box is then given
    // the policy, so the custom box must reach the same hints by itself.
    for (QComboBox* each : {&stock, static_cast<QComboBox*>(box)}) {
      each->setEditable(c.editable);
      each->addItems(c.items);
      each->setMinimumContentsLength(c.characters);
      if (c.icon > 0) each->setIconSize(QSize(c.icon, c.icon));
    }
    stock.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    EXPECT_EQ(box->sizeHint(), stock.sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), stock.minimumSizeHint());
  }
}

// Its popup is built only when it is needed, and then lists every item.
TEST(ContentsLengthComboBox, PopupBuiltOnlyWhenAskedFor) {
  QWidget parent;
  auto* box = new ContentsLengthComboBox(&parent);
  box->addItems({"one", "two", "three"});
  box->setMinimumContentsLength(5);
  (void)box->sizeHint();
  // Asking for the size hint must not have created an item view as a child.
  EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
  // view() is where the popup is made, and it then lists all three items.
  ASSERT_NE(box->view(), nullptr);
  EXPECT_EQ(box->view()->model()->rowCount(), 3);
}

// A later change of font changes its size as it would a stock box's.
TEST(ContentsLengthComboBox, FollowsALaterFontChange) {
  QWidget parent;
  QComboBox stock(&parent);
  auto* box = new ContentsLengthComboBox(&parent);
  for (QComboBox* each : {&stock, static_cast<QComboBox*>(box)}) each->setMinimumContentsLength(9);
  stock.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  const QSize before = box->sizeHint();
  QFont font = parent.font();
  // Doubling the point size must change the hint, so the equality below cannot pass merely because
  // both boxes ignore the font.
  font.setPointSize(font.pointSize() * 2);
  parent.setFont(font);
  EXPECT_NE(box->sizeHint(), before);
  EXPECT_EQ(box->sizeHint(), stock.sizeHint());
}

}  // namespace
