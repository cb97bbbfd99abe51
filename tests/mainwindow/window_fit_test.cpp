// At the window's design size (1275x765) and at 1366x768, with a real font at the desktop's 9
// and 10 points and the texts of the English language file, every caption and field of the
// overview, of every page and of the device box is whole and inside its area: nothing is cut at
// the right, nothing needs a sideways scroll, and no caption is shorter or lower than its text.
// The window, its frame included, never needs more than a 768 px screen's height.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <string>

#include "controls/group_box.h"
#include "controls/lux_widgets.h"
#include "link/generation_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/text_table.h"
#include "mainwindow/topic_tree.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/main_window_view.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "support/scripted_dialogs.h"

namespace {

using mainwindow::views::BoundControls;

std::string Describe(const QWidget* w) {
  std::string text = w->metaObject()->className();
  if (auto* label = qobject_cast<const QLabel*>(w)) text += " \"" + label->text().toStdString() + "\"";
  if (auto* button = qobject_cast<const QAbstractButton*>(w))
    text += " \"" + button->text().toStdString() + "\"";
  if (auto* box = qobject_cast<const QGroupBox*>(w)) text += " \"" + box->title().toStdString() + "\"";
  if (auto* lux = dynamic_cast<const controls::LuxControlWidget*>(w))
    text += " " + const_cast<controls::LuxControlWidget*>(lux)->Control().Name() + " \"" +
            const_cast<controls::LuxControlWidget*>(lux)->Control().Caption() + "\"";
  return text;
}

// The caption of `w` shows whole in the room it has; empty when it does, else what is cut.
std::string CutCaption(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) {
      if (label->height() < label->heightForWidth(label->width())) return "lower than its lines";
      // No single word may be wider than the label.
      for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
        if (label->fontMetrics().horizontalAdvance(word) > label->contentsRect().width())
          return "a word is cut";
      return {};
    }
    if (label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
      return "narrower than its text";
    return {};
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return {};
    if (button->hasHeightForWidth()) {
      if (button->height() < button->heightForWidth(button->width())) return "lower than its lines";
      return button->width() < button->minimumSizeHint().width() ? "narrower than its minimum" : "";
    }
    return button->width() < button->sizeHint().width() ? "narrower than its text" : "";
  }
  if (auto* box = qobject_cast<const QGroupBox*>(w)) {
    if (box->title().isEmpty()) return {};
    return box->width() < box->fontMetrics().horizontalAdvance(box->title()) + 16 ? "title cut" : "";
  }
  if (auto* lux = dynamic_cast<const controls::LuxControlWidget*>(w)) {
    auto& control = const_cast<controls::LuxControlWidget*>(lux)->Control();
    if (auto* box = dynamic_cast<controls::TLuxCustomGroupBox*>(&control)) {
      if (box->Caption().empty()) return {};
      const QFontMetrics metrics(box->CaptionFont().ToQFont());
      const int needed = box->CaptionOffset() +
                         metrics.horizontalAdvance(QString::fromStdString(box->Caption())) + 2;
      return lux->width() < needed ? "caption cut" : "";
    }
  }
  if (auto* combo = qobject_cast<const QComboBox*>(w))
    return combo->width() < combo->minimumSizeHint().width() ? "narrower than its minimum" : "";
  if (auto* edit = qobject_cast<const QLineEdit*>(w))
    return edit->width() < edit->minimumWidth() ? "narrower than its minimum" : "";
  return {};
}

// Every shown widget of the area's contents lies inside the area's visible width and inside its
// parent, and shows its caption whole; the area never scrolls sideways.
void ExpectWhole(QScrollArea* area, const std::string& where) {
  QWidget* contents = area->widget();
  ASSERT_TRUE(contents) << where;
  if (!contents->isVisible()) return;  // a page the program hides as a whole
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
      << where << ": scrolls sideways, needs " << contents->minimumSizeHint().width() << " of "
      << area->viewport()->width();
  QWidget* viewport = area->viewport();
  for (QWidget* w : contents->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(contents) || w->isWindow()) continue;
    const QRect in(w->mapTo(viewport, QPoint(0, 0)), w->size());
    EXPECT_TRUE(in.left() >= 0 && in.right() < viewport->width())
        << where << ": " << Describe(w) << " at " << in.left() << ".." << in.right()
        << " of " << viewport->width();
    if (QWidget* parent = w->parentWidget(); parent && parent != contents) {
      EXPECT_TRUE(parent->rect().contains(w->geometry()))
          << where << ": " << Describe(w) << " sticks out of " << Describe(parent);
    }
    const std::string cut = CutCaption(w);
    EXPECT_TRUE(cut.empty()) << where << ": " << Describe(w) << " " << cut << " (" << w->width()
                             << "x" << w->height() << ")";
  }
}

struct Size {
  int width, height;
};

