// main_window_view.h - the Qt side of the main window: the menu bar, the overview panel on the
// left, the parameter pages over the tree of topics on the right, the device-kind box at the
// top right, and the status bar with the transfer progress bar.
#pragma once

class QMainWindow;
class TForm1;

namespace mainwindow::views {
class BoundControls;
}

// Builds the window's widgets and binds every control of the form shown on them; `bound`, when
// given, is told which control went to which widget.
void BuildMainWindowView(TForm1& form, QMainWindow& window,
                         mainwindow::views::BoundControls* bound = nullptr);
