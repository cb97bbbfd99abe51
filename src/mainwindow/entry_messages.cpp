/*
 * Shows the entry warnings and notices in the window's current texts; the parameterless forms take
 * those texts from *Form1.
 */
#include "mainwindow/entry_messages.h"

#include "mainwindow/form1.h"
#include "platform/dialogs.h"

namespace dialogs = platform::dialogs;

void ShowPasswordWarning(const TForm1Texts& texts) {
  // The digit rule is the message and MsgPassword the caption, shown with a warning icon.
  dialogs::MessageBox(texts.MsgPasswordHave4Digit, texts.MsgPassword, dialogs::Buttons::Ok,
                      dialogs::Icon::Warning);
}

void ShowCodeFormatInfo(const TForm1Texts& texts) {
  dialogs::MessageBox(texts.MsgCodeLong2DigitBlank, texts.MsgInputFormat, dialogs::Buttons::Ok,
                      dialogs::Icon::Information);
}

void ShowNoFileSelected(const TForm1Texts& texts) { dialogs::ShowMessage(texts.MsgNoFileSelected); }

void ShowNotSettingsFile(const TForm1Texts& texts) {
  dialogs::ShowMessage(texts.MsgFileNotSettings);
}

// These dereference Form1, so the main window must already exist.
void ShowPasswordWarning() { ShowPasswordWarning(*Form1); }
void ShowCodeFormatInfo() { ShowCodeFormatInfo(*Form1); }
void ShowNoFileSelected() { ShowNoFileSelected(*Form1); }
void ShowNotSettingsFile() { ShowNotSettingsFile(*Form1); }
