#include "mainwindow/form3.h"

TForm3* Form3 = nullptr;
