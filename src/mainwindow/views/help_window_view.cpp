/*
 * Fills the help window with a word-wrapping plain-text box bound to the form's Memo1, fixes the
 * window at 352 by 153, closes it on Escape and gives it a dialog's title bar.
 */
#include "mainwindow/views/help_window_view.h"

#include <QMainWindow>
#include <QPlainTextEdit>

#include "mainwindow/form3.h"
#include "ui/views/bind.h"
#include "ui/views/form_window.h"

void BuildHelpWindowView(TForm3& form, QMainWindow& window) {
  auto* text = new QPlainTextEdit;
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  ui::Bind(form.Memo1, text);
  window.setCentralWidget(text);
  window.setFixedSize(352, 153);
  ui::views::CloseOnEscape(form, window);
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
}
