// The voice windows on a 1366x768 screen with a real font at the desktop's 9 and 10 points and
// the texts of the English language file: the window fits with its title bar, and a write (its
// status line, progress bar and result come and go) never makes it grow; a result longer than
// its line is cut and shown whole in its tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>

#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "support/program_folder.h"
#include "support/scripted_dialogs.h"
#include "ui/views/form_window.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/views/elided_label.h"
#include "voice/views/voice_window_views.h"

namespace {

constexpr int kScreenWidth = 1366, kScreenHeight = 768;
constexpr int kTitleBar = 30;  // a window manager's title bar and frame

// The application's font is the desktop's usual one for the life of the scope.
class RealFont {
 public:
  explicit RealFont(int points) : previous_(QApplication::font()) {
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + file);
    QApplication::setFont(QFont("DejaVu Sans", points));
  }
  ~RealFont() { QApplication::setFont(previous_); }
  bool Loaded() const { return QFontInfo(QApplication::font()).family() == "DejaVu Sans"; }

 private:
  QFont previous_;
};

QLabel* LabelShowing(QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

// `form` is one of the program's windows, with the texts of the English language file.
template <class Form, class Build>
void ExpectFitsThroughAWrite(const char* name, Form& form, Build build, int points) {
  SCOPED_TRACE(std::string(name) + " at " + std::to_string(points) + " pt");
  RealFont font(points);
  ASSERT_TRUE(font.Loaded());
  form.OnShow = nullptr;  // the window alone, without the main window's settings
  form.OnClose = nullptr;
  ui::views::FormWindow window(form);
  build(form, window);
  form.Show();
  QApplication::processEvents();
  const QSize before = window.size();
  EXPECT_LE(before.width(), kScreenWidth);
  // Every caption shows whole: as wide as its text, or as high as its lines.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty() || dynamic_cast<ElidedLabel*>(label)) continue;
    if (label->wordWrap())
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
    else
      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().boundingRect(QRect(), 0, label->text()).width())
          << label->text().toStdString();
  }
  EXPECT_LE(before.height() + kTitleBar, kScreenHeight);

  // A write: its status and progress show, then the result of a failed one.
  form.buttdisable();
  form.Label10.SetCaption("50 % - 3,0sec");
  form.Label12.SetCaption("Msg#1:");
  form.Label13.SetCaption("24000 / 24000 / 48000");
  form.ProgressBar1.SetVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), before);
  // Longer than the screen is wide, whatever the window's width.
  const std::string longResult =
      "Voice message not written - the device did not confirm the message; it may hold part of "
      "it. Switch it off and on and write the message again. Voice message not written - the "
      "device did not confirm the message; it may hold part of it.";
  form.ProgressBar1.SetVisible(false);
  form.buttenable();
  form.LabelResult.SetCaption(longResult);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), before);

  QLabel* result = LabelShowing(window, QString::fromStdString(longResult));
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isVisible());
  const QRect line(result->mapTo(&window, QPoint(0, 0)), result->size());
  EXPECT_TRUE(window.rect().contains(line));
  EXPECT_LE(line.height(), 2 * result->fontMetrics().height());
  result->grab();  // painted: the cut text's tooltip is set
  EXPECT_EQ(result->toolTip().toStdString(), longResult);
  form.Close();
}

TEST(VoiceWindowFit, BothWindowsFitA1366x768ScreenThroughAWrite) {
  for (int points : {9, 10}) {
    ScriptedDialogs dialogs;
    support::ProgramFolder folder;
    ProgramWindows windows;
    Form1->LanguageFile = folder.Path() + "English.lng";
    Form1->LoadLanguage();
    ASSERT_EQ(Form8->Label2.Caption(), "File");  // the language file's text, not the design's
    ExpectFitsThroughAWrite("newer window", *Form8, BuildForm8View, points);
    ExpectFitsThroughAWrite("older window", *Form15, BuildForm15View, points);
  }
}

}  // namespace