// A real font, as a technician's desktop has: DejaVu Sans at the 9 points Qt gives a desktop
// that names none, and at 10 points (the offscreen platform would otherwise measure whatever
// it finds). 10 points at 96 dpi are 13.3 px, as 9 points are at 107 dpi (QT_FONT_DPI=107).
constexpr const char* kRealFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 768 px screen, less a window manager's title bar and frame.
constexpr int kScreenHeight = 768;
constexpr int kFrameAllowance = 30;

class WindowFit : public ::testing::TestWithParam<std::tuple<Size, bool, int>> {
 protected:
  WindowFit() {
    const int font = QFontDatabase::addApplicationFont(kRealFont);
    fontFamily_ = QFontDatabase::applicationFontFamilies(font).value(0);
    previousFont_ = QApplication::font();
    QApplication::setFont(QFont(fontFamily_, std::get<2>(GetParam())));
    // The texts the program starts with: those of its English language file.
    platform::SetProgramDir(dir_.path().toStdString());
    EXPECT_TRUE(platform::WriteFileAtomically(platform::ProgramDir() + "English.lng",
                                              EnglishLanguageFileText()));
    form.LanguageFile = platform::ProgramDir() + "English.lng";
    form.LoadLanguage();
    BuildMainWindowView(form, window, &bound);
  }
  ~WindowFit() override {
    QApplication::setFont(previousFont_);
    platform::SetProgramDir("");
  }

  QString fontFamily_;
  QFont previousFont_;
  ScriptedDialogs dialogs_;
  QTemporaryDir dir_;
  ProgramWindows windows_;
  TForm1& form = *Form1;
  QMainWindow window;
  BoundControls bound;
};

TEST_P(WindowFit, EveryCaptionAndFieldIsWholeWithoutScrollingSideways) {
  ASSERT_EQ(fontFamily_, "DejaVu Sans") << kRealFont << " (fonts-dejavu-core) is missing";
  ASSERT_EQ(QFontInfo(window.font()).family(), "DejaVu Sans");
  const auto [size, newer, points] = GetParam();
  // With no device the generation box stands for the generation; the poll's next pass shows it.
  form.CheckBox38.SetChecked(newer);
  ApplyGenerationView(form);
  ApplyGenerationView(form);
  ASSERT_EQ(form.NewGeneration, newer);
  window.resize(size.width, size.height);
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(window.width(), size.width);
  // The whole window fits a 768 px screen with its frame: it can be as low as that.
  EXPECT_LE(window.minimumSizeHint().height() + kFrameAllowance, kScreenHeight)
      << points << " pt";
  EXPECT_LE(window.minimumSize().height() + kFrameAllowance, kScreenHeight) << points << " pt";

  auto* split = qobject_cast<QSplitter*>(window.centralWidget());
  ASSERT_TRUE(split);
  // The halves as the program divides a window of this size (the test screen is smaller).
  const int overviewWidth = size.width * kOverviewPercent / 100;
  split->setSizes({overviewWidth, size.width - overviewWidth});
  QApplication::processEvents();
  EXPECT_NEAR(split->sizes()[0], overviewWidth, 8) << "the overview needs more than its share";
  auto* overview = qobject_cast<QScrollArea*>(split->widget(0));
  ASSERT_TRUE(overview);
  ExpectWhole(overview, "overview");
  // The twins' captions beside their fields wrap to two lines at most.
  for (QLabel* label : overview->widget()->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(overview->widget()) || !label->wordWrap()) continue;
    EXPECT_LT(label->height(), 3 * label->fontMetrics().lineSpacing())
        << Describe(label) << " " << label->width();
  }

  // The device box at the top right shows whole, clear of the window's edge.
  QWidget* connect = bound.WidgetOf("LuxGroupBox21");
  ASSERT_TRUE(connect);
  const QRect box(connect->mapTo(&window, QPoint(0, 0)), connect->size());
  EXPECT_LE(box.right() + 4, window.width() - 1) << "the device box touches the window's edge";
  for (QWidget* w : connect->findChildren<QWidget*>()) {
    const std::string cut = CutCaption(w);
    EXPECT_TRUE(cut.empty()) << Describe(w) << " " << cut;
  }
  EXPECT_TRUE(CutCaption(connect).empty());

  auto* pages = qobject_cast<QTabWidget*>(bound.WidgetOf("PageControl1"));
  ASSERT_TRUE(pages);
  for (int p = 0; p < pages->count(); ++p) {
    pages->setCurrentIndex(p);
    QApplication::processEvents();
    auto* area = pages->widget(p)->findChild<QScrollArea*>();
    ASSERT_TRUE(area) << p;
    ExpectWhole(area, PageName(p));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowFit,
    ::testing::Combine(::testing::Values(Size{1275, 765}, Size{1366, 768 - kFrameAllowance}),
                       ::testing::Bool(), ::testing::Values(9, 10)),
    [](const auto& info) {
      const Size size = std::get<0>(info.param);
      return std::to_string(size.width) + "x" + std::to_string(size.height) +
             (std::get<1>(info.param) ? "Newer" : "Older") + "At" +
             std::to_string(std::get<2>(info.param)) + "pt";
    });

}  // namespace
