// TEMPORARY STUB until the text loader lands: the window keeps its built-in English texts.
// Delete this file when the real LoadLanguage arrives.
#include "mainwindow/startup_collaborators.h"

void LoadLanguage() {}
