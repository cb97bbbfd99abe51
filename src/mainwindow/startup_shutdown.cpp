// The main window's start-up, activation and shut-down handlers.
#include "mainwindow/form1.h"

void TForm1::Forw() {}

void TForm1::FormActivate() {}

void TForm1::FormClose() {}
