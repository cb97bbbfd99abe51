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

// Escape closes the about and the help window, as their Cancel would.
TEST(EscapeCloses, TheAboutAndTheHelpWindow) {
  TForm1 main;
  Form1 = &main;
  {
    TForm2 about;
    ui::views::FormWindow window(about);
    BuildAboutWindowView(about, window);
    about.Show();
    PressEscape(window);
    EXPECT_FALSE(about.Visible());
  }
  {
    TForm3 help;
    ui::views::FormWindow window(help);
    BuildHelpWindowView(help, window);
    help.Show();
    PressEscape(window);
    EXPECT_FALSE(help.Visible());
  }
  Form1 = nullptr;
}

}  // namespace
