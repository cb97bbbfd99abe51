/*
 * Checks the static row tables that drive the Alarm image codec. Rows(isNew) gives one layout's
 * rows, and AllRows() gives every row. The tests check that each item of the old and new layout is
 * covered exactly once, that each row carries the controls its rule needs, and that every row that
 * can be refused has a meaning that names no control.
 */
#include "link/alarm_image_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace alarm_image;

TEST(AlarmImageLayout, EveryItemOfEachLayoutHasExactlyOneRow) {
  struct Layout {
    bool isNew;
    int length;
  } layouts[] = {{false, kOldLength}, {true, kNewLength}};
  for (const Layout& layout : layouts) {
    // Items are 1-based, so slot 0 stays unused; a row with item 81 and count 16 marks 82 through
    // 96 as well.
    std::vector<int> covered(layout.length + 1, 0);
    for (const ImageRow* row : Rows(layout.isNew))
      for (int i = row->item; i < row->item + row->count; ++i) {
        // Stops before indexing past the vector when a row runs beyond its layout's length.
        ASSERT_LE(i, layout.length) << "row " << row->item;
        ++covered[i];
      }
    // Requiring exactly 1 catches both a gap (0) and overlapping rows (2 or more).
    for (int i = 1; i <= layout.length; ++i)
      EXPECT_EQ(covered[i], 1) << (layout.isNew ? "new" : "old") << " layout, item " << i;
  }
}

TEST(AlarmImageLayout, EveryRowNamesWhatItsRuleNeeds) {
  for (const ImageRow& row : AllRows()) {
    SCOPED_TRACE(row.item);
    switch (row.rule) {
      case Rule::Flag:
      case Rule::FlagAnyOn:
        EXPECT_TRUE(row.box);
        break;
      case Rule::Radio:
        EXPECT_TRUE(row.radios[0].button && row.radios[1].button);
        break;
      case Rule::IndexPlus:
      case Rule::BandIndex:
      case Rule::Quarter:
      case Rule::PressTime:
      case Rule::LineLoss:
      case Rule::TimeCode:
        EXPECT_TRUE(row.combo);
        break;
      case Rule::Bits:
        EXPECT_TRUE(row.bits[0]);
        break;
      case Rule::DialCodes:
      case Rule::Packed:
        EXPECT_TRUE(row.edit || row.label);
        break;
      // PackedPair rows span two items, PhoneRecord rows sixteen.
      case Rule::PackedPair:
        EXPECT_TRUE(row.edit);
        EXPECT_EQ(row.count, 2);
        break;
      case Rule::PhoneRecord:
        EXPECT_TRUE(row.edit && row.box);
        EXPECT_EQ(row.count, 16);
        break;
      case Rule::Number:
      case Rule::Tenths:
        EXPECT_TRUE(row.edit);
        EXPECT_STRNE(row.meaning, "");
        break;
      case Rule::Hand:
        EXPECT_TRUE(row.write && row.read);
        break;
      case Rule::Marker:
        EXPECT_EQ(row.item, kMarkerItem);
        break;
      case Rule::Fixed:
        break;
    }
  }
}

// A refused write names the parameter as the technician knows it: every row whose control
// can hold an unwritable value carries its meaning, and no meaning is a control's name.
TEST(AlarmImageLayout, EveryRowThatCanBeRefusedSaysWhatItIs) {
  for (const ImageRow& row : AllRows()) {
    const std::string meaning = row.meaning;
    // Radio rows need a meaning even though they hold no edit or list.
    if (row.edit || row.combo || row.rule == Rule::Radio) {
      EXPECT_FALSE(meaning.empty()) << "item " << row.item;
    }
    // Any meaning merely containing these substrings fails, not only an exact control name.
    EXPECT_EQ(meaning.find("Edit"), std::string::npos) << "item " << row.item;
    EXPECT_EQ(meaning.find("ComboBox"), std::string::npos) << "item " << row.item;
  }
}
