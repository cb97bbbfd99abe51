// about_window_view.h - the Qt side of the about window: titles, the maker's data beside the
// logo, the version panel, the two links, and the authorship panel that takes the links'
// place for a while after the service gesture. A released mouse button reaches the control
// it was released over (and no other), with the keys held.
#pragma once

class QMainWindow;
class TForm2;

void BuildAboutWindowView(TForm2& form, QMainWindow& window);
