// command_result.h - the status bar's last panel tells how the last command that changed a
// device ended ("Parameters written"), so a result is seen even when no message box comes.
#pragma once

#include <string>

class TForm1;

// The status bar panel that holds the last result.
constexpr int kResultPanel = 5;

void ShowCommandResult(TForm1& form, const std::string& text);
