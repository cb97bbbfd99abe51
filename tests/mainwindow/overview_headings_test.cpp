// The overview panel's headings come from the language file: with a file whose every text is
// marked, each group's heading carries only marked words.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

#include "controls/lux_widgets.h"
#include "mainwindow/form1.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/pages.h"
#include "platform/atomic_file.h"
#include "support/marked_language.h"

// Builds only the overview panel into a bare host widget, then loads the marked language file
// after the build, so the headings checked are the ones the load sets on widgets that already
// exist.
TEST(OverviewHeadings, EveryHeadingCarriesOnlyMarkedWords) {
  TForm1 form;
  mainwindow::views::BoundControls bound;
  QWidget host;
  mainwindow::views::BuildOverviewPanel(form, bound, &host);
  QTemporaryDir dir;
  const std::string file = (dir.path() + "/Marked.lng").toStdString();
  ASSERT_TRUE(platform::WriteFileAtomically(file, MarkedLanguageFileText()));
  form.LanguageFile = file;
  form.LoadLanguage();

  int headings = 0;
  // Plain Qt group boxes are read by their title and library group boxes by their control's
  // caption, so both kinds of heading are counted.
  for (const QGroupBox* group : host.findChildren<QGroupBox*>()) {
    ++headings;
    EXPECT_TRUE(OnlyMarkedWords(group->title().toStdString()));
  }
  for (controls::LuxGroupBoxWidget* group : host.findChildren<controls::LuxGroupBoxWidget*>()) {
    ++headings;
    EXPECT_TRUE(OnlyMarkedWords(group->Control().Caption())) << group->Control().Name();
  }
  // More than five headings keeps an empty scan from passing with nothing checked.
  EXPECT_GT(headings, 5);
  // This caption is expected to stay as it is after the load rather than take a marked text.
  EXPECT_EQ(form.LuxGroupBox11.Caption(), "X-Last call numbers:");
}
