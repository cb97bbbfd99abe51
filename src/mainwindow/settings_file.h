// settings_file.h - the settings file (.GDL): one complete set of the main window's parameter
// controls on disk. Both procedures work on the file named by the window's SettingsFileName.
//
// Saving replaces the file in one step: a failed save keeps the old file. Loading reads and
// checks the whole file before it touches a control, so a file that is missing, too short,
// damaged or not a settings file changes nothing. Both throw settings_file::Error with a text
// that names the file and the cause; the window's handler boundary shows it.
#pragma once

#include <string>

#include "mainwindow/settings_file_format.h"

class TForm1;

// The file's bytes for the window's controls: 205 records of 50 bytes.
std::string EncodeSettingsFile(const TForm1& form);

void SaveSettingsFile(TForm1& form);

// Applies the records as a user's changes would: a check box or radio button whose state changes
// runs its click handler; list indexes and edit texts run nothing. The generation box is set
// first, so the lists it rebuilds take the file's indexes in the generation the file was saved
// in. Then the confirm-key labels are brought up to date.
//
// A file of 90 to 204 records (from earlier program versions) leaves the later controls as they
// were, except the generation box, which ends unchecked. Values the format allows but the
// control cannot show are taken as the format reads them: an index past the list selects
// nothing, a radio position past the group changes nothing. A number record that does not
// hold a whole number rejects the file.
void LoadSettingsFile(TForm1& form);
