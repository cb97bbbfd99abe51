#include "mainwindow/views/main_window_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/topic_tree.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/deferred_areas.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"
#include "mainwindow/views/topic_tree_widget.h"
#include "ui/views/bind.h"
#include "ui/views/control_view.h"

namespace mainwindow::views {

namespace {

using PageBuild = void (*)(TForm1&, PageBuilder&);

constexpr int kDesignWidth = kMainWindowDesignWidth;
constexpr int kDesignHeight = kMainWindowDesignHeight;

// By page index.
constexpr PageBuild kPages[kPageCount] = {
    BuildBasicPage,       BuildParallelPage,         BuildConfirmCodesPage,
    BuildSystemPage,      BuildLiftPage,             BuildRepeatPage,
    BuildTimePage,        BuildDialPage,             BuildHandsFreePage,
    BuildNumbersPage,     BuildOptionPage,           BuildInputsPage,
    BuildOutputsPage,     BuildInput3Page,           BuildNewerInputPage,
    BuildFailuresPage,    BuildRepetitionCountsPage, BuildNewerNumbersPage,
    BuildInputOutputPage, BuildVoicePage,            BuildDevicePage,
    BuildTestsPowerPage,
};

// A page the program hides or shows as a whole: its scroll area follows the control.
class SheetView : public ui::views::ControlView {
 public:
  SheetView(ui::Control& control, QWidget* area)
      : ControlView(control, area, QWidget::staticMetaObject) {
    Start();
  }

 protected:
  void Refresh() override {}
};

// The overview scrolls only down; the splitter never makes it narrower than its contents can
// go, or the right column would be cut off.
class OverviewArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize minimumSizeHint() const override {
    const int contents = widget() ? widget()->minimumSizeHint().width() : 0;
    return QSize(contents + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                 QScrollArea::minimumSizeHint().height());
  }
};

// The window's record of its bound controls when the caller keeps none.
struct KeptBound : QObject {
  using QObject::QObject;
  BoundControls bound;
};

QScrollArea* Scrolling(QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  return area;
}

// Each page's controls get what the builder does to them now, as the rest of the window's;
// its widgets are made when the page is first wanted (see DeferredAreas), the page on screen
// at once.
QWidget* BuildPages(TForm1& f, BoundControls& bound, QWidget* parent, DeferredAreas& placing) {
  auto* tabs = new QTabWidget(parent);
  tabs->setDocumentMode(true);
  auto* view = ui::Bind(f.PageControl1, tabs);
  bound.Add(f.PageControl1, tabs);
  auto lengths = std::make_shared<StartLengths>();
  QWidget* active = nullptr;
  for (int i = 0; i < kPageCount; ++i) {
    PageBuilder preparing(*lengths);
    kPages[i](f, preparing);
    QWidget* holder = view->Page(i);
    placing.Add(holder, [&f, &bound, holder, i, lengths] {
      auto* page = new QVBoxLayout(holder);
      page->setContentsMargins(0, 0, 0, 0);
      QScrollArea* area = Scrolling(holder);
      page->addWidget(area);
      // With the page when it is on screen already (a layout would show it only later).
      area->show();
      for (ui::Control* sheet : {&f.TabSheet8, &f.TabSheet20}) {
        if (sheet->Name() != PageName(i)) continue;
        new SheetView(*sheet, area);
        bound.Add(*sheet, area);
      }
      auto* contents = new QWidget(area);
      contents->setObjectName(QString::fromStdString(PageName(i)) + QStringLiteral("Contents"));
      // Out of sight until the area takes it: as a plain child it would lay itself out over
      // the area's frame.
      contents->hide();
      PageBuilder builder(bound, contents, *lengths);
      kPages[i](f, builder);
      builder.Finish();
      return DeferredAreas::Made{area, contents};
    });
    if (i == f.PageControl1.ActivePageIndex()) active = holder;
  }
  if (active) placing.Build(active);
  // Whoever asks which widget shows a control is not to miss one of a page not built yet.
  bound.SetBuildWaiting([waiting = QPointer<DeferredAreas>(&placing)] {
    if (waiting) waiting->BuildAll();
  });
  return tabs;
}

// Opens `popup` on a right click on `widget`.
void AttachPopup(QMenu* popup, QWidget* widget) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, popup,
                   [popup, widget](const QPoint& at) { popup->popup(widget->mapToGlobal(at)); });
}

