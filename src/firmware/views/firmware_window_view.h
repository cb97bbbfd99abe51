// firmware_window_view.h - the Qt side of the firmware window: the HEX text, status lines,
// the two progress bars, the log and the three buttons.
#pragma once

class QMainWindow;
class TForm4;

void BuildFirmwareWindowView(TForm4& form, QMainWindow& window);
