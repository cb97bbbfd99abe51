// remote_views.h - the Qt side of the remote windows: the box selection and dial window, the
// remote read window and the information window. Simple layouts over their controls.
#pragma once

class QMainWindow;
class TForm5;
class TForm10;
class TForm11;

void BuildSelectionWindowView(TForm10& form, QMainWindow& window);
void BuildRemoteReadWindowView(TForm11& form, QMainWindow& window);
void BuildInfoWindowView(TForm5& form, QMainWindow& window);
