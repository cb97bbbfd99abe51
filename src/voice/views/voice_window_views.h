// voice_window_views.h - the Qt side of the two voice windows: one row per message (caption,
// path, select, play, write), the device list, the progress and counter labels.
#pragma once

class QMainWindow;
class TForm8;
class TForm15;

void BuildForm8View(TForm8& form, QMainWindow& window);
void BuildForm15View(TForm15& form, QMainWindow& window);
