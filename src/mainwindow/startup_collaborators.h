// startup_collaborators.h - what start-up and shut-down call in the language, File-command and
// about code (the settings file reader is in settings_file.h). Each without its code yet has a
// temporary *_pending.cpp.
#pragma once

#include <string>

class TForm1;

// Reads the language file named by Form1's LanguageFile into every window.
void LoadLanguage();
// The version text of a program file ("%d.%02d.%02d.%02d"); empty when it has none.
std::string GetVersion(const std::string& fileName);
// The File menu's "Save as" run from code (acts only while its item is enabled).
void ClickSaveas1(TForm1& form);
