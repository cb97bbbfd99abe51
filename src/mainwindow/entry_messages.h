// entry_messages.h - the message boxes of the entry rules and of the start-up check of a
// settings file, each with its language texts. Each shows one modal box and returns when it
// is closed.
#pragma once

class TForm1Texts;

// Warning, caption MsgPassword: the service password needs 4 digits.
void ShowPasswordWarning(const TForm1Texts& texts);
// Information, caption MsgInputFormat: a code has 2 characters or none.
void ShowCodeFormatInfo(const TForm1Texts& texts);
// Plain messages under the application title.
void ShowNoFileSelected(const TForm1Texts& texts);
void ShowNotSettingsFile(const TForm1Texts& texts);

// The same on the main window Form1.
void ShowPasswordWarning();
void ShowCodeFormatInfo();
void ShowNoFileSelected();
void ShowNotSettingsFile();
