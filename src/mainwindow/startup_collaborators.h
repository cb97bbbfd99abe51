// startup_collaborators.h - what start-up and shut-down call in the language, settings-file,
// File-command and about code. (Each has a temporary *_pending.cpp until that code lands.)
#pragma once

#include <string>

class TForm1;

// Reads the language file named by Form1's LanguageFile into every window.
void LoadLanguage();
// Reads the settings file named by Form1's SettingsFileName into the parameter controls;
// throws on a file that cannot be read.
void LoadSettingsFile();
// The version text of a program file ("%d.%02d.%02d.%02d"); empty when it has none.
std::string GetVersion(const std::string& fileName);
// The File menu's "Save as" run from code (acts only while its item is enabled).
void ClickSaveas1(TForm1& form);
