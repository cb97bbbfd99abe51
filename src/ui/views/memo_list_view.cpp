#include "ui/views/memo_list_view.h"

#include <QAbstractListModel>
#include <QListView>

#include "ui/text_controls.h"

namespace ui::views {

namespace {
constexpr int kRowsPerLayoutTurn = 8192;
}  // namespace

// The control's lines as rows. Every row has the size of the longest line, so that the list
// lays out a hundred thousand rows without asking for each.
class MemoLinesModel : public QAbstractListModel {
 public:
  MemoLinesModel(MemoListView& view, QListView& list)
      : QAbstractListModel(&list), view_(view), list_(list) {}

  // Shows the control's lines anew (from the top) when they changed, else repaints them.
  void Show(const std::vector<std::string>& lines) {
    if (lines.data() == shown_ && static_cast<int>(lines.size()) == rows_) {
      if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
      return;
    }
    beginResetModel();
    shown_ = lines.data();
    rows_ = static_cast<int>(lines.size());
    size_t longest = 0;
    for (size_t i = 1; i < lines.size(); ++i)
      if (lines[i].size() > lines[longest].size()) longest = i;
    const QFontMetrics metrics(list_.font());
    const QString widest = lines.empty() ? QString() : QString::fromStdString(lines[longest]);
    rowSize_ = QSize(metrics.horizontalAdvance(widest) + 2 * metrics.averageCharWidth(),
                     metrics.height());
    endResetModel();
    list_.scrollToTop();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::SizeHintRole) return rowSize_;
    if (role != Qt::DisplayRole) return {};
    const auto* memo = static_cast<const Memo*>(view_.BoundControl());
    if (!memo || index.row() < 0 || index.row() >= static_cast<int>(memo->Lines().size()))
      return {};
    return QString::fromStdString(memo->Lines()[static_cast<size_t>(index.row())]);
  }

 private:
  MemoListView& view_;
  QListView& list_;
  const std::string* shown_ = nullptr;
  int rows_ = 0;
  QSize rowSize_;
};

MemoListView::MemoListView(Memo& control, QListView* widget)
    : MemoView(control, widget, QListView::staticMetaObject),
      model_(new MemoLinesModel(*this, *widget)) {
  widget->setUniformItemSizes(true);
  // Laid out a slice per turn of the event loop: all rows in one turn hold the window for
  // tens of milliseconds.
  widget->setLayoutMode(QListView::Batched);
  widget->setBatchSize(kRowsPerLayoutTurn);
  widget->setSelectionMode(QAbstractItemView::NoSelection);
  widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  widget->setTextElideMode(Qt::ElideNone);
  widget->setModel(model_);
  Start();
}

void MemoListView::Refresh() {
  model_->Show(static_cast<Memo*>(BoundControl())->Lines());
}

}  // namespace ui::views
