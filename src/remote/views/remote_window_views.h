// remote_window_views.h - the Qt sides of the compare window and the remote write window:
// plain layouts of widgets bound to the forms' controls.
#pragma once

class QMainWindow;
class TForm7;
class TForm12;

void BuildCompareWindowView(TForm7& form, QMainWindow& window);
void BuildRemoteWriteWindowView(TForm12& form, QMainWindow& window);
