#include "mainwindow/views/contents_length_combo_box.h"

#include <QString>

#include <map>
#include <tuple>
#include <utility>

namespace mainwindow::views {

namespace {

struct Hints {
  QSize size, minimum;
};

// What a stock box with the policy reports for `box`'s font, length, editability and icon size.
Hints StockHints(const QComboBox& box) {
  using Key = std::tuple<QString, int, bool, int, int, const QStyle*>;
  static std::map<Key, Hints> known;
  const Key key{box.font().key(), box.minimumContentsLength(), box.isEditable(),
                box.iconSize().width(), box.iconSize().height(), box.style()};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  QComboBox stock;
  // Only a box with a style of its own gives it to the stock one: setting a style makes the
  // box's pop-up list at once, a third of a millisecond each.
  if (box.style() != stock.style()) stock.setStyle(box.style());
  stock.setFont(box.font());
  stock.setEditable(box.isEditable());
  // As with the style: a stock box asked for an icon size makes its pop-up list.
  if (box.iconSize() != stock.iconSize()) stock.setIconSize(box.iconSize());
  stock.setMinimumContentsLength(box.minimumContentsLength());
  stock.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  stock.ensurePolished();
  const Hints hints{stock.sizeHint(), stock.minimumSizeHint()};
  known.emplace(key, hints);
  return hints;
}

}  // namespace

QSize ContentsLengthComboBox::sizeHint() const { return StockHints(*this).size; }

QSize ContentsLengthComboBox::minimumSizeHint() const { return StockHints(*this).minimum; }

}  // namespace mainwindow::views
