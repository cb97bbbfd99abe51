// startup_shutdown.h - wiring of the main window's start-up, activation and shut-down state.
#pragma once

class TForm1;

// The window's design bounds and the Language menu in the menu bar; called once by TForm1.
void WireStartupShutdown(TForm1& form);
