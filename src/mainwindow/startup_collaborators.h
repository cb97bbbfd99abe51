// startup_collaborators.h - what shut-down calls in the File-command code.
#pragma once

class TForm1;

// The File menu's "Save as" run from code (acts only while its item is enabled).
void ClickSaveas1(TForm1& form);
