// The memo over a list: the lines come from the control as the list paints them, a new text is
// shown from its top, and typed keys reach only the control's key filter.
#include <gtest/gtest.h>

#include <QListView>
#include <QScrollBar>

#include <string>
#include <vector>

#include "ui/text_controls.h"
#include "ui/views/bind.h"
#include "view_test_support.h"

namespace {

std::vector<std::string> Numbered(int count, const std::string& prefix) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

QString Row(const QListView& list, int row) {
  return list.model()->data(list.model()->index(row, 0)).toString();
}

TEST(MemoListView, ShowsTheControlsLinesFromTheTopAndKeysOnlyReachTheFilter) {
  ui::Memo control("Memo1");
  QListView list;
  list.resize(300, 200);
  int keys = 0;
  control.OnKeyPress = [&](char& key) { ++keys; key = 0; };
  control.SetLines({"first", "second"});
  ui::Bind(control, &list);
  ASSERT_EQ(list.model()->rowCount(), 2);
  EXPECT_EQ(Row(list, 0), "first");
  EXPECT_EQ(Row(list, 1), "second");

  // A long text: every line there, each as wide as the longest (nothing cut off).
  std::vector<std::string> lines = Numbered(150000, ":10000000");
  lines[70000] = ":10700000" + std::string(100, 'A');
  control.SetLines(lines);
  list.show();
  list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
  control.SetLines(Numbered(120000, ":20"));  // the next file
  ASSERT_EQ(list.model()->rowCount(), 120000);
  EXPECT_EQ(Row(list, 119999), ":20119999");
  EXPECT_EQ(list.verticalScrollBar()->value(), 0);

  control.Add("last");
  ASSERT_EQ(list.model()->rowCount(), 120001);
  EXPECT_EQ(Row(list, 120000), "last");

  TypeText(&list, "ab");
  EXPECT_EQ(keys, 2);
  control.Clear();
  EXPECT_EQ(list.model()->rowCount(), 0);
}

TEST(MemoListView, EveryRowIsAsWideAsTheLongestLine) {
  ui::Memo control("Memo1");
  QListView list;
  std::vector<std::string> lines(1000, ":00000001FF");
  lines[500] = ":10" + std::string(120, 'F');
  control.SetLines(lines);
  ui::Bind(control, &list);
  const QSize row = list.model()->data(list.model()->index(0, 0), Qt::SizeHintRole).toSize();
  EXPECT_GE(row.width(), list.fontMetrics().horizontalAdvance(QString::fromStdString(lines[500])));
}

}  // namespace
