// TEMPORARY STUB until the File commands land; then ClickSaveas1 becomes
// form.Saveas1.Click(). Delete this file when Saveas1 arrives.
#include "mainwindow/startup_collaborators.h"

void ClickSaveas1(TForm1&) {}
