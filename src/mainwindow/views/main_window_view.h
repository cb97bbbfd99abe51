// main_window_view.h - the Qt side of the main window: its menu bar, the status bar with the
// transfer progress bar, and the device box that names the connected device.
#pragma once

class QMainWindow;
class TForm1;

void BuildMainWindowView(TForm1& form, QMainWindow& window);
