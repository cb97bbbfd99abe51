// main_window_view.h - the Qt side of the main window: the menu bar, the overview panel on the
// left, the parameter pages over the tree of topics on the right, the device-kind box at the
// top right, and the status bar with the transfer progress bar.
#pragma once

class QMainWindow;
class TForm1;

namespace mainwindow::views {
class BoundControls;
}

// The window's design size, and the share of its width the overview gets, in percent.
constexpr int kMainWindowDesignWidth = 1275;
constexpr int kMainWindowDesignHeight = 765;
constexpr int kOverviewPercent = 60;

// Builds the window's widgets and binds every control of the form shown on them; `bound`, when
// given, is told which control went to which widget. The pages off screen make their widgets
// later (their controls get their design captions now); `bound` makes them when asked for all.
void BuildMainWindowView(TForm1& form, QMainWindow& window,
                         mainwindow::views::BoundControls* bound = nullptr);
