// help_window_view.h - the Qt side of the help window: the help text, wrapped to the window.
#pragma once

class QMainWindow;
class TForm3;

void BuildHelpWindowView(TForm3& form, QMainWindow& window);
