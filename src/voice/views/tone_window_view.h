// tone_window_view.h - the Qt side of the tone samples window: two columns of six tone
// buttons and a small Cancel button at the bottom right.
#pragma once

class QMainWindow;
class TForm6;

void BuildToneWindowView(TForm6& form, QMainWindow& window);