// The title of the chosen topic and, at the right, the kind of device and the generation box.
QWidget* BuildHeader(TForm1& f, BoundControls& bound, QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* layout = new QHBoxLayout(header);
  // The device box keeps the pages' margin from the window's edge, where its frame would be
  // lost against the window's border.
  layout->setContentsMargins(0, 0, header->style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
  auto* title = new QLabel(header);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title->setFont(bold);
  ui::Bind(f.Label1, title);
  bound.Add(f.Label1, title);
  layout->addWidget(title, 1);

  QWidget* connect = MakeLuxGroupBox(bound, f.LuxGroupBox21, "Connect", header);
  auto* box = new QHBoxLayout(connect);
  auto* kind = new QLabel(connect);
  kind->setMinimumWidth(kind->fontMetrics().horizontalAdvance(QStringLiteral("Switch  ")));
  ui::Bind(f.Label108, kind);
  bound.Add(f.Label108, kind);
  box->addWidget(kind);
  box->addWidget(MakeCell(Cell(f.CheckBox38, "VZ4102"), bound, connect));
  layout->addWidget(connect);
  return header;
}

QWidget* BuildTree(TForm1& f, BoundControls& bound, QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("Hidden Settings"), parent);
  auto* layout = new QVBoxLayout(box);
  auto* tree = new TopicTreeWidget(f.PopupMenu1, box);
  ui::Bind(f.TreeView1, tree);
  bound.Add(f.TreeView1, tree);
  layout->addWidget(tree);
  // Room for the first level of topics and a few more without scrolling.
  tree->setMinimumHeight(tree->fontMetrics().height() * 10);
  return box;
}

QWidget* BuildRightHalf(TForm1& f, BoundControls& bound, QWidget* parent, DeferredAreas& placing) {
  auto* right = new QWidget(parent);
  auto* layout = new QVBoxLayout(right);
  // The pages take the half's whole width (the splitter's handle already parts the halves).
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildHeader(f, bound, right));
  layout->addWidget(BuildPages(f, bound, right, placing), 3);
  layout->addWidget(BuildTree(f, bound, right), 2);
  return right;
}

}  // namespace

}  // namespace mainwindow::views

void BuildMainWindowView(TForm1& form, QMainWindow& window,
                         mainwindow::views::BoundControls* bound) {
  using namespace mainwindow::views;
  // Pages built later note their controls too: the window keeps its own record when the
  // caller keeps none.
  BoundControls& noted = bound ? *bound : (new KeptBound(&window))->bound;

  ui::views::BuildMenuBar(form.MainMenu1, window.menuBar());
  auto* progress = new QProgressBar(&window);
  progress->setTextVisible(false);
  progress->setFixedWidth(200);
  // Its room stays when it hides, so the panels do not jump when a transfer starts.
  QSizePolicy keepRoom = progress->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  progress->setSizePolicy(keepRoom);
  // The link state (with the question about the generation box) is read whole; the other
  // panels give way on a narrow window and show their text in a tooltip.
  ui::Bind(form.StatusBar1, window.statusBar())->KeepWhole(0);
  noted.Add(form.StatusBar1, window.statusBar());
  window.statusBar()->addPermanentWidget(progress);
  ui::Bind(form.pbPB, progress);
  noted.Add(form.pbPB, progress);
  auto* servicePopup = new QMenu(window.statusBar());
  ui::views::BuildMenu(form.PopupMenu2, servicePopup);
  AttachPopup(servicePopup, window.statusBar());
  // The status bar takes no focus, so the service commands get a key of their own.
  auto* serviceKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), &window);
  QObject::connect(serviceKey, &QShortcut::activated, servicePopup, [servicePopup, &window] {
    servicePopup->popup(window.statusBar()->mapToGlobal(QPoint(0, 0)));
  });

  auto* split = new QSplitter(Qt::Horizontal, &window);
  window.setCentralWidget(split);
  QScrollArea* overview = new OverviewArea(split);
  overview->setWidgetResizable(true);
  overview->setFrameShape(QFrame::NoFrame);
  split->setChildrenCollapsible(false);
  // The overview follows the width it is given (long captions wrap) and scrolls only down.
  overview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QWidget* overviewPanel = BuildOverviewPanel(form, noted, overview);
  split->addWidget(overview);
  split->addWidget(BuildRightHalf(form, noted, split, *new DeferredAreas(&window)));
  // The service commands also open on the serial-number panel and the device-kind box.
  for (const char* name : {"LuxSimplePanel1", "LuxGroupBox21"})
    if (QWidget* widget = noted.WidgetOf(name)) AttachPopup(servicePopup, widget);
  // A larger or smaller window keeps the proportion of the two halves.
  split->setStretchFactor(0, kOverviewPercent);
  split->setStretchFactor(1, 100 - kOverviewPercent);
  // The window's design size until "Config.ini" gives its own bounds; the overview takes a
  // little more than half of it.
  const QRect screen = window.screen()->availableGeometry();
  const QSize size(std::min(screen.width(), kDesignWidth), std::min(screen.height(), kDesignHeight));
  window.resize(size);
  const int overviewWidth = size.width() * kOverviewPercent / 100;
  split->setSizes({overviewWidth, size.width() - overviewWidth});
  // Given to its area last: an area lays out what it is given at once, and the sizes the rest
  // of the window asks for while it is made (the overview's minimum width among them) would
  // lay it out again; given first, the whole first frame came some 5 ms later.
  overview->setWidget(overviewPanel);
}
