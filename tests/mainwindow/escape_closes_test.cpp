#include <gtest/gtest.h>

#include <QApplication>
#include <QShortcut>

#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/form3.h"
#include "mainwindow/views/about_window_view.h"
#include "mainwindow/views/help_window_view.h"
#include "ui/views/form_window.h"

namespace {

// Presses Escape on the window's keyboard shortcuts.
void PressEscape(QWidget& window) {
  for (QShortcut* shortcut : window.findChildren<QShortcut*>())
    if (shortcut->key() == QKeySequence(Qt::Key_Escape) && shortcut->isEnabled()) emit shortcut->activated();
}

// Shows the form in its window, presses Escape and tells whether the form is still shown.
template <typename Form, typename BuildView>
bool StillShownAfterEscape(BuildView buildView) {
  Form form;
  ui::views::FormWindow window(form);
  buildView(form, window);
  form.Show();
  PressEscape(window);
  return form.Visible();
}

// Escape closes the about and the help window, as their Cancel would.
TEST(EscapeCloses, TheAboutAndTheHelpWindow) {
  TForm1 main;
  Form1 = &main;
  EXPECT_FALSE(StillShownAfterEscape<TForm2>(BuildAboutWindowView));
  EXPECT_FALSE(StillShownAfterEscape<TForm3>(BuildHelpWindowView));
  Form1 = nullptr;
}

}  // namespace
